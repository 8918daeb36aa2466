#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "buildings/FightHouse.h"
#include "buildings/KingGiftGivingUI.h"
#include "buildings/KingHouse.h"
#include "buildings/KingLetterUI.h"
#include "buildings/KingSlot.h"
#include "buildings/KingUI.h"
#include "buildings/OtherHouse.h"
#include "buildings/VisitorCenter.h"
#include "buildings/ZooHouse.h"
#include "engine/Clock.h"
#include "engine/OrderedDict.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "services/FFStoreUI.h"
#include "state/AdReason.h"
#include "state/ItemsModule.h"
#include "state/KingModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/OneKeyHarvestModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"
#include "tables/RoleData.h"
#include "tables/RootModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using FrameEnum = FrameData::FrameEnum;
using namespace KoroGame;
using KoroFramework::NoticeTool;

constexpr int kKing =
    14001;  // wants 20 of crop 31 at goodwill 0; the first letter gives 1000 coins and 5 diamonds
constexpr int kSlot = 381;  // the first box of the king panel

// The shipped home map with the other houses, and the king panel, played through their buttons.
class KingPlayTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "u1";

    void Start(int homeLevel) {
        SeedFinishedGuide(kUser);
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        engine::OrderedDict<int, SlotSeri> slots;
        if (homeLevel > 0) slots.Add(statue, SlotSeri(statue, homeLevel, SlotType::building));
        KoroFramework::DataTools::SaveStruct(std::string("SLOTDIC") + kUser, slots);
        Enter();
    }
    void Enter() {
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);
        ASSERT_TRUE(GameScenesManager::instance && GameScenesManager::instance->IsBuilt());
    }
    engine::GameObject* Find(const std::string& path) {
        GameScenesManager* maps = GameScenesManager::instance.Get();
        if (!maps || !maps->homeMap) return nullptr;
        engine::Transform* t = maps->homeMap->transform().Find(path.c_str());
        return t ? &t->gameObject() : nullptr;
    }
    template <typename T>
    T* House(const std::string& name) {
        engine::GameObject* o = Find("OtherHouses/" + name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* Window(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    std::string Path(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? std::string() : open.back()->gameObject().Path();
    }
    // A pig of the player, free to work.
    static int AddPig() {
        const int pig = RoleData::GetKeys()[0];
        RoleModule::Instance().AddRole(pig);
        return pig;
    }
    static int Count(int id) { return MyTool::GetItemCount(id); }
    // The reward window that a grant opens, closed as the player closes it.
    void CloseRewards() {
        EXPECT_TRUE(IsOpen(FrameEnum::UI_RewardBag));
        KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
        StepFrames(2);
    }
    // The game reloads as RELOADGAME does it: every module and listener goes.
    void Reload() {
        KoroFramework::RootModule::DestroyInstance();
        NoticeTool::UnRegisterAll();
        Enter();
    }
    // Moves the camera over a map object so that a press reaches it.
    void LookAt(engine::GameObject& o) {
        engine::GameObject* camera = engine().Find("Main Camera");
        ASSERT_TRUE(camera);
        const engine::Vec3 at = o.transform().Position();
        camera->transform().SetPosition({at.x > 0 ? 2.2f : -2.2f, at.y, -10});
        StepFrames(2);
    }
    ::testing::AssertionResult Press(const engine::Ref<engine::Button>& button) {
        if (!button) return ::testing::AssertionFailure() << "no button";
        auto pressed = PressButton(button->gameObject().Path());
        StepFrames(2);
        return pressed;
    }
    // The text of the open message dialog, then closes it ("" when none is open).
    std::string TakeDialog() {
        StepSeconds(0.2);
        const std::string path = Path(FrameEnum::UI_WindowCommon);
        engine::GameObject* text = path.empty() ? nullptr : engine().Find(path + "/Panel/Message");
        auto* t = text ? text->GetComponent<engine::Text>() : nullptr;
        const std::string said = t ? t->text : std::string();
        KoroFrame::HideFrame(FrameEnum::UI_WindowCommon);
        StepFrames(2);
        return said;
    }
    static std::string Say(const std::string& key) { return LanguageModule::Instance().GetLanguage(key); }
};

// A gift as a player sends it: the king house's tap, the panel's send button, a pig chosen on the
// card, the start. It is under way 600 s, also while the game is closed; the letter then grants
// the return gifts once, raises the goodwill by one and lets the pig go.
TEST_F(KingPlayTest, AGiftSentFromTheKingHouseArrivesAfterTenMinutesAndItsLetterIsReadOnce) {
    Start(1);
    auto* house = House<KingHouse>("KingHouse");
    ASSERT_TRUE(house);
    EXPECT_FALSE(house->IsBuilt()) << "no king is known to a new player";
    KingModule::Instance().AddKing(kKing);
    EXPECT_EQ(house->level, 1);
    EXPECT_TRUE(SlotModule::Instance().HaveKey(house->buildingID));
    const int pig = AddPig();
    ItemsModule::Instance().AddItems(31, 40);

    LookAt(house->gameObject());
    ASSERT_TRUE(PressButton(Find("OtherHouses/KingHouse/Canvas/Tap")->Path()));
    StepFrames(2);
    auto* panel = Window<KingUI>(FrameEnum::UI_King);
    ASSERT_TRUE(panel);
    auto* slot = panel->kingBoxes[0]->GetComponent<KingSlot>();
    EXPECT_FALSE(panel->kingBoxes[1]->ActiveSelf()) << "one box per king";
    ASSERT_TRUE(Press(slot->sendGiftButton));
    auto* gift = Window<KingGiftGivingUI>(FrameEnum::UI_KingGiftGiving);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->itemID, 31);
    ASSERT_TRUE(Press(gift->startButton));
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSlot)) << "no pig, no gift";

    auto* card = gift->rolePanel->GetComponentInChildren<RolePanel>(true);
    ASSERT_TRUE(card && card->addButton);
    ASSERT_TRUE(PressButton(card->addButton->Path()));
    StepFrames(2);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_ShowRoles/Bg/Scroll/Content/RoleBox/Choose"));
    StepFrames(2);
    EXPECT_EQ(gift->workingRoleID, pig);
    ASSERT_TRUE(Press(gift->startButton));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_KingGiftGiving));
    ASSERT_TRUE(TimerModule::Instance().HaveKey(kSlot));
    EXPECT_EQ(TimerModule::Instance().GetNextTime(kSlot), 600);
    EXPECT_EQ(Count(31), 20);
    EXPECT_EQ(RoleModule::Instance().GetWokringRole(kSlot), std::vector<int>{pig});
    EXPECT_TRUE(slot->runningObjects[0]->ActiveSelf());

    // A second gift while one is under way takes nothing.
    KoroFrame::ShowFrame(FrameEnum::UI_KingGiftGiving, kSlot, kKing);
    StepFrames(2);
    Window<KingGiftGivingUI>(FrameEnum::UI_KingGiftGiving)->StartButton();
    EXPECT_EQ(Count(31), 20);
    KoroFrame::HideFrame(FrameEnum::UI_KingGiftGiving);
    StepFrames(2);
    EXPECT_EQ(RoleModule::Instance().GetWokringRole(kSlot), std::vector<int>{pig}) << "a sent pig stays";

    // A speed-up whose ad reports failure changes nothing.
    Record(NoticeEnum::FRAME_ADD);
    ASSERT_TRUE(Press(slot->adButton));
    auto offers = Windows(FrameEnum::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    const int left = TimerModule::Instance().GetNextTime(kSlot);
    engine::Arg<AdCallback>(offers[0], 2)(AdReason::KingTime, false);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(kSlot), left);
    KoroFrame::HideAllFrame();
    StepFrames(2);

    // The game is closed while the gift travels.
    engine::Clock::Advance(601);
    Reload();
    KoroFrame::ShowFrame(FrameEnum::UI_King);
    StepFrames(2);
    panel = Window<KingUI>(FrameEnum::UI_King);
    ASSERT_TRUE(panel);
    slot = panel->kingBoxes[0]->GetComponent<KingSlot>();
    ASSERT_TRUE(slot->completedObjects[0]->ActiveSelf());
    ASSERT_TRUE(Press(slot->harvestButton));
    auto* letter = Window<KingLetterUI>(FrameEnum::UI_KingLetter);
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->kingLetterText->text, Say("森林国王的第1封信：谢谢你的礼物！"));
    const int coins = Count(1), diamonds = Count(4);
    ASSERT_TRUE(Press(letter->getButton));
    EXPECT_EQ(Count(1), coins + 1000);
    EXPECT_EQ(Count(4), diamonds + 5);
    EXPECT_EQ(KingModule::Instance().GetKingGoodwill(kKing), 1);
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSlot));
    EXPECT_TRUE(RoleModule::Instance().GetWokringRole(kSlot).empty()) << "the pig is free again";
    letter->GetButton();
    EXPECT_EQ(Count(1), coins + 1000) << "a letter is read once";
    EXPECT_EQ(KingModule::Instance().GetKingGoodwill(kKing), 1);
    CloseRewards();
    ASSERT_TRUE(Press(letter->comfirmButton));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_KingLetter));
    EXPECT_EQ(TakeDialog(), "") << "no new visitors at goodwill 1";
    EXPECT_TRUE(slot->idleObjects[0]->ActiveSelf());
    EXPECT_EQ(KingModule::Instance().GetGiftRequire(kKing)->itemID, 61) << "the next gift is entry 1";
}

