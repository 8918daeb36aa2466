/*
 * Turns guide notices into a lit hole with a finger on it, and reports back when the hole is
 * released. ShowHandler sets the touch rectangle, and Update then walks the light rectangle
 * towards its size frame by frame. logicID and fingerprefabname remember what was last built, so a
 * notice repeated for the same step only moves things. ClearHandler takes the display down again.
 */
#include "ui/KoroMaskManager.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "state/LogicModule.h"
#include "tables/FrameData.h"

namespace KoroFramework {

namespace {

using FrameEnum = FrameData::FrameEnum;

// The share of the touch rectangle's size that the light rectangle takes each frame: the
// single-precision result of 1 - 0.8.
constexpr float kKeep = 0.8f;
constexpr float kTake = 1.0f - 0.8f;

// Without a manager this counts as not open, so ClearHandler still asks for the window.
bool MaskAllOpen() {
    const KoroGame::KoroFrameManager* manager = KoroGame::KoroFrameManager::GetShared();
    return manager && manager->HaveFrame(FrameEnum::UI_MaskAll);
}

}  // namespace

void KoroMaskManager::Awake() {
    SetShown(false);
    if (mask) mask->action = [this] { OnRelease(); };
}

// OnDisable must release the same pairs of notice and method that are registered here, so the two
// lists have to change together.
void KoroMaskManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::MASK_SHOW, NoticeCall(this, &KoroMaskManager::ShowHandler));
    NoticeTool::RegisterNotice(NoticeEnum::MASK_CLEAR, NoticeCall(this, &KoroMaskManager::ClearHandler));
}

void KoroMaskManager::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::MASK_SHOW, NoticeCall(this, &KoroMaskManager::ShowHandler));
    NoticeTool::UnRegisterNotice(NoticeEnum::MASK_CLEAR, NoticeCall(this, &KoroMaskManager::ClearHandler));
}

// Does nothing without a mask; either rectangle may be unset.
void KoroMaskManager::SetShown(bool shown) {
    if (!mask) return;
    if (mask->touchRect) mask->touchRect->gameObject().SetActive(shown);
    if (mask->lightRect) mask->lightRect->gameObject().SetActive(shown);
    mask->gameObject().SetActive(shown);
}

void KoroMaskManager::ShowHandler(NoticeEnum, engine::Args& args) {
    const int id = engine::Arg<int>(args, 0);
    engine::Vec2 p{engine::Arg<float>(args, 1), engine::Arg<float>(args, 2)};
    engine::Vec2 s{engine::Arg<float>(args, 3), engine::Arg<float>(args, 4)};
    const bool world = engine::Arg<bool>(args, 5);
    const bool can = engine::Arg<bool>(args, 6);

    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_MaskAll);
    canactive = can;
    if (world) {
        p = ObjTools::Worldpos2UIpos({p.x, p.y, 0});
        const engine::Camera* camera = engine::Camera::Main();
        const float screenW = engine::Screen::Width(), screenH = engine::Screen::Height();
        // Worked example: on a 1080 x 1920 screen H / W is about 1.78, so 21.3 / 1.78 gives about
        // 11.98; with orthographic size 5 the factor is 5 x 11.98 x 0.9, about 53.9, and an anchor
        // of 2 x 1 world units becomes about 108 x 54.
        s = s * (camera->orthographic_size * (21.3f / (screenH / screenW)) * 0.9f);
    }
    if (!mask || !mask->touchRect || !mask->lightRect)
        throw engine::Error("KoroMaskManager.ShowHandler: the mask or its rectangles are not set");
    engine::RectTransform& touch = *mask->touchRect;
    engine::RectTransform& light = *mask->lightRect;

    // The notice arrives every frame, so set-up runs only when the id changes; otherwise the light
    // rectangle would jump back to its large start size each time and never close in.
    if (id != logicID) {
        logicID = id;
        // A wait left over from the earlier step would switch on the next finger before its own
        // delay is over.
        StopFingerDelay();
        const std::string path = LogicModule::Instance().Prefab(id);
        if (path != fingerprefabname) {
            DestroyFinger();
            fingerprefabname = path;
            if (!path.empty()) {
                fingerobj = ObjTools::CreatePrefab(&gameObject(), path);
                if (fingerobj) {
                    // The routine belongs to this component and not to the finger, so hiding the
                    // finger on the next line does not hold it up.
                    fingerDelay = StartRoutine(ShowFingerLater());
                    fingerobj->SetActive(false);
                }
            }
        }
        SetShown(true);
        // Has to come before the new size is set below, as it reads the old one: a touch rectangle
        // last at 100 x 60 with maskscale 5 starts the light at 500 x 300.
        light.SetSizeDelta(touch.SizeDelta() * maskscale);
    }

    touch.transform().SetPosition({p.x, p.y, 0});
    touch.SetSizeDelta(s);
    // Position is copied outright, so the light rectangle lags behind in size only.
    light.transform().SetPosition(touch.transform().Position());
    if (fingerobj) fingerobj->transform().SetPosition({p.x, p.y, 0});
}

