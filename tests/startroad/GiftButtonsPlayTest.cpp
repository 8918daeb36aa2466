#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Text.h"
#include "framework/GameSettings.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "framework/TextManager.h"
#include "state/AdReason.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/ResourcesGiftModule.h"
#include "state/TimerModule.h"
#include "tables/TimerIdData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/DayGiftButton.h"
#include "ui/DiamondGift.h"
#include "ui/ResourceGift.h"
#include "ui/UTPRUI.h"

namespace startroad {
namespace {

using namespace KoroGame;
using KoroFramework::NoticeTool;

// The top bar's free gifts and the text windows, played through their buttons on the shipped
// home map of a player past the guide.
class GiftButtonsPlayTest : public StartRoadTest {
  protected:
    // The open top bar's path with a trailing slash.
    std::string BarPath() {
        auto open = Frames().GetFrames(FrameEnum::TopFence);
        return open.empty() ? std::string() : open.back()->gameObject().Path() + "/";
    }
    engine::GameObject* Bar(const std::string& path) { return engine().Find(BarPath() + path); }
    template <typename T>
    T* Part(const std::string& path) {
        engine::GameObject* o = Bar(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Bar(path);
        return o && o->ActiveInHierarchy();
    }
    std::string CountText(const std::string& path) {
        engine::GameObject* o = Bar(path + "/Count/Text");
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    // Taps the gift; the ad offer it asks for, with its six arguments checked.
    AdCallback TapGift(const std::string& path) {
        Record(NoticeEnum::FRAME_ADD);
        const std::size_t before = Windows(FrameEnum::UI_ADCommon).size();
        EXPECT_TRUE(PressButton(BarPath() + path));
        StepFrames(2);
        auto offers = Windows(FrameEnum::UI_ADCommon);
        if (offers.size() != before + 1) {
            ADD_FAILURE() << path << ": no ad offer";
            return nullptr;
        }
        const engine::Args& offer = offers.back();
        EXPECT_EQ(engine::Arg<AdReason>(offer, 1), AdReason::ResourceGift);
        EXPECT_FALSE(engine::Arg<std::function<void()>>(offer, 3)) << "no diamond alternative";
        EXPECT_FALSE(engine::Arg<bool>(offer, 4));
        EXPECT_EQ(engine::Arg<int>(offer, 5), 0);
        EXPECT_TRUE(IsOpen(FrameEnum::UI_ADCommon));
        return engine::Arg<AdCallback>(offer, 2);
    }
    void CloseWindows() {
        KoroFrame::HideFrame(FrameEnum::UI_ADCommon);
        KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
        StepFrames(2);
    }
    static int Count(int id) { return MyTool::GetItemCount(id); }
};

// The diamond gift: "+amount" as it will be granted; an ad that was not watched grants nothing
// and the gift stays offered; a watched one grants once, hides the gift and starts its cooldown;
// a second result while the cooldown runs pays nothing. The gift is back when the cooldown ends.
TEST_F(GiftButtonsPlayTest, TheDiamondGiftPaysOncePerWatchedAdAndComesBackAfterItsCooldown) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    const std::string gift = "HomePart/DiamondGift";
    ASSERT_TRUE(Shown(gift)) << ErrorText();
    const int amount = DiamondGift::GiftCount();
    ASSERT_GT(amount, 0);
    EXPECT_EQ(CountText(gift), "+" + std::to_string(amount));
    Shoot(*window, "gifts-top-bar", 30);

    AdCallback onAd = TapGift(gift);
    ASSERT_TRUE(onAd);
    Shoot(*window, "gifts-ad-offer", 30);
    const int diamonds = Count(4);
    onAd(AdReason::ResourceGift, false);
    StepFrames(2);
    EXPECT_EQ(Count(4), diamonds) << "an ad that was not watched earns nothing";
    EXPECT_TRUE(Shown(gift));

    onAd(AdReason::ResourceGift, true);
    StepFrames(2);
    EXPECT_EQ(Count(4), diamonds + amount);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_RewardBag)) << "the grant is shown";
    EXPECT_FALSE(Shown(gift)) << "the cooldown runs";
    const int key = TimerIdData::GetData(TimerIdData::TimerEnum::DiamondGift)->Id.Value();
    const int cooldown = TimerIdData::GetData(TimerIdData::TimerEnum::DiamondGift)->Time.Value();
    EXPECT_EQ(TimerModule::Instance().GetNextTime(key), cooldown);
    onAd(AdReason::ResourceGift, true);
    EXPECT_EQ(Count(4), diamonds + amount) << "a second result pays nothing";
    CloseWindows();

