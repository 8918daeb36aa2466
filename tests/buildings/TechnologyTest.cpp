/*
 * Checks the technology buildings for two kinds, life and war, through one templated panel. A test
 * places the building, opens the panel, puts a pig to work and pays in resources; a box then
 * starts the research, a timer under the building's id carries it, and Complete() on the box
 * raises the technology's state and applies its effect. Refreshes can rebuild the boxes, so tests
 * look a box up by technology id again after each step that may change the panel. The effects are
 * read from AllTechnologyModule, where the finished technologies add up.
 */
#include <gtest/gtest.h>

#include "buildings/TechnologyUI.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "state/TechnologyModule.h"
#include "state/WarTechnologyModule.h"
#include "tables/TechnologyData.h"
#include "tests/buildings/BuildingsFixture.h"

namespace buildings_test {
namespace {

class TechnologyTest : public BuildingsTest {
  protected:
    static constexpr int kFarmTime = 8003;  // level 1: the farm's growing time, Value 10

    // An existing slot is kept as it is, in which case the level argument has no effect.
    int Building(BuildingData::BuildingEnum kind, int level = 1) {
        const int id = MyTool::GetbuildingID(kind);
        if (!Slots().HaveKey(id)) Slots().AddSlot(id, SlotSeri(id, level, SlotType::building));
        return id;
    }
    // Builds the window by hand for the given kind: five tabs with a red dot each, and eight
    // boxes. Everything is in place before Init, which gets only the window's own id here; a test
    // that wants another tab calls Init again with a second argument.
    template <TechnologyKind K>
    TechnologyUIOf<K>& OpenPanel() {
        engine::GameObject* window = Root("UI_Technology");
        auto& ui = window->AddComponent<TechnologyUIOf<K>>();
        for (int i = 0; i < 5; ++i) {
            ui.levelButton.emplace_back(Child(window, "Tab"));
            ui.redDots.emplace_back(Child(window, "Dot"));
        }
        for (int i = 0; i < 8; ++i) {
            engine::GameObject* b = Child(window, "Box");
            auto& box = b->AddComponent<TechnologyBoxOf<K>>();
            // The five looks are the states a box can show. View() tells them by number: the tests
            // expect 1 for idle, 2 for running, 3 for ready to complete and 4 for done.
            box.lockObjects = Look(b, "Lock");
            box.idleObjects = Look(b, "Idle");
            box.runObjects = Look(b, "Run");
            box.toCompleteObjects = Look(b, "Ready");
            box.completedObjects = Look(b, "Done");
            // The start button hangs under the first idle object, so idleObjects has to be filled
            // before this line.
            box.startButton = engine::Ref<engine::GameObject>(Child(box.idleObjects[0].Get(), "Start"));
            ui.technologyBoxs.emplace_back(b);
        }
        window->SetActive(true);
        engine::Args open{engine::Box(TechnologyTraits<K>::window)};
        ui.Init(open);
        return ui;
    }
    // Looks only at boxes that are shown, because a hidden one may still carry the id of an
    // earlier filling. Returns null when the technology is not on the current tab.
    template <TechnologyKind K>
    static TechnologyBoxOf<K>* BoxOf(TechnologyUIOf<K>& ui, int technology) {
        for (auto& b : ui.technologyBoxs)
            if (PlotParts::Shown(b))
                if (auto* box = b->template GetComponent<TechnologyBoxOf<K>>();
                    box->technologyID == technology)
                    return box;
        return nullptr;
    }
    // Gives the same amount of items 1 to 4, the resources a research may cost.
    static void Pay(int coins) {
        for (int i = 1; i <= 4; ++i)
            Items().AddItems(i, coins);
    }
};

TEST_F(TechnologyTest, AStartNeedsAPigItsStaminaAndTheCostAndChargesNothingOtherwise) {
    const int id = Building(BuildingData::BuildingEnum::technology);
    auto& ui = OpenPanel<TechnologyKind::life>();
    auto* box = BoxOf(ui, kFarmTime);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->View(), 1);
    Pay(100000);

    // Without a pig the start must stop at the message: no timer appears and item 1 stays at
    // 100000.
    box->StartButton();
    EXPECT_EQ(LastMessage(), KoroGame::LanguageModule::Instance().GetLanguage("缺少猪猪"));
    EXPECT_FALSE(Timers().HaveKey(id));
    EXPECT_EQ(Items().GetItemsCount(1), 100000);