// A gift that cannot go starts nothing and takes nothing: no pig, a tired pig (the coffee offer),
// too few of the gift.
TEST_F(KingPlayTest, AGiftWithoutPigStaminaOrItemsStartsNothing) {
    Start(1);
    KingModule::Instance().AddKing(kKing);
    const int pig = AddPig();
    struct Case {
        bool withPig, tired;
        int items;
        const char* message;
    };
    for (const Case& c :
         {Case{false, false, 20, ""}, Case{true, true, 20, "精力不足"}, Case{true, false, 19, "资源不足"}}) {
        auto& roles = RoleModule::Instance();
        roles.AddPP(pig, roles.GetRole(pig)->pp_Max);
        if (c.tired) roles.AddPP(pig, -roles.GetRole(pig)->pp);
        if (Count(31) > 0) ItemsModule::Instance().ReduceItems(31, Count(31));
        ItemsModule::Instance().AddItems(31, c.items);
        if (c.withPig) roles.SetWorkingPlace(pig, kSlot, RoleState::giftGiving);
        KoroFrame::ShowFrame(FrameEnum::UI_KingGiftGiving, kSlot, kKing);
        StepFrames(2);
        auto* gift = Window<KingGiftGivingUI>(FrameEnum::UI_KingGiftGiving);
        ASSERT_TRUE(gift);
        ASSERT_TRUE(Press(gift->startButton));
        const std::string said = TakeDialog();
        EXPECT_EQ(said, *c.message ? Say(c.message) : std::string()) << c.message;
        EXPECT_FALSE(TimerModule::Instance().HaveKey(kSlot)) << c.message;
        EXPECT_EQ(Count(31), c.items) << c.message;
        KoroFrame::HideFrame(FrameEnum::UI_KingGiftGiving);
        StepFrames(2);
        EXPECT_TRUE(roles.GetWokringRole(kSlot).empty()) << "a pig chosen but not sent is let go";
    }
}

