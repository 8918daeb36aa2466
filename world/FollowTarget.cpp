/*
 * Eases the camera after a target held in static state. Start records the normal view,
 * GlobalSetTarget records the position again and zooms in, LateUpdate does the moving, and
 * CancelFollow puts the recorded view back.
 */
#include "world/FollowTarget.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void FollowTarget::Awake() {
    self = engine::Ref<FollowTarget>(this);
    // A new scene starts idle, whatever an earlier one left.
    playerTransform.Reset();
    set = false;
    engine::Application::SetTargetFrameRate(kFrameRate);
    engine::Application::SetVSync(false);
}

void FollowTarget::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::FLAG, NoticeCall(this, &FollowTarget::Flag));
}

void FollowTarget::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::FLAG, NoticeCall(this, &FollowTarget::Flag));
}

void FollowTarget::OnDestroy() {
    // A newer instance may already have taken `self`; just the current holder may clear it.
    if (self.Get() == this) self.Reset();
}

void FollowTarget::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) {
        cameraOrthographicSize = camera->orthographic_size;
        cameraPos = camera->gameObject().transform().Position();
    }
}

void FollowTarget::GlobalSetTarget(engine::GameObject* target) {
    playerTransform = engine::Ref<engine::GameObject>(target);
    // A null target leaves `set` alone, so if a follow was running the next LateUpdate sees it and
    // cancels.
    if (!target) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Transform& t = camera->gameObject().transform();
    cameraPos = t.Position();
    offset = {0, 0, cameraPos.z - target->transform().Position().z};
    // Subtracting from the remembered size, not the current one, keeps a change of target from
    // zooming in twice.
    camera->orthographic_size = cameraOrthographicSize - kFollowZoom;
    set = true;
}

void FollowTarget::CancelFollow() {
    // The target goes first, so that LateUpdate cannot pull the restored camera towards it again.
    GlobalSetTarget(nullptr);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->orthographic_size = cameraOrthographicSize;
        camera->gameObject().transform().SetPosition(cameraPos);
    }
    KoroGame::KoroFrame::HideFrame(FrameData::FrameEnum::UI_CancelCameraFollow);
    set = false;
}

void FollowTarget::LateUpdate() {
    engine::GameObject* target = playerTransform.Get();
    if (!target) {
        if (set) CancelFollow();
        return;
    }
    engine::Transform& t = transform();
    const engine::Vec3 at = target->transform().Position();
    const engine::Vec3 goal{at.x + offset.x, at.y + offset.y, kCameraZ};
    const engine::Vec3 now = t.Position();
    // With the camera at x = 0 and the target at 10, the first frame gives 1.5 and the second 0.85
    // x 1.5 + 1.5 = 2.775, so the steps shrink on approach.
    const float keep = 1 - kFollowShare;
    t.SetPosition({keep * now.x + kFollowShare * goal.x, keep * now.y + kFollowShare * goal.y,
                   keep * now.z + kFollowShare * goal.z});
}

void FollowTarget::Flag(NoticeEnum, engine::Args& args) {
    // Changes the target without recording a position, zooming or touching `set`.
    playerTransform = engine::Arg<engine::Ref<engine::GameObject>>(args, 0);
}

void FollowTarget::RegisterComponent() {
    engine::ComponentRegistry::Register<FollowTarget>("FollowTarget");
}