    const int pig = PigAt(id, RoleState::technology);
    // Stamina is used up until the pig can no longer start this work. The same press then gets
    // past the missing pig check and fails on stamina instead, still without charging.
    Roles().UsePP(pig, PPData::PPEnum::Technology);
    while (Roles().CanStartWork(pig, PPData::PPEnum::Technology))
        Roles().UsePP(pig, PPData::PPEnum::Technology);
    box->StartButton();
    EXPECT_EQ(LastMessage(), KoroGame::LanguageModule::Instance().GetLanguage("精力不足"));
    EXPECT_EQ(Items().GetItemsCount(1), 100000);
    EXPECT_FALSE(Timers().HaveKey(id));
}

TEST_F(TechnologyTest, AResearchFinishedWhileClosedShowsReadyAndCompletingItShortensTheNextCrop) {
    const int id = Building(BuildingData::BuildingEnum::technology);
    PigAt(id, RoleState::technology);
    Pay(100000);
    auto row = TechnologyData::GetData(kFarmTime);
    {
        auto& ui = OpenPanel<TechnologyKind::life>();
        auto* box = BoxOf(ui, kFarmTime);
        box->StartButton();
        ASSERT_TRUE(Timers().HaveKey(id));
        EXPECT_EQ(Items().GetItemsCount(1), 100000 - row->ResourcesCount[0].Value());
        // Looked up again because the start made the panel refill its boxes, and the technology
        // may now sit in another one.
        box = BoxOf(ui, kFarmTime);
        EXPECT_EQ(box->View(), 2) << "the panel rebuilt on the refresh notice shows it running";
        for (auto& other : ui.technologyBoxs) {
            auto* b = other->GetComponent<TechnologyBox>();
            // Only shown boxes that are still idle matter here: the building has one timer, so
            // none of them may offer a start while it runs.
            if (PlotParts::Shown(other) && b->technologyID != kFarmTime && b->View() == 1) {
                EXPECT_FALSE(PlotParts::Shown(b->startButton)) << "the building is busy";
            }
        }
        // The press is called directly although its button is hidden, which shows that the box
        // itself refuses a busy building and does not rely on the button being out of reach.
        auto* second = BoxOf(ui, 8001);
        second->StartButton();
        EXPECT_EQ(Items().GetItemsCount(1), 100000 - row->ResourcesCount[0].Value())
            << "a busy building charges nothing";
        // The panel goes before the restart, so the one opened afterwards has to take its state
        // from what was stored.
        engine::GameObject::DestroyImmediate(&ui.gameObject());
    }
    engine::Clock::Advance(24 * 3600);
    Restart();
    auto& ui = OpenPanel<TechnologyKind::life>();
    auto* box = BoxOf(ui, kFarmTime);
    EXPECT_EQ(box->View(), 3);
    EXPECT_TRUE(PlotParts::Shown(ui.redDots[0]));
    // The end of the timer alone changes nothing in the module: the state stays at 1 until
    // Complete() raises it to 2.
    EXPECT_EQ(KoroGame::TechnologyModule::Instance().GetTechnologyState(kFarmTime), 1)
        << "not done before the button";

    const float before = KoroGame::AllTechnologyModule::Instance().time_Farm;
    box->Complete();
    EXPECT_EQ(KoroGame::TechnologyModule::Instance().GetTechnologyState(kFarmTime), 2);
    // The technology's Value of 10 counts as percent, so the farm's time factor falls by 0.1, for
    // example from 1.0 to 0.9.
    EXPECT_FLOAT_EQ(KoroGame::AllTechnologyModule::Instance().time_Farm, before - 0.1f);
    EXPECT_FALSE(Timers().HaveKey(id));
    EXPECT_EQ(BoxOf(ui, kFarmTime)->View(), 4);
}

TEST_F(TechnologyTest, ThePigsTimeBonusShortensTheResearchDownToFivePercent) {
    const int id = Building(BuildingData::BuildingEnum::technology);
    auto& ui = OpenPanel<TechnologyKind::life>();
    auto* box = BoxOf(ui, kFarmTime);
    EXPECT_EQ(box->GetFinalTime(600), 600) << "no pig, no bonus";
    PigAt(id, RoleState::technology);
    // The bonus is read for role 4001, so the expectation holds only while PigAt places that pig
    // by default.
    const float bonus = MyTool::GetRoleAllAddition(4001)[0];
    // The bonus is taken off the full time, but at least 5 percent stays. A bonus of 0.2 turns 600
    // into 480, and a bonus of 1 or more still leaves 30.
    EXPECT_EQ(box->GetFinalTime(600), MyTool::ToIntMidpointRounding(600 * std::max(0.05f, 1 - bonus)));
}

TEST_F(TechnologyTest, AWarTechnologyBelowFiveAddsItsValueWhole) {
    // The two sides of the rule: a value of 3 is below five and counts as 3, while 15 is read as
    // percent and gives 0.15.
    EXPECT_FLOAT_EQ(KoroGame::WarTechnologyModule::Contribution(3), 3.0f);
    EXPECT_FLOAT_EQ(KoroGame::WarTechnologyModule::Contribution(15), 0.15f);
    const int id = Building(BuildingData::BuildingEnum::warTechnology, 2);
    PigAt(id, RoleState::warTechnology);
    Pay(100000);
    engine::Args tab{engine::Box(FrameData::FrameEnum::UI_WarTechnology), engine::Box(2)};
    auto& ui = OpenPanel<TechnologyKind::war>();
    // Init runs a second time to turn to tab 2, as OpenPanel passed no tab; 9009 must be among the
    // shown boxes afterwards.
    ui.Init(tab);
    auto* box = BoxOf(ui, 9009);  // Value 1, effect 105
    ASSERT_TRUE(box);
    box->StartButton();
    // Here the time passes in ticks with the panel open, so the box has to turn ready without
    // being opened anew.
    Tick(24 * 3600);
    BoxOf(ui, 9009)->Complete();
    // A Value of 1 is below five and adds 1.0; read as percent it would add only 0.01.
    EXPECT_FLOAT_EQ(KoroGame::AllTechnologyModule::Instance().TechValue(105), 1.0f);
}

}  // namespace
}  // namespace buildings_test