// The sixth letter of a king brings new visitors: the message on confirming, one more visitor
// kind, and no further gift for him.
TEST_F(KingPlayTest, TheSixthLetterTellsOfNewVisitorsAndEndsTheGifts) {
    Start(1);
    auto& kings = KingModule::Instance();
    kings.AddKing(kKing);
    for (int g = 0; g < 5; ++g)
        kings.PromoteGoodwill(kKing);
    EXPECT_EQ(kings.GetMaxGoodWillKingCount(), 0);
    TimerModule::Instance().AddTimer(kSlot, 402, engine::Clock::Now().AddSeconds(-700), 600, 1, false);
    KoroFrame::ShowFrame(FrameEnum::UI_KingLetter, kKing, kSlot);
    StepFrames(2);
    auto* letter = Window<KingLetterUI>(FrameEnum::UI_KingLetter);
    ASSERT_TRUE(letter);
    ASSERT_TRUE(Press(letter->getButton));
    EXPECT_EQ(kings.GetKingGoodwill(kKing), 6);
    EXPECT_EQ(kings.GetMaxGoodWillKingCount(), 1) << "the visitor centre places one more kind";
    CloseRewards();
    ASSERT_TRUE(Press(letter->comfirmButton));
    EXPECT_EQ(TakeDialog(), Say("解锁新游客"));
    KoroFrame::ShowFrame(FrameEnum::UI_King);
    StepFrames(2);
    auto* slot = Window<KingUI>(FrameEnum::UI_King)->kingBoxes[0]->GetComponent<KingSlot>();
    EXPECT_FALSE(slot->sendGiftButton->gameObject().ActiveSelf());
    EXPECT_TRUE(slot->maxGoodWillText->gameObject().ActiveSelf());
}