    engine::Clock::Advance(cooldown);
    StepSeconds(1.5);
    EXPECT_TRUE(Shown(gift)) << "the cooldown is over";
}

// A resource gift is offered while the stock is below its threshold: the amount shown is the one
// granted, the level rises with the claim, and the gift hides for its cooldown.
TEST_F(GiftButtonsPlayTest, AResourceGiftGrantsTheShownAmountAndRaisesItsLevel) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    auto& gifts = ResourcesGiftModule::Instance();
    struct Case {
        const char* path;
        int resource;
    };
    for (const Case& c :
         {Case{"HomePart/CoinGift", 1}, Case{"HomePart/WoodGift", 2}, Case{"HomePart/StoneGift", 3}}) {
        auto* part = Part<ResourceGift>(c.path);
        ASSERT_TRUE(part) << c.path;
        EXPECT_EQ(part->resouceID, c.resource);
        ItemsModule::Instance().ReduceItems(c.resource, Count(c.resource));
        NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
        StepFrames(2);
        ASSERT_TRUE(Shown(c.path)) << c.path << ErrorText();
        const int amount = gifts.GetResourceGiftCount(c.resource);
        EXPECT_EQ(CountText(c.path), "+" + std::to_string(amount)) << c.path;
        if (c.resource == 1) Shoot(*window, "gifts-resources", 30);

        AdCallback onAd = TapGift(c.path);
        ASSERT_TRUE(onAd) << c.path;
        onAd(AdReason::ResourceGift, false);
        EXPECT_EQ(Count(c.resource), 0) << c.path;
        onAd(AdReason::ResourceGift, true);
        StepFrames(2);
        EXPECT_EQ(Count(c.resource), amount) << c.path;
        EXPECT_FALSE(Shown(c.path)) << c.path;
        onAd(AdReason::ResourceGift, true);
        EXPECT_EQ(Count(c.resource), amount) << c.path << ": a second result pays nothing";
        CloseWindows();

        // After the cooldown the gift is back with the next level's amount.
        engine::Clock::Advance(TimerIdData::GetData(TimerIdData::TimerEnum::ResourcesGift)->Time.Value());
        ItemsModule::Instance().ReduceItems(c.resource, Count(c.resource));
        NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
        StepFrames(2);
        ASSERT_TRUE(Shown(c.path)) << c.path;
        EXPECT_EQ(CountText(c.path), "+" + std::to_string(gifts.GetResourceGiftCount(c.resource))) << c.path;
        ASSERT_TRUE(gifts.dic.Find(c.resource)) << c.path;
        EXPECT_EQ(*gifts.dic.Find(c.resource), 1) << c.path << ": one level up";
    }
}

// The day gift counts down the first 900 s of today's play time; at 900 s it shows 00:00:00,
// from then on it stays there and asks for the day reward every second. A tap opens the daily
// ad gift; on the adventure map the button is hidden.
TEST_F(GiftButtonsPlayTest, TheDayGiftCountsDownTodaysPlayTimeAndOpensTheDailyAdGift) {
    StartPlayingAtHomeLevel5();
    auto* day = Part<DayGiftButton>("DayGift");
    ASSERT_TRUE(day);
    ASSERT_TRUE(Shown("DayGift"));
    Record(NoticeEnum::CHECKDAYREWARD);
    struct Case {
        int played;
        const char* shown;
        std::size_t asks;  // CHECKDAYREWARD heard so far
    };
    for (const Case& c : {Case{0, "00:15:00", 0}, Case{899, "00:00:01", 0}, Case{900, "00:00:00", 0},
                          Case{901, "00:00:00", 1}, Case{1500, "00:00:00", 2}}) {
        PlayTimeModule::Instance().todayTimeSecond = c.played;
        day->Tick();
        EXPECT_EQ(day->timeText->text, c.shown) << c.played;
        EXPECT_EQ(Notices(NoticeEnum::CHECKDAYREWARD).size(), c.asks) << c.played;
    }
    Record(NoticeEnum::FRAME_ADD);
    ASSERT_TRUE(PressButton(BarPath() + "DayGift"));
    StepFrames(2);
    auto asked = Windows(FrameEnum::UI_ADGift);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(engine::Arg<int>(asked[0], 1), 1);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_ADGift));
}

// The settings window opens the user terms and the privacy policy; the developer panel opens the
// test window, which reports its opening.
TEST_F(GiftButtonsPlayTest, TheSettingsOpenTheTermsAndThePolicyAndTheDeveloperPanelTheTestWindow) {
    auto window = OffscreenWindow();
    SetDeveloperInputs(true);
    StartPlayingAtHomeLevel5();
    KoroFrame::ShowFrame(FrameEnum::UI_Setting);
    StepFrames(2);
    Shoot(*window, "settings-with-terms", 30);
    auto settings = Frames().GetFrames(FrameEnum::UI_Setting);
    ASSERT_EQ(settings.size(), 1u);
    const std::string setting = settings[0]->gameObject().Path() + "/Panel/";
    const TextManager* texts = TextManager::Instance();
    ASSERT_TRUE(texts);
    for (bool terms : {true, false}) {
        ASSERT_TRUE(PressButton(setting + (terms ? "UtButton" : "PrButton"))) << ErrorText();
        StepFrames(2);
        auto open = Frames().GetFrames(FrameEnum::UI_UTPR);
        ASSERT_EQ(open.size(), 1u);
        auto* text = dynamic_cast<UTPRUI*>(open[0]);
        ASSERT_TRUE(text && text->utprText);
        EXPECT_EQ(text->isUt, terms);
        const std::string expected = terms ? texts->GetUTText() : texts->GetPRText();
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(text->utprText->text, expected);
        Shoot(*window, terms ? "terms" : "privacy", 30);
        ASSERT_TRUE(PressButton(open[0]->gameObject().Path() + "/Panel/CloseButton"));
        StepFrames(30);
        EXPECT_FALSE(IsOpen(FrameEnum::UI_UTPR));
    }
    KoroFrame::HideFrame(FrameEnum::UI_Setting);
    KoroFrame::ShowFrame(FrameEnum::UI_GM);
    StepFrames(30);
    Logs().Clear();
    auto gm = Frames().GetFrames(FrameEnum::UI_GM);
    ASSERT_EQ(gm.size(), 1u) << ErrorText();
    Shoot(*window, "developer-panel", 30);
    ASSERT_TRUE(PressButton(gm[0]->gameObject().Path() + "/Panel/TestWindow"));
    StepFrames(60);
    EXPECT_TRUE(IsOpen(FrameEnum::TestFrame));
    EXPECT_TRUE(Logs().Contains("初始化"));
}

}  // namespace
}  // namespace startroad
