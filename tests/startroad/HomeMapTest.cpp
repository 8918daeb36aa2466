/*
 * Drives the home map of the running game through its plots, windows and broadcasts, and checks
 * what the state modules, the scene and the message log hold afterwards. A test first seeds the
 * saved statue level, then starts the game, which loads the home, logs in and steps until the maps
 * stand. Buildings come either through the player's build flow or by writing the module records
 * directly and calling Init on the plot, which shows what they say. Game time passes only when
 * frames are stepped or the clock is moved, so the waits belong to what is checked. The last tests
 * also cover pathfinding and save pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/BaseBox_Building.h"
#include "buildings/BaseBox_Decoration.h"
#include "buildings/Building.h"
#include "buildings/BuildingListUI.h"
#include "buildings/BuildingUI.h"
#include "buildings/Home_New.h"
#include "buildings/HouseUI.h"
#include "buildings/LevelUpPanel.h"
#include "buildings/VisitorCenter.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/OrderedDict.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdReason.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BaseBoxDecorationModule.h"
#include "state/BuildingModule.h"
#include "state/DecorationModule.h"
#include "state/HouseModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"
#include "state/WalkingRoleModule.h"
#include "tables/RoleData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/TextEx.h"
#include "world/GameScenesManager.h"
#include "world/Visitor.h"

namespace startroad {
namespace {

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

// Building ids, which also serve as the keys of slots, timers and house residents in these tests.
constexpr int kHouse = 22002;
constexpr int kPub = 22007;

// The shipped game, a player past the guide whose statue stands at a level, with coins, wood and
// stone enough for a few buildings.
class HomeMapTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "u1";

    // Must run before Start: it writes the slot table straight into the store, under the key
    // SLOTDIC followed by the user name, for the login to find. The table holds the statue alone,
    // so no other building has a level until a test adds one.
    void Seed(int homeLevel) {
        Record(NoticeEnum::PLAYSOUND);
        Record(NoticeEnum::UPGRADEBUILDING);
        Record(NoticeEnum::FRAME_ADD);
        SeedFinishedGuide(kUser);
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        engine::OrderedDict<int, SlotSeri> slots;
        slots.Add(statue, SlotSeri(statue, homeLevel, SlotType::building));
        KoroFramework::DataTools::SaveStruct(std::string("SLOTDIC") + kUser, slots);
    }
    // A failed ASSERT here returns from this helper only and the calling test goes on, which is
    // why tests assert the plots or windows they need again.
    void Start() {
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);  // the maps stand and home is entered
        ASSERT_TRUE(GameScenesManager::instance && GameScenesManager::instance->IsBuilt());
    }
    // A window drawn off screen, for the pictures.
    std::unique_ptr<engine::SdlPresenter> OffscreenWindow() {
        // SDL reads the driver name when its video part starts, so this has to be set before the
        // presenter is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::SdlPresenter::Options options;
        options.offscreen = true;
        // With a fixed step the pictures do not depend on how fast the machine draws: 60 frames
        // are one second of game time.
        options.fixed_step = 1.0 / 60;
        options.sound = false;
        return std::make_unique<engine::SdlPresenter>(engine(), options);
    }
    // A built building of that level on the plot, shown there.
    void Stand(int plot, int building, int level) {
        // Init comes last because it shows what the modules already hold. The slot carries the
        // level, and no timer is added, so the plot shows a finished building and not a building
        // site.
        KoroGame::BaseBoxBuildingModule::Instance().BuildBuilding(plot, building);
        KoroGame::BuildingModule::Instance().AddBuilding(building);
        KoroGame::SlotModule::Instance().AddSlot(building, SlotSeri(building, level, SlotType::building));
        if (BaseBox_Building* box = Plot(plot)) box->Init();
    }
    // The process ends and the game starts again on the same store.
    void Restart() {
        // Drops the modules held in memory, so what the next start knows must come from the store.
        // The engine clock is not reset, and time added before the restart counts as time spent
        // away. Look up plots and modules again afterwards instead of keeping earlier pointers.
        KoroFramework::RootModule::DestroyInstance();
        Start();
    }
    // Adds to the stock and does not set it. Items 1, 2 and 3 are coins, wood and stone, the ids
    // that Count takes as well.
    static void Give(int coins, int wood, int stone) {
        auto& items = KoroGame::ItemsModule::Instance();
        items.AddItems(1, coins);
        items.AddItems(2, wood);
        items.AddItems(3, stone);
    }
    // Argument 0 of each broadcast of the id heard since the recorder was last cleared.
    static std::vector<int> Ints(NoticeEnum id) {
        // Keeps the order of the broadcasts and repeats equal values, so a test can compare the
        // whole list and notice one broadcast too many.
        std::vector<int> out;
        for (const auto& heard : Notices(id))
            out.push_back(engine::Arg<int>(heard.args, 0));
        return out;
    }
    static bool HeardSound(int id) {
        const auto sounds = Ints(NoticeEnum::PLAYSOUND);
        return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
    }
    static int Count(int id) { return KoroGame::ItemsModule::Instance().GetItemsCount(id); }

    // The plots are found by position: the first plot id is child 0, the next child 1, and so on.
    // Reordering the children under BuildingBaseBoxes would therefore make this return the wrong
    // plot.
    engine::GameObject* PlotObject(int plotID) {
        engine::GameObject* plots = FindDeep("BuildingBaseBoxes");
        return plots ? plots->Child(plotID - BaseBox_Building::kFirstPlotID) : nullptr;
    }
    BaseBox_Building* Plot(int plotID) {
        engine::GameObject* o = PlotObject(plotID);
        return o ? o->GetComponent<BaseBox_Building>() : nullptr;
    }
    // Searches below the home map only, and gives null while there is no scene manager or no home
    // map.
    engine::GameObject* FindDeep(const std::string& name) {
        GameScenesManager* maps = GameScenesManager::instance.Get();
        return maps && maps->homeMap ? maps->homeMap->FindChild(name) : nullptr;
    }
    // Takes the last of the open windows with that id. The result is null both when none is open
    // and when the window is of another class, so one check on the pointer covers both.
    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    std::string WindowPath(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? std::string() : open.back()->gameObject().Path();
    }
    // Confirms the open message dialog.
    ::testing::AssertionResult Confirm() {
        // The path has to be read before the press, because confirming may close the dialog. The
        // two frames let the effects of the press happen before the caller looks, and the result
        // returned is that of the press itself.
        const std::string path = WindowPath(FrameEnum::UI_WindowCommon);
        if (path.empty()) return ::testing::AssertionFailure() << "no message dialog is open";
        auto pressed = PressButton(path + "/Panel/ConfirmButton");
        StepFrames(2);
        return pressed;
    }
    // Gives an empty string when the dialog, its text object or the text component is missing, so
    // a comparison with a real message fails without a crash.
    std::string DialogText() {
        const std::string path = WindowPath(FrameEnum::UI_WindowCommon);
        engine::GameObject* text = path.empty() ? nullptr : engine().Find(path + "/Panel/Message");
        auto* t = text ? text->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string();
    }
};

// Building a house as a player does: the build list, the plot's build button, the confirmation;
// the game ends during construction, the clock passes the build time, and the first tick of the
// next start finishes it, houses two pigs and shows the building, whose panel upgrades it.
TEST_F(HomeMapTest, AHouseBuiltThroughTheBuildListIsFinishedOnTheNextStartAndUpgradedInItsPanel) {
    // The statue level is the ceiling for the house further down: with 3, the upgrades from 1 to 2
    // and from 2 to 3 go through and the next one is refused.
    Seed(3);
    Start();
    ASSERT_TRUE(PlotObject(23001)) << ErrorText();
    Give(5000, 5000, 5000);
    auto offered = BuildingListUI::Offered();
    // Other kinds of building may be on offer too, so only those of the house type are counted.
    int houses = 0;
    for (int id : offered)
        if (BuildingData::GetData(id)->BuildingType == BuildingData::BuildingEnum::house) ++houses;
    EXPECT_EQ(houses, 1) << "no house yet: one house is offered";
    EXPECT_EQ(offered.front(), kHouse);

    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_BuildingList);
    StepFrames(2);
    const std::string list = WindowPath(FrameEnum::UI_BuildingList);
    ASSERT_FALSE(list.empty());
    ASSERT_TRUE(PressButton(list + "/Panel/Scroll/Rows/BuildingBox22002/BuildButton"));
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BuildingList));
    EXPECT_TRUE(IsOpen(FrameEnum::UI_CancelBuild));

    // Forgets the sounds of the start and the build list, so the sound checked below has to come
    // from the build itself.
    Notices().clear();
    ASSERT_TRUE(PressButton(PlotObject(23001)->Path() + "/Canvas/BuildButton"));
    StepFrames(2);
    ASSERT_TRUE(Confirm());
    // The house costs 200 coins, 100 wood and 50 stone, which leaves 4800, 4900 and 4950. A second
    // charge would show in each of the three.
    EXPECT_EQ(Count(1), 5000 - 200);
    EXPECT_EQ(Count(2), 5000 - 100);
    EXPECT_EQ(Count(3), 5000 - 50);
    EXPECT_EQ(KoroGame::BaseBoxBuildingModule::Instance().GetBaseBuildingID(23001), kHouse);
    EXPECT_TRUE(KoroGame::TimerModule::Instance().HaveKey(kHouse));
    EXPECT_TRUE(HeardSound(25));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_CancelBuild)) << "the build ends build mode";
    EXPECT_TRUE(Plot(23001)->UnderConstruction());

    // Moves the clock alone and steps no frame, so the running game gets no tick in which to
    // finish the house. The finish has to happen in the start that follows.
    engine::Clock::Advance(61);
    Restart();
    EXPECT_EQ(KoroGame::SlotModule::Instance().GetSlotLevel(kHouse), 1) << ErrorText();
    EXPECT_FALSE(KoroGame::TimerModule::Instance().HaveKey(kHouse));
    EXPECT_EQ(KoroGame::RoleModule::Instance().GetRoleCount(), 2);
    const auto* residents = KoroGame::HouseModule::Instance().FindHouseRole(kHouse);
    ASSERT_TRUE(residents);
    EXPECT_EQ(residents->size(), 2u);
    // The plot is looked up afresh because the restart came in between.
    BaseBox_Building* plot = Plot(23001);
    ASSERT_TRUE(plot && plot->building);
    auto* house = plot->building->GetComponent<Building>();
    ASSERT_TRUE(house);
    ASSERT_TRUE(house->building);

    ASSERT_TRUE(PressButton(plot->building->Path() + "/Canvas/Tap"));
    StepFrames(2);
    auto* panel = Window<HouseUI>(FrameEnum::UI_House);
    ASSERT_TRUE(panel);
    // Two pigs live in the house and a level 1 house has room for two; the upgrade below changes
    // the second number only.
    EXPECT_EQ(panel->pigCountText->text, "2/2");

    Notices().clear();
    // Taken here and not reckoned from the first payment, so the check covers the upgrade price of
    // 350 coins alone.
    const int coins = Count(1);
    panel->Upgrade();
    EXPECT_EQ(Count(1), coins - (200 + 150));
    // Two broadcasts for one upgrade are expected, both naming the house. The list is compared
    // whole, so a third one, or one for another building, fails.
    EXPECT_EQ(Ints(NoticeEnum::UPGRADEBUILDING), (std::vector<int>{kHouse, kHouse}));
    EXPECT_TRUE(HeardSound(18));
    StepFrames(2);
    EXPECT_EQ(house->buildingLevel, 2);
    EXPECT_EQ(panel->pigCountText->text, "2/3") << "the new bed shows at once";

    panel->Upgrade();  // to 3, the home level
    StepFrames(2);
    // Closes a message window that may be left from the upgrades, so the text read at the end
    // belongs to the button press below.
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_WindowCommon);
    StepFrames(30);
    panel->UpdateText();
    auto* box = panel->levelUpPanel->GetComponent<LevelUpPanel>();
    ASSERT_TRUE(box && box->levelUpButton);
    // Goes through the button and not through Upgrade, because the hint about the level is
    // expected from the path a player takes.
    box->levelUpButton->onClick.Invoke();
    StepFrames(2);
    // The expected text is looked up by its key, so the check holds whichever language is active.
    EXPECT_EQ(DialogText(), KoroGame::LanguageModule::Instance().GetLanguage("等级提示"));
}

TEST_F(HomeMapTest, MoveModeSwapsTwoBuildingsAndMovesOneToAnEmptyPlot) {
    Seed(3);
    Start();
    auto& plots = KoroGame::BaseBoxBuildingModule::Instance();
    // The records are written directly, without payment or timer, so both buildings stand finished
    // at level 1 before move mode begins.
    for (auto [plot, id] : {std::pair{23001, kHouse}, std::pair{23002, kPub}}) {
        plots.BuildBuilding(plot, id);
        KoroGame::BuildingModule::Instance().AddBuilding(id);
        KoroGame::SlotModule::Instance().AddSlot(id, SlotSeri(id, 1, SlotType::building));
        Plot(plot)->Init();
    }
    // Made after the setup, so it hears only what the move sends. The names are compared in order:
    // leaving move mode comes before the walking pigs are cleared.
    NoticeLog log({NoticeEnum::EXITMOVEBUILDING, NoticeEnum::CLEARHOMEROLES});
    NoticeTool::Broadcast(NoticeEnum::TOMOVEBUILDING);
    EXPECT_TRUE(Plot(23001)->movePartUp->ActiveSelf());
    EXPECT_FALSE(Plot(23003)->moveButton->ActiveSelf()) << "an empty plot offers nothing to pick";
    // The same call does both halves of a move: the first press picks a building up, and a press
    // on another plot drops it there.
    Plot(23001)->MoveButton();  // pick the house
    // With a building picked, the occupied plot and the empty one both offer themselves as
    // targets: the first means a swap, the second a plain move.
    EXPECT_TRUE(Plot(23002)->movePartDown->ActiveSelf());
    EXPECT_TRUE(Plot(23003)->movePartDown->ActiveSelf());
    EXPECT_FALSE(Plot(23001)->moveButton->ActiveSelf());
    Plot(23002)->MoveButton();  // drop it on the pub
    StepFrames(2);
    EXPECT_EQ(plots.GetBaseBuildingID(23001), kPub);
    EXPECT_EQ(plots.GetBaseBuildingID(23002), kHouse);
    EXPECT_EQ(Plot(23001)->buildingID, kPub) << "the models follow the move";
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"EXITMOVEBUILDING", "CLEARHOMEROLES"}));

    // The finished swap ended move mode, so it is entered again. The house is now on 23002; moving
    // it to 23005 must leave 23002 with no building, which BaseIsUnlock reports as false.
    NoticeTool::Broadcast(NoticeEnum::TOMOVEBUILDING);
    Plot(23002)->MoveButton();
    Plot(23005)->MoveButton();
    EXPECT_FALSE(plots.BaseIsUnlock(23002));
    EXPECT_EQ(plots.GetBaseBuildingID(23005), kHouse);
}

TEST_F(HomeMapTest, ABuildCutShortBetweenItsSavesIsRestartedWhenThePlotIsShown) {
    Seed(3);
    Start();
    // Only the plot's own record is saved, as when the process ends before the later saves. The
    // timer and the building entry checked below must therefore be made when the next start shows
    // the plot.
    KoroGame::BaseBoxBuildingModule::Instance().BuildBuilding(23004, kHouse);  // no slot, no timer
    Restart();
    EXPECT_TRUE(KoroGame::TimerModule::Instance().HaveKey(kHouse)) << ErrorText();
    EXPECT_TRUE(KoroGame::BuildingModule::Instance().HaveKey(kHouse));
    EXPECT_TRUE(Plot(23004)->UnderConstruction());
    EXPECT_TRUE(Plot(23004)->buildingSite->ActiveSelf());
}

TEST_F(HomeMapTest, ABuildThatCannotBePaidOrIsTappedTwiceTakesNothing) {
    Seed(3);
    Start();
    // Enters build mode by the broadcast itself, with the house chosen, so neither the build list
    // nor the confirmation takes part.
    NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING, engine::Args{engine::Box(kHouse)});
    Plot(23001)->Build();  // nothing in stock
    EXPECT_FALSE(KoroGame::BaseBoxBuildingModule::Instance().BaseIsUnlock(23001));
    EXPECT_FALSE(KoroGame::TimerModule::Instance().HaveKey(kHouse));

    Give(1000, 1000, 1000);
    NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING, engine::Args{engine::Box(kHouse)});
    BaseBox_Building* first = Plot(23001);
    // Both plots are fetched before the first build, so the two taps follow each other with no
    // frame between them.
    BaseBox_Building* second = Plot(23002);
    first->Build();
    // Set by hand because the first build may already have cleared the choice. The second plot
    // then really tries to build the same house and has to be stopped by the check for a build
    // under way.
    second->toBuildBuildingID = kHouse;  // a second tap while the first build is under way
    second->Build();
    // 1000 less one price of 200; a second payment would leave 600.
    EXPECT_EQ(Count(1), 800) << "paid once";
    EXPECT_FALSE(KoroGame::BaseBoxBuildingModule::Instance().BaseIsUnlock(23002));
}

TEST_F(HomeMapTest, ASpeedUpWhoseAdFailsLeavesTheConstructionAsItWas) {
    Seed(3);
    Start();
    Give(1000, 1000, 1000);
    NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING, engine::Args{engine::Box(22003)});  // 120 s
    Plot(23001)->Build();
    StepSeconds(1.1);
    ASSERT_TRUE(Plot(23001)->UnderConstruction());
    ASSERT_TRUE(Plot(23001)->adButton->ActiveInHierarchy());
    // Read after the clock has run for a second, so it is the time really left and not the full
    // build time.
    const int left = KoroGame::TimerModule::Instance().GetNextTime(22003);
    Notices().clear();
    // Only opens the offer of an ad. The offer's argument 2 is the callback that reports how the
    // ad ended, and the test calls it itself, first with a failure and then with a success.
    Plot(23001)->SpeedUp();
    const auto offers = Windows(FrameEnum::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    const AdCallback onAd = engine::Arg<AdCallback>(offers[0], 2);
    ASSERT_TRUE(onAd);
    onAd(AdReason::BuildingTime, false);
    // One second of slack allows for a tick between the two readings. With 118 seconds left, for
    // example, a failed ad must leave at least 117 and a successful one must go below 117.
    EXPECT_GE(KoroGame::TimerModule::Instance().GetNextTime(22003), left - 1);
    onAd(AdReason::BuildingTime, true);
    EXPECT_LT(KoroGame::TimerModule::Instance().GetNextTime(22003), left - 1);
}

TEST_F(HomeMapTest, ADecorationPlacedOnRowZeroTakesOneFromStockAndRemovingItGivesItBack) {
    Seed(3);
    Start();
    auto& stock = KoroGame::DecorationModule::Instance();
    // Here 23001 is the id of a decoration, not of a building plot. Two are put in stock because
    // two plots will take one each.
    stock.AddDecoration(23001, 2);
    engine::GameObject* rows = FindDeep("DecorationBaseLists");
    ASSERT_TRUE(rows);
    // Row 0, kind 11, position 3 gives the id 1103: the owner 0 vanishes as a leading zero.
    auto* plot = rows->Child(0)->ChildByName("Type11")->Child(3)->GetComponent<BaseBox_Decoration>();
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->baseBoxID, 1103);
    NoticeTool::Broadcast(NoticeEnum::TODECORATION);
    EXPECT_TRUE(plot->addPart->ActiveSelf());
    // The first argument names the plot and the second the decoration. The broadcast reaches the
    // plots together, and each has to compare the first argument with its own id.
    NoticeTool::Broadcast(NoticeEnum::CHANGEDECORATION, engine::Args{engine::Box(1102), engine::Box(23001)});
    EXPECT_EQ(plot->decorationID, 0) << "a choice for another plot";
    NoticeTool::Broadcast(NoticeEnum::CHANGEDECORATION, engine::Args{engine::Box(1103), engine::Box(23001)});
    // Two were in stock, the choice for 1102 took one and this choice took the other, so none is
    // left.
    EXPECT_EQ(stock.GetDecorationCount(23001), 0);
    EXPECT_EQ(KoroGame::BaseBoxDecorationModule::Instance().GetBaseDecorationID(1103), 23001);
    EXPECT_TRUE(plot->decoration);
    EXPECT_FALSE(plot->addPart->ActiveSelf());
    // Placing and removing are separate modes, so the first is left before the second is entered.
    NoticeTool::Broadcast(NoticeEnum::EXITDECORATION);
    NoticeTool::Broadcast(NoticeEnum::TOREMOVEDECORATION);
    ASSERT_TRUE(plot->removePart->ActiveSelf());
    plot->button->GetComponentInChildren<engine::Button>(true)->onClick.Invoke();
    // The removed piece returns to the stock, which goes from 0 to 1, and the plot is empty again.
    EXPECT_EQ(stock.GetDecorationCount(23001), 1);
    EXPECT_FALSE(KoroGame::BaseBoxDecorationModule::Instance().BaseIsUnlock(1103));
    NoticeTool::Broadcast(NoticeEnum::EXITREMOVEDECORATION);

    // Takes that last piece out, so the same choice that worked above now has nothing to place and
    // must leave the plot empty.
    stock.ReduceDecoration(23001, 1);
    NoticeTool::Broadcast(NoticeEnum::CHANGEDECORATION, engine::Args{engine::Box(1103), engine::Box(23001)});
    EXPECT_FALSE(KoroGame::BaseBoxDecorationModule::Instance().BaseIsUnlock(1103)) << "none in stock";
}

TEST_F(HomeMapTest, DecorationPlotIdsJoinTheOwnerTheKindAndTwoDigitsOfTheIndex) {
    using E = DecorationData::DecorationEnum;
    // The parts are joined as decimal digits: owner 2, kind 21 and index 12 give 2, 21, 12, which
    // is 22112. An index below ten is padded, so owner 5, kind 21 and index 0 give 52100. The two
    // digits hold an index up to 99. With a building as owner the id grows to 220022101, which
    // still fits a 32-bit int.
    const struct {
        int owner;
        E kind;
        int index;
        int id;
    } cases[] = {{0, E::Type11, 3, 1103},         {2, E::Type21, 12, 22112}, {2, E::Type12, 3, 21203},
                 {5, E::Type21, 0, 52100},        {5, E::Type21, 1, 52101},  {8, E::Type22, 12, 82212},
                 {22002, E::Type21, 1, 220022101}};
    for (const auto& c : cases)
        EXPECT_EQ(Building::GetBaseBoxDecorationID(c.owner, c.kind, c.index), c.id)
            << c.owner << " " << c.index;
}

TEST_F(HomeMapTest, AnUpgradeAtTheTopLevelOnlyLogsAndChargesNothing) {
    Seed(5);
    Start();
    Give(100000, 100000, 100000);
    // The house gets a slot and a resident record but no plot, because the panel is opened by
    // building id and needs no model on the map.
    KoroGame::SlotModule::Instance().AddSlot(kHouse, SlotSeri(kHouse, 5, SlotType::building));
    KoroGame::HouseModule::Instance().AddHouse(kHouse);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_House, kHouse);
    StepFrames(2);
    auto* panel = Window<HouseUI>(FrameEnum::UI_House);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->levelUpPanel->GetComponent<LevelUpPanel>()->levelMaxCover->ActiveSelf());
    Notices().clear();
    // Called directly, past the cover that the panel shows at the top level, so the refusal must
    // come from Upgrade itself.
    panel->Upgrade();
    EXPECT_EQ(Count(1), 100000);
    EXPECT_TRUE(Ints(NoticeEnum::UPGRADEBUILDING).empty());
    EXPECT_NE(ErrorText().find("建筑满级时依然触发更新"), std::string::npos);
}

TEST_F(HomeMapTest, HomeLevelTwoShowsThePagesAndOpensTheAreaOnlyAfterTheLastPage) {
    Seed(2);
    Start();
    engine::GameObject* cover = FindDeep("Cover0");
    ASSERT_TRUE(cover);
    // The statue is at level 2 already, so the start opened the first two parts; close it again.
    cover->SetActive(true);
    // Announces the level by hand; the statue itself was seeded at 2 and does not change here.
    NoticeTool::Broadcast(NoticeEnum::HOMELEVELUP, engine::Args{engine::Box(2)});
    StepFrames(2);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_General));
    EXPECT_TRUE(cover->ActiveSelf()) << "the area waits for the last page";
    // Sent without turning the pages, to show that this broadcast, and not the level itself, opens
    // the area.
    NoticeTool::Broadcast(NoticeEnum::UNLOCKNEWAREA);
    StepFrames(2);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Mask));
    // Leaves time for the whole opening to play, after which the mask over the screen has to be
    // gone again.
    StepSeconds(8);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_TRUE(FindDeep("Effect0")->ActiveSelf());
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Mask));
}

// A house on plot 23001 at level 1 with the first pig of the table living in it.
void PlaceHouseWithOnePig(BaseBox_Building* plot) {
    // The records must be in place before Init, which runs last and shows them. AddHouse comes
    // before AddRole so that the house is known when the pig is added.
    KoroGame::BaseBoxBuildingModule::Instance().BuildBuilding(23001, kHouse);
    KoroGame::BuildingModule::Instance().AddBuilding(kHouse);
    KoroGame::SlotModule::Instance().AddSlot(kHouse, SlotSeri(kHouse, 1, SlotType::building));
    KoroGame::HouseModule::Instance().AddHouse(kHouse);
    KoroGame::RoleModule::Instance().AddRole(RoleData::GetKeys().front());
    plot->Init();
}

TEST_F(HomeMapTest, WithOneFreePigAStrollIsQueuedEverySixteenSecondsAndWalksThatPig) {
    Seed(3);
    Start();
    PlaceHouseWithOnePig(Plot(23001));
    ASSERT_EQ(Home_New::FreeRoles().size(), 1u);
    Home_New* home = Home_New::Instance();
    ASSERT_TRUE(home);
    std::vector<int> queuedAt;
    std::vector<int> walkers;  // the roles of the figures out, each second
    std::size_t mostOut = 0;
    // taskID changes when a job is queued, so comparing it with the last value seen on each tick
    // gives the tick of each new job without touching the queue.
    int tick = 0, seen = home->taskID;
    // The lambda holds references to the local variables of this test, so it must be unregistered
    // before they go out of scope. No ASSERT stands between the two calls, since its early return
    // would skip the second.
    NoticeCall counter = NoticeCall::Bind(this, [&](NoticeEnum, engine::Args&) {
        ++tick;
        if (home->taskID != seen) queuedAt.push_back(tick);
        seen = home->taskID;
        // A figure that ended its stroll and went in stays in the list as a dead reference until
        // the next job; only the live ones are out.
        std::size_t out = 0;
        for (const auto& pig : home->roles)
            if (pig) {
                ++out;
                walkers.push_back(pig->roleID);
            }
        // Keeps the highest number seen at once, so a second figure shows up even if it was out
        // for a single tick.
        mostOut = std::max(mostOut, out);
    });
    NoticeTool::RegisterNotice(NoticeEnum::RUN, counter);
    // Long enough for two jobs: if the first comes by tick 34, the next, 16 ticks later, still
    // falls within the 50.
    StepSeconds(50);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, counter);
    ASSERT_GE(queuedAt.size(), 2u) << ErrorText();
    EXPECT_EQ(queuedAt[1] - queuedAt[0], 16);
    ASSERT_FALSE(walkers.empty()) << "the stroll made the pig's figure";
    EXPECT_EQ(mostOut, 1u) << "later strolls walk the same figure again, never a second one";
    EXPECT_TRUE(std::all_of(walkers.begin(), walkers.end(),
                            [](int role) { return role == RoleData::GetKeys().front(); }));

    // Clearing must empty both the list of figures, dead references included, and the queue of
    // waiting jobs.
    NoticeTool::Broadcast(NoticeEnum::CLEARHOMEROLES);
    StepFrames(2);
    EXPECT_TRUE(home->roles.empty());
    EXPECT_TRUE(home->dic.empty());
}

TEST_F(HomeMapTest, ABuildingJobWaitsWhileItsPigWalksAndAJobForAMissingBuildingIsDropped) {
    Seed(3);
    Start();
    PlaceHouseWithOnePig(Plot(23001));
    Home_New* home = Home_New::Instance();
    const int pig = RoleData::GetKeys().front();
    // Marks the pig as out walking without making a figure, which is enough to hold back jobs that
    // name it.
    KoroGame::WalkingRoleModule::Instance().AddWalkingRole(pig);
    NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK, engine::Args{engine::Box(pig), engine::Box(kHouse),
                                                                 engine::Box(RequestRoleType::onlyGO)});
    NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK, engine::Args{engine::Box(pig), engine::Box(kHouse),
                                                                 engine::Box(RequestRoleType::onlyGO)});
    StepSeconds(2);
    // Two equal jobs are kept as two entries and not merged, so the cancel below, which names the
    // pig and the kind of job, has to remove more than one.
    EXPECT_EQ(home->dic.size(), 2u) << "the pig walks: its jobs wait";
    NoticeTool::Broadcast(NoticeEnum::CANCELHOMETASK,
                          engine::Args{engine::Box(pig), engine::Box(RequestRoleType::onlyGO)});
    EXPECT_TRUE(home->dic.empty()) << "cancelling removes both";

    // With the pig free again, nothing but the building can stop the job. The pub stands on no
    // plot, so the job must be dropped with an error instead of waiting for ever.
    KoroGame::WalkingRoleModule::Instance().RemoveWalkingRole(pig);
    NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK, engine::Args{engine::Box(pig), engine::Box(kPub),
                                                                 engine::Box(RequestRoleType::onlyGO)});
    StepSeconds(1.1);
    EXPECT_TRUE(home->dic.empty());
    EXPECT_NE(ErrorText().find("[ERROR] 建筑 22007 目标点不存在"), std::string::npos) << ErrorText();
}

TEST_F(HomeMapTest, TheVisitorCentreBringsItsVisitorsReplacesThemWhenSetAgainAndBooksEachHourOnce) {
    constexpr int kCentre = 22014;
    Seed(3);
    // Set before the start, ten seconds ahead of a full hour. The start and the steps before the
    // last wait take at least 6.5 seconds, so the hour turns within the final eight.
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 5, 2, 13, 59, 50));
    Start();
    KoroGame::BaseBoxBuildingModule::Instance().BuildBuilding(23002, kCentre);
    KoroGame::BuildingModule::Instance().AddBuilding(kCentre);
    KoroGame::SlotModule::Instance().AddSlot(kCentre, SlotSeri(kCentre, 1, SlotType::building));
    Plot(23002)->Init();
    auto* centre = Plot(23002)->building->GetComponent<VisitorCenter>();
    ASSERT_TRUE(centre);
    // More than seven targets are needed for the range check below to reach its upper limit.
    EXPECT_GT(centre->TargetCount(), 7) << "the home map answered with its targets";
    StepSeconds(1.5);
    // The visitors do not come at once: none are there after 1.5 seconds, the full twenty one
    // second later.
    EXPECT_TRUE(centre->visitors.empty());
    StepSeconds(1);
    ASSERT_EQ(centre->visitors.size(), 20u) << ErrorText();
    // Counts the visitors in the scene and not in the centre's list, so figures left behind by a
    // replaced batch are noticed.
    auto countVisitors = [] {
        return GameScenesManager::instance->pigParent->GetComponentsInChildren<Visitor>().size();
    };
    EXPECT_EQ(countVisitors(), 20u);

    engine::Ref<Visitor> visitor = centre->visitors.front();
    const int n = centre->TargetCount();
    // Repeated because one answer says little about a range. The index is put back to 2 each time
    // so that the rounds start alike. With more than seven targets, min(n, 7) - 1 is 6, so the
    // answers must lie between 0 and 6.
    for (int round = 0; round < 20; ++round) {
        visitor->targetIndexNow = 2;
        NoticeTool::Broadcast(NoticeEnum::VISITORASKFORNEWTARGET, engine::Args{engine::Box(visitor)});
        EXPECT_GE(visitor->targetIndexNow, 0);
        EXPECT_LE(visitor->targetIndexNow, std::min(n, 7) - 1);
    }

    // Setting the centre again must remove the first batch as it brings the second: the scene has
    // to hold 20 visitors afterwards, not 40.
    centre->Set(kCentre);
    StepSeconds(2.5);
    EXPECT_EQ(centre->visitors.size(), 20u);
    EXPECT_EQ(countVisitors(), 20u) << "the new batch replaced the old one";

    // Made only now, so refreshes caused by the two batches are not counted and the one expected
    // belongs to the turn of the hour.
    NoticeLog refreshed({NoticeEnum::UPDATEVISITORCENTERUI});
    StepSeconds(8);  // past 14:00:00
    EXPECT_EQ(refreshed.Count(NoticeEnum::UPDATEVISITORCENTERUI), 1);
}

// Offscreen screenshots of the home map with its buildings at several levels, one under
// construction, decorations and walking pigs, then with the house window open; with
// SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(HomeMapTest, TheHomeMapWithBuildingsPigsAndTheHousePanelIsDrawn) {
    // Made before the game starts, so the drawing is in place when the maps are built.
    auto window = OffscreenWindow();
    Seed(5);
    Start();
    auto& plots = KoroGame::BaseBoxBuildingModule::Instance();
    const std::pair<int, int> standing[] = {{22002, 2}, {22007, 1}, {22013, 3}, {22003, 4}, {22008, 5},
                                            {22009, 2}, {22010, 3}, {22011, 1}, {22012, 4}, {22014, 2}};
    for (std::size_t i = 0; i < std::size(standing); ++i) {
        auto [id, level] = standing[i];
        // The ten buildings take the plots 23001 to 23010 in the order of the table.
        plots.BuildBuilding(23001 + static_cast<int>(i), id);
        KoroGame::BuildingModule::Instance().AddBuilding(id);
        KoroGame::SlotModule::Instance().AddSlot(id, SlotSeri(id, level, SlotType::building));
        if (BuildingData::GetData(id)->BuildingType == BuildingData::BuildingEnum::house)
            KoroGame::HouseModule::Instance().AddHouse(id);
    }
    plots.BuildBuilding(23011, 22004);
    KoroGame::BuildingModule::Instance().AddBuilding(22004);
    // A timer and no slot make this a building site. At 300 seconds it cannot finish during the
    // few seconds drawn here.
    KoroGame::TimerModule::Instance().AddTimer(22004, 0, engine::Clock::Now(), 300, 1, false);
    auto keys = RoleData::GetKeys();
    for (int k = 0; k < 6; ++k)
        KoroGame::RoleModule::Instance().AddRole(keys[k]);
    // One plot more than is used: 23012 is empty, so the picture shows a free plot too.
    for (int i = 0; i < 12; ++i)
        if (BaseBox_Building* plot = Plot(23001 + i)) plot->Init();
    auto& decorations = KoroGame::BaseBoxDecorationModule::Instance();
    // The first four ids lie on row 0 and the last two on row 1. Odd ids get decoration 23001 and
    // even ones 23002, so both kinds appear.
    for (int id : {1100, 1101, 1102, 1103, 11100, 11101})
        decorations.AddDecoration(id, id % 2 ? 23001 : 23002);
    for (int i = 0; i < 6; ++i)
        NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK, engine::Args{engine::Box(0), engine::Box(0),
                                                                     engine::Box(RequestRoleType::stroll)});
    // 420 frames at 1/60 second are seven seconds, time for pigs to come out before the first
    // picture.
    for (int i = 0; i < 60 * 7; ++i)
        window->Frame();
    EXPECT_GE(Home_New::Instance()->roles.size(), 4u);
    auto shoot = [&](const std::string& name) { Shoot(*window, name, 30); };
    shoot("home-buildings");
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_House, 22002);
    shoot("home-house-panel");
    EXPECT_TRUE(IsOpen(FrameEnum::UI_House));
}

// A pig's way between two buildings goes round every building, never across one, and ends at
// the door it was sent to; a building standing between them is walked round too.
TEST_F(HomeMapTest, APigsWayToABuildingGoesRoundTheBuildingsToItsDoor) {
    Seed(5);
    Start();
    const int standing[] = {22002, 22007, 22013, 22003, 22008, 22009};
    // Two rows on top of each other on the left (plots 23009/23013 and 23010/23014), the others apart.
    const int on[] = {23009, 23013, 23010, 23014, 23002, 23019};
    for (std::size_t i = 0; i < std::size(standing); ++i)
        Stand(on[i], standing[i], 1);
    StepFrames(2);
    engine::Navigation& navigation = engine::Navigation::Current();
    // The buildings were placed after the start, so the graph is scanned again; otherwise paths
    // could be searched on ground where these buildings are not yet marked.
    navigation.Rescan();
    std::vector<std::vector<engine::Vec2>> footprints;
    std::vector<engine::Vec2> doors;
    for (const auto& root : engine::Engine::Current().Roots())
        for (Building* b : root->GetComponentsInChildren<Building>(false)) {
            // Doors are collected for each building but outlines only for those with an obstacle,
            // so a building without one makes the count below fall short.
            if (auto* ground = b->gameObject().GetComponent<engine::NavObstacle>())
                footprints.push_back(ground->WorldOutline());
            const engine::Vec3 at = b->pigTarget->transform().Position();
            doors.push_back({at.x, at.y});
        }
    ASSERT_EQ(footprints.size(), std::size(standing))
        << "every building stands on ground the pigs walk round";
    // Tests against the upright rectangle around the outline, shrunk by 0.05 on each side, so
    // walking along a wall is no crossing. For a box from 0 to 1, an x of 0.04 is outside and 0.06
    // can be inside. The outline must have at least one corner, since box[0] is read first.
    auto inside = [](const std::vector<engine::Vec2>& box, engine::Vec2 p) {
        float x0 = box[0].x, x1 = box[0].x, y0 = box[0].y, y1 = box[0].y;
        for (const auto& c : box) {
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
        const float m = 0.05f;  // a cell's width of slack at the edge
        return p.x > x0 + m && p.x < x1 - m && p.y > y0 + m && p.y < y1 - m;
    };
    engine::NavWorld* world = navigation.World();
    ASSERT_NE(world, nullptr);
    // Goes through ordered pairs, so each way is searched in both directions; six doors make 30
    // searches.
    for (std::size_t a = 0; a < doors.size(); ++a)
        for (std::size_t b = 0; b < doors.size(); ++b) {
            if (a == b) continue;
            std::vector<engine::Vec2> way;
            ASSERT_TRUE(world->Finder().FindPath(*navigation.Graph(), doors[a], doors[b], way))
                << a << " to " << b;
            ASSERT_FALSE(way.empty());
            EXPECT_LT(std::hypot(way.back().x - doors[b].x, way.back().y - doors[b].y), 0.1f)
                << "the way ends at the door at (" << doors[b].x << ", " << doors[b].y << ")";
            // The corners of a way can all lie outside a building while the line between two of
            // them cuts through it, so each stretch is checked at 21 points. On a stretch 2 units
            // long these are 0.1 apart.
            for (std::size_t k = 1; k < way.size(); ++k)
                for (int t = 0; t <= 20; ++t) {
                    const float f = static_cast<float>(t) / 20;
                    const engine::Vec2 p{way[k - 1].x + (way[k].x - way[k - 1].x) * f,
                                         way[k - 1].y + (way[k].y - way[k - 1].y) * f};
                    for (const auto& box : footprints)
                        ASSERT_FALSE(inside(box, p))
                            << "the way from door " << a << " to " << b << " crosses a building at (" << p.x
                            << ", " << p.y << ")";
                }
        }
}

// The top and the bottom of the village seen from the highest and the lowest the camera goes:
// the houses of the top row clear of the top bar, the tradesmen's stalls at the bottom clear of
// the build button and the tab bar; with SNOUT_SCREENSHOT_DIR set the pictures are kept there.
TEST_F(HomeMapTest, TheTopAndTheBottomOfTheVillageAreSeenClearOfTheBars) {
    auto window = OffscreenWindow();
    Seed(5);
    Start();
    const int standing[] = {22002, 22007, 22013, 22003};
    // The four buildings go to the plots 23017 to 23020.
    for (std::size_t i = 0; i < std::size(standing); ++i)
        Stand(23017 + static_cast<int>(i), standing[i], 1);
    // Null when the variable is not set; the pictures then go to the test's data folder.
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    engine::Transform& camera = engine::Camera::Main()->gameObject().transform();
    auto shoot = [&](const std::string& name, float y) {
        // Only the height changes with the picture; z is kept because it is the camera's distance
        // to the map and not part of the view's place.
        camera.SetPosition({0, y, camera.Position().z});
        for (int i = 0; i < 30; ++i)
            window->Frame();
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
        // Checks only that the picture was saved; whether the bars are clear has to be seen in it.
        // A failure returns from the lambda alone, so the second picture is still tried.
        ASSERT_TRUE(window->SaveScreenshot(file));
    };
    shoot("home-top", GameScenesManager::instance->GetHightPosY_OtherScenes());
    shoot("home-bottom", GameScenesManager::instance->GetLowPosY_OtherScenes());
}

}  // namespace
}  // namespace startroad
