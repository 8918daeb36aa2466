#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tests/state/pay/PayTest.h"
#include "tests/support/WindowCanvasTest.h"
#include "ui/PanelComponents.h"
#include "world/GameScenesManager.h"

namespace hud {

using engine::GameObject;
using engine::Ref;
using Frame = FrameData::FrameEnum;

// The HUD windows made from their shipped templates by the window manager of a UI canvas, with
// a map manager whose current map a test sets, logged in as "u1". The windows and sounds asked
// for are recorded (PayTest), and so are the map and HUD notices a test names.
class HudTest : public snout::test::WindowCanvasTest<snout::test::PayTest> {
  protected:
    void SetUp() override {
        WindowCanvasTest::SetUp();
        RegisterPanelComponents();
        GameScenesManager::RegisterComponent();
        scenes_ = GameObject::Create("Scenes")->AddComponent<GameScenesManager>();
        scenes_->sceneNow = GameScenesManager::Scene::home;
    }

    ::testing::AssertionResult Press(const GameObject& object) { return PressButton(object.Path()); }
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

    Ref<GameScenesManager> scenes_;
};

}  // namespace hud