// The houses' looks: the fight house waits for the statuary, the king house shows the number of
// kings up to five, the farm and fish houses their first model before the statuary.
TEST_F(KingPlayTest, TheHousesFollowTheHomeLevelAndTheKings) {
    Start(0);
    auto* fight = House<FightHouse>("FightHouse");
    auto* king = House<KingHouse>("KingHouse");
    ASSERT_TRUE(fight && king);
    EXPECT_FALSE(fight->IsBuilt());
    EXPECT_FALSE(SlotModule::Instance().HaveKey(fight->buildingID));
    for (const char* name : {"FarmHouse", "FishHouse"}) {
        engine::GameObject* stage = Find(std::string("OtherHouses/") + name + "/Stage");
        ASSERT_TRUE(stage && stage->ChildCount() == 1) << name;
        EXPECT_TRUE(Find(std::string("OtherHouses/") + name + "/Stage/Model")) << name;
    }
    for (auto [kings, level] : {std::pair{1, 1}, std::pair{5, 5}, std::pair{7, 5}}) {
        while (static_cast<int>(KingModule::Instance().GetAllKing().size()) < kings)
            KingModule::Instance().AddKing(14001 +
                                           static_cast<int>(KingModule::Instance().GetAllKing().size()));
        EXPECT_EQ(king->level, level) << kings << " kings";
        EXPECT_EQ(king->stageParent->ChildCount(), 1);
    }
    const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
    SlotModule::Instance().AddSlot(statue, SlotSeri(statue, 2, SlotType::building));
    Reload();
    fight = House<FightHouse>("FightHouse");
    ASSERT_TRUE(fight);
    EXPECT_TRUE(fight->IsBuilt());
    EXPECT_EQ(fight->level, 2);
    EXPECT_EQ(SlotModule::Instance().GetSlotLevel(fight->buildingID), 1);
}

