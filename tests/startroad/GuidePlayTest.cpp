#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/LogicTag.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "tables/LogicData.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/GuideDialogUI.h"
#include "ui/GuideHighlightMask.h"
#include "ui/KoroMaskManager.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroFramework::LogicModule;

// A new player who has seen the opening story, at the first steps of the guide in the home
// scene: the dark mask with its hole on the anchored control, the finger, the chief's words. The
// first step's anchor is the home scene's own (a tap on the chief's words); the second one is put
// on the tab bar's farm button here.
class GuidePlayTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "g1";

    void Enter() {
        KoroFramework::DataTools::SaveInt(std::string("OPEN") + kUser, 1);
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(2);
        ASSERT_TRUE(GameScenesManager::instance && GameScenesManager::instance->IsBuilt());
        // The statue stands (home level 1), so the tab bar lets the player go to the farm.
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        KoroGame::SlotModule::Instance().AddSlot(statue, SlotSeri(statue, 1, SlotType::building));
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
        StepFrames(2);
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* o = engine().Find(path);
        if (!o) throw engine::Error("no object " + path);
        return *o;
    }
    KoroFramework::KoroMaskManager& Presenter() {
        return *Object("Canvas/GuideMask/Presenter").GetComponent<KoroFramework::KoroMaskManager>();
    }
    KoroFramework::GuideHighlightMask& Mask() { return *Presenter().mask; }
    GuideDialogUI& Dialog() {
        return *Object("Canvas/GuideMessage/GuideDialogUI").GetComponent<GuideDialogUI>();
    }
    // The centre of an object's rectangle on the screen.
    static engine::Vec2 CentreOf(engine::GameObject& o) {
        const auto c = engine::RectTransform::Of(o).WorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Whether the step's activation has written its flags.
    static bool Done(int step) {
        const auto& row = *LogicData::GetData(step);
        for (std::size_t i = 0; i < row.ActiveNameArray.size(); ++i) {
            const int* held = LogicModule::Instance().logicdict.Find(row.ActiveNameArray[i]);
            if (!held || *held != row.ActiceValueArray.at(i).Value()) return false;
        }
        return true;
    }
    static std::string Words(int step) {
        return KoroGame::LanguageModule::Instance().GetLanguage(LogicData::GetData(step)->Message);
    }
    std::string FarmButton() {
        return Frames().GetFrames(FrameEnum::BaseTab).back()->gameObject().Path() +
               "/All/Buttons/SceneButton4";
    }
};

TEST_F(GuidePlayTest, TheFirstTwoStepsShowTheHoleTheFingerAndTheWordsAndATapInTheHoleDoesWhatTheControlDoes) {
    auto window = OffscreenWindow();
    Enter();

    // Step 1: the chief's welcome, the hole over his words, no finger.
    ASSERT_TRUE(Object("Canvas/GuideMask").ActiveSelf()) << "the maps are built inside the tutorial";
    EXPECT_EQ(Presenter().logicID, 1);
    EXPECT_TRUE(Mask().gameObject().ActiveSelf());
    EXPECT_FALSE(Presenter().fingerobj);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MaskAll));
    ASSERT_TRUE(Dialog().guideDialog->ActiveSelf());
    EXPECT_EQ(Dialog().guideText->text, Words(1));
    engine::GameObject& welcome = Object("Canvas/GuideMask/Presenter/Welcome");
    const engine::Vec2 hole = CentreOf(welcome);
    Shoot(*window, "guide_step1_welcome");
    EXPECT_EQ(Mask().size, engine::RectTransform::Of(welcome).Size())
        << "the light rectangle has eased onto it";

    // A tap outside the hole reaches nothing.
    Ui().Tap({hole.x, hole.y + 600});
    StepFrames(3);
    EXPECT_FALSE(Done(1));

    // The second step's anchor on the farm button, where the guide's data could point it.
    auto& anchor = Object(FarmButton()).AddComponent<KoroFramework::LogicTag>();
    anchor.LogicID = 2;
    anchor.Check();
    Ui().Tap(hole);
    StepFrames(3);
    EXPECT_TRUE(Done(1));
    EXPECT_FALSE(Done(2));

    // Step 2, on the farm button of the tab bar.
    engine::GameObject& farm = Object(FarmButton());
    EXPECT_EQ(Presenter().logicID, 2);
    const bool finger = !LogicData::GetData(2)->Prefab.empty();
    ASSERT_EQ(static_cast<bool>(Presenter().fingerobj), finger);
    if (finger) {
        EXPECT_FALSE(Presenter().fingerobj->ActiveSelf()) << "shown 0.8 s later";
    }
    EXPECT_EQ(Dialog().guideText->text, Words(2));
    StepSeconds(1);
    if (finger) {
        EXPECT_TRUE(Presenter().fingerobj->ActiveSelf());
    }
    const engine::Vec2 button = CentreOf(farm);
    const engine::Vec3 touch = Mask().touchRect->transform().Position();
    EXPECT_NEAR(touch.x, button.x, 0.01);
    EXPECT_NEAR(touch.y, button.y, 0.01) << "the hole is over the button's centre";
    Shoot(*window, "guide_step2_farm_button");
    EXPECT_FALSE(PressButton(FarmButton())) << "the mask covers the button";

    Ui().Tap(button);
    StepFrames(3);
    EXPECT_TRUE(Done(2));
    StepSeconds(2);
    EXPECT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::planting)
        << "the farm button did what a tap does";
    Shoot(*window, "guide_step3_farm");
}