void KoroMaskManager::ClearHandler(NoticeEnum, engine::Args&) {
    StopFingerDelay();
    DestroyFinger();
    // If the path were kept, a next step with the same path would look unchanged and get no
    // finger, the old one being destroyed.
    fingerprefabname.clear();
    SetShown(false);
    if (!MaskAllOpen()) KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_MaskAll);
}

void KoroMaskManager::Update() {
    if (!mask || !mask->touchRect || !mask->lightRect) return;
    engine::RectTransform& light = *mask->lightRect;
    const engine::Vec2 target = mask->touchRect->SizeDelta();
    const engine::Vec2 now = light.SizeDelta();
    // Easing by a share of the gap only creeps towards the target, so the last unit is closed in
    // one go. After that the comparison below avoids setting an equal size every frame.
    if (std::fabs(now.x - target.x) < 1 && std::fabs(now.y - target.y) < 1) {
        if (now != target) light.SetSizeDelta(target);
        return;
    }
    // From 500 towards 100 the width goes 420, 356 and so on; the gap of 400 falls below 1 after
    // 27 frames, and the next one snaps.
    light.SetSizeDelta({kKeep * now.x + kTake * target.x, kKeep * now.y + kTake * target.y});
}

void KoroMaskManager::StopFingerDelay() {
    if (fingerDelay) StopRoutine(fingerDelay);
    // Cleared in either case, so the method may be called with no wait running.
    fingerDelay = {};
}

void KoroMaskManager::DestroyFinger() {
    if (fingerobj) engine::GameObject::DestroyImmediate(fingerobj.Get());
    fingerobj.Reset();
}

engine::Routine KoroMaskManager::ShowFingerLater() {
    co_await engine::WaitRealSeconds{kFingerDelay};
    // The wait is over, so its id is dropped before a later StopFingerDelay could try to stop a
    // finished routine.
    fingerDelay = {};
    if (fingerobj) fingerobj->SetActive(true);
}

void KoroMaskManager::OnRelease() {
    if (!canactive) return;
    // The id is passed by value now, so a step that begins during the wait does not change which
    // one is reported as finished.
    StartRoutine(FinishLater(logicID));
}

engine::Routine KoroMaskManager::FinishLater(int id) {
    co_await engine::WaitRealSeconds{kFinishDelay};
    NoticeTool::Broadcast(NoticeEnum::MASK_LOGIC_FINISH, engine::Args{engine::Box(id)});
}

void KoroMaskManager::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<KoroMaskManager>(
        "KoroMaskManager", {Field<KoroMaskManager>("mask", &KoroMaskManager::mask),
                            Field<KoroMaskManager>("maskscale", &KoroMaskManager::maskscale)});
}

}  // namespace KoroFramework
