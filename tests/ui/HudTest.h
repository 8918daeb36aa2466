#pragma once
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tests/state/pay/PayTest.h"
#include "ui/PanelComponents.h"
#include "world/GameScenesManager.h"

namespace hud {

using engine::GameObject;
using engine::Ref;
using Frame = FrameData::FrameEnum;

// The HUD windows made from their shipped templates by the window manager of a UI canvas, with
// a map manager whose current map a test sets, logged in as "u1". The windows and sounds asked
// for are recorded (PayTest), and so are the map and HUD notices a test names.
class HudTest : public snout::test::PayTest {
  protected:
    void SetUp() override {
        PayTest::SetUp();
        RegisterFrameworkComponents();
        RegisterPanelComponents();
        GameScenesManager::RegisterComponent();
        canvas_ = GameObject::Create("Canvas");
        engine::RectTransform::Of(*canvas_);
        canvas_->AddComponent<engine::Canvas>();
        manager_ = canvas_->AddComponent<KoroGame::KoroFrameManager>();
        scenes_ = GameObject::Create("Scenes")->AddComponent<GameScenesManager>();
        scenes_->sceneNow = GameScenesManager::Scene::home;
    }

    template <typename T>
    T* Window(Frame id) {
        auto frames = manager_->GetFrames(id);
        return frames.empty() ? nullptr : dynamic_cast<T*>(frames.back());
    }
    // Opens the window through FRAME_ADD and runs a frame (its Start).
    template <typename T, typename... A>
    T* Open(Frame id, A&&... args) {
        KoroGame::KoroFrame::ShowFrame(id, std::forward<A>(args)...);
        StepFrames(1);
        return Window<T>(id);
    }
    static std::string PathOf(const GameObject& object) {
        std::string path = object.Name();
        for (const GameObject* p = object.Parent(); p; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }
    ::testing::AssertionResult Press(const GameObject& object) { return PressButton(PathOf(object)); }
    ::testing::AssertionResult Press(const engine::Button& button) { return Press(button.gameObject()); }

    // The home level is the statue's slot level; 0 removes the statue.
    static void SetHomeLevel(int level) {
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        auto& slots = KoroGame::SlotModule::Instance();
        if (slots.HaveKey(statue)) slots.RemoveSlot(statue);
        if (level > 0) slots.AddSlot(statue, SlotSeri(statue, level, SlotType::building));
    }

    // Records the notices of the ids given, by name, in broadcast order.
    void Record(std::vector<NoticeEnum> ids) {
        for (NoticeEnum id : ids)
            KoroFramework::NoticeTool::RegisterNotice(
                id, KoroFramework::NoticeCall::Bind(canvas_.Get(), [this](NoticeEnum n, engine::Args&) {
                    notices_.emplace_back(NoticeName(n));
                }));
    }
    std::vector<std::string> notices_;

    Ref<GameObject> canvas_;
    Ref<KoroGame::KoroFrameManager> manager_;
    Ref<GameScenesManager> scenes_;
};

}  // namespace hud