// Inside the tutorial the map builder shows the guide's mask just before it lets the loading
// screen go; for that last second the loading screen is drawn over the mask and the chief's words.
TEST_F(GuidePlayTest, TheLoadingScreenCoversTheGuideUntilItGoes) {
    auto window = OffscreenWindow();
    KoroFramework::DataTools::SaveInt(std::string("OPEN") + kUser, 1);
    LoadHome();
    NoticeLog notices({NoticeEnum::CLOSELOADINGUI});
    Login(kUser);
    for (int i = 0; i < 60 * 20 && notices.Count(NoticeEnum::CLOSELOADINGUI) == 0; ++i)
        StepFrames(1);
    ASSERT_EQ(notices.Count(NoticeEnum::CLOSELOADINGUI), 1);
    StepFrames(2);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Loading));
    ASSERT_TRUE(Object("Canvas/GuideMask").ActiveSelf()) << "the mask is already up";

    const std::string loading = Frames().GetFrames(FrameEnum::UI_Loading).back()->gameObject().Path();
    int firstLoading = -1, lastGuide = -1;
    const auto drawn = engine::Canvas::CollectElements();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::string path = drawn[i].graphic->gameObject().Path();
        if (path.starts_with(loading) && firstLoading < 0) firstLoading = static_cast<int>(i);
        if (path.starts_with("Canvas/Guide")) lastGuide = static_cast<int>(i);
    }
    ASSERT_GE(firstLoading, 0);
    ASSERT_GE(lastGuide, 0) << "the mask is drawn";
    EXPECT_GT(firstLoading, lastGuide) << "the guide shows through the loading screen";
    Shoot(*window, "guide_under_loading", 2);

    StepSeconds(1.5);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Loading));
    EXPECT_TRUE(Object("Canvas/GuideMask").ActiveSelf()) << "the mask is up when the loading screen goes";
    Shoot(*window, "guide_after_loading", 2);
}

TEST_F(GuidePlayTest, TheEndingWindowShowsItsPictureAndClosesWithItsButton) {
    auto window = OffscreenWindow();
    SeedFinishedGuide("e1");
    LoadHome();
    Login("e1");
    ASSERT_TRUE(RunUntilTicking());
    StepSeconds(2);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Ending);
    StepSeconds(0.5);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_Ending));
    Shoot(*window, "guide_ending");
    const std::string path = Frames().GetFrames(FrameEnum::UI_Ending).back()->gameObject().Path();
    ASSERT_TRUE(PressButton(path + "/Panel/CloseButton"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Ending));
}

}  // namespace
}  // namespace startroad