// The farm house's store grants 4 fertiliser after a watched ad (nothing after a failed one) and
// 10 for 5 diamonds; its one-key button, once unlocked, sends one harvest for two quick presses.
TEST_F(KingPlayTest, TheFarmHouseSellsFertiliserAndHarvestsOnceForTwoQuickPresses) {
    Start(1);
    auto* farm = House<OtherHouse>("FarmHouse");
    ASSERT_TRUE(farm);
    EXPECT_FALSE(farm->oneKeyHarvestButton->gameObject().ActiveSelf()) << "locked until two ads";
    Record(NoticeEnum::FRAME_ADD);
    LookAt(farm->gameObject());
    ASSERT_TRUE(Press(farm->idleButton));
    auto stores = Windows(FrameEnum::UI_FFStore);
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(engine::Arg<AdReason>(stores[0], 1), AdReason::Reward_Fert);
    EXPECT_EQ(engine::Arg<int>(stores[0], 4), 5);
    auto onAd = engine::Arg<AdCallback>(stores[0], 2);
    onAd(AdReason::Reward_Fert, false);
    EXPECT_EQ(Count(19006), 0) << "a failed ad grants nothing";
    onAd(AdReason::Reward_Fert, true);
    EXPECT_EQ(Count(19006), 4);
    CloseRewards();
    ItemsModule::Instance().AddItems(4, 5);
    auto* ui = Window<FFStoreUI>(FrameEnum::UI_FFStore);
    ASSERT_TRUE(ui);
    ASSERT_TRUE(Press(ui->diamondButton));
    EXPECT_EQ(Count(19006), 14);
    EXPECT_EQ(Count(4), 0);

    OneKeyHarvestModule::Instance().AddADCount(OneKeyHarvestModule::OneKeyType::farm);
    OneKeyHarvestModule::Instance().AddADCount(OneKeyHarvestModule::OneKeyType::farm);
    NoticeTool::Broadcast(NoticeEnum::UPDATEONEKEYBUTTONSTATE);
    ASSERT_TRUE(farm->oneKeyHarvestButton->gameObject().ActiveSelf());
    EXPECT_FALSE(House<OtherHouse>("FishHouse")->oneKeyHarvestButton->gameObject().ActiveSelf());
    KoroFrame::HideAllFrame();
    StepFrames(2);
    Record(NoticeEnum::ONEKEYHARVEST_FARM);
    ASSERT_TRUE(Press(farm->oneKeyHarvestButton));
    ASSERT_TRUE(Press(farm->oneKeyHarvestButton));
    EXPECT_EQ(Notices(NoticeEnum::ONEKEYHARVEST_FARM).size(), 1u);
    StepSeconds(0.6);
    ASSERT_TRUE(Press(farm->oneKeyHarvestButton));
    EXPECT_EQ(Notices(NoticeEnum::ONEKEYHARVEST_FARM).size(), 2u);

    Record(NoticeEnum::ONEKEYHARVEST_ZOO);
    auto* zoo = House<ZooHouse>("ZooHouse");
    ASSERT_TRUE(zoo);
    LookAt(zoo->gameObject());
    ASSERT_TRUE(Press(zoo->oneKeyHarvestButton));
    ASSERT_TRUE(Press(zoo->oneKeyHarvestButton));
    EXPECT_EQ(Notices(NoticeEnum::ONEKEYHARVEST_ZOO).size(), 1u);
}

// Offscreen screenshots of the home map with its four houses, the king panel with a king idle and
// one under way, the gift window with a pig and the letter; with SNOUT_SCREENSHOT_DIR set they
// are kept there.
TEST_F(KingPlayTest, TheHousesAndTheKingWindowsAreDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    Start(5);
    KingModule::Instance().AddKing(kKing);
    KingModule::Instance().AddKing(14002);
    OneKeyHarvestModule::Instance().count_farm = 2;
    NoticeTool::Broadcast(NoticeEnum::UPDATEONEKEYBUTTONSTATE);
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    auto shoot = [&](const std::string& name) {
        for (int i = 0; i < 30; ++i)
            window->Frame();
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
    };
    engine::GameObject* camera = engine().Find("Main Camera");
    ASSERT_TRUE(camera);
    // The camera over the houses at the right side, then over the fish house and the zoo's sign.
    camera->transform().SetPosition({2.2f, -4.2f, -10});
    shoot("home-houses-right");
    camera->transform().SetPosition({-2.2f, -5.0f, -10});
    shoot("home-houses-left");
    ItemsModule::Instance().AddItems(31, 25);
    const int pig = AddPig();
    TimerModule::Instance().AddTimer(382, 32, engine::Clock::Now().AddSeconds(-200), 600, 1, false);
    KoroFrame::ShowFrame(FrameEnum::UI_King);
    shoot("king-panel");
    RoleModule::Instance().SetWorkingPlace(pig, kSlot, RoleState::giftGiving);
    KoroFrame::ShowFrame(FrameEnum::UI_KingGiftGiving, kSlot, kKing);
    shoot("king-gift");
    KoroFrame::HideFrame(FrameEnum::UI_KingGiftGiving);
    KoroFrame::ShowFrame(FrameEnum::UI_KingLetter, kKing, kSlot);
    shoot("king-letter");
}

}  // namespace
}  // namespace startroad
