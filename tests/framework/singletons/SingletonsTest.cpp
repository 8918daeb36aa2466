/*
 * Puts the framework's scene components on real game objects and checks what they do on waking, on
 * notices and when their object goes. A component made with Make wakes at once, so its instance
 * can be checked directly, while work left to the first frame, and the destruction of objects,
 * shows only after StepFrames(1). Modes are driven by NoticeTool::Broadcast, and results are read
 * from public fields, the log and the active state of objects. Settings, screen size and asset
 * files have to be in place before the step that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Screen.h"
#include "framework/GameSettings.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"
#include "framework/Scenes.h"
#include "framework/TabletDetector.h"
#include "framework/TextManager.h"
#include "services/AdMobManager.h"
#include "services/GameAdModule.h"
#include "services/VersionManager.h"
#include "tables/FrameData.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using KoroFramework::NoticeTool;

class SingletonTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below use the engine and the data directory
        // of the test.
        GameTest::SetUp();
        // The template test names components by their type text, which needs them registered.
        RegisterFrameworkComponents();
        // WriteAsset writes to this same folder, and the two have to stay in step or the engine
        // would not find the files.
        engine().SetAssetRoot(DataDir() / "assets");
    }
    void WriteAsset(const std::string& path, const std::string& text) {
        auto file = DataDir() / "assets" / path;
        // An ofstream does not create missing folders. The unnamed stream below closes at the end
        // of its statement, so the file is complete when the helper returns.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Compares the whole text, not a part of it, so an entry that only contains the text is not
    // counted.
    int ErrorCount(const std::string& text) {
        int n = 0;
        for (auto& e : Logs().Entries())
            n += e.level == engine::LogLevel::Error && e.text == text;
        return n;
    }
    int InfoCount(const std::string& text) {
        int n = 0;
        for (auto& e : Logs().Entries())
            n += e.level == engine::LogLevel::Info && e.text == text;
        return n;
    }
    // The new object keeps the component, so the reference is good only as long as that object
    // lives.
    template <typename T>
    static T& Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(SingletonTest, ASecondInstanceIsReportedSwitchedOffAndItsObjectDestroyed) {
    GameStateManager& first = Make<GameStateManager>("First");
    GameStateManager& second = Make<GameStateManager>("Second");
    // The Ref turns false once the object is destroyed, which the plain reference to the second
    // manager cannot tell.
    Ref<GameObject> duplicate(&second.gameObject());
    GameObject::Create("Texts")->AddComponent<TextManager>();  // another class has its own instance

    EXPECT_EQ(ErrorCount("重复单例!"), 1);
    EXPECT_EQ(GameStateManager::Instance(), &first);
    EXPECT_TRUE(first.IsInstance());
    EXPECT_FALSE(second.IsActiveAndEnabled());
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::TOBUILDBUILDING), 1) << "the duplicate never listens";
    ASSERT_TRUE(TextManager::Instance());
    // The duplicate is switched off at once but destroyed only with the frame, so the second
    // manager must not be touched after this step.
    StepFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(GameStateManager::Instance(), &first);
}

TEST_F(SingletonTest, AnInstanceWhoseObjectIsGoneCountsAsNoneAndIsReplacedQuietly) {
    GameObject::Destroy(&Make<GameStateManager>("Old").gameObject());
    // Destroy takes effect with the frame; until then the old manager could still count as the
    // instance.
    StepFrames(1);
    EXPECT_EQ(GameStateManager::Instance(), nullptr);
    GameStateManager& fresh = Make<GameStateManager>("New");
    EXPECT_EQ(GameStateManager::Instance(), &fresh);
    // No error may appear, which separates a replacement from the duplicate case of the test
    // above.
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(SingletonTest, EveryNoticeSetsItsModeWhateverTheModeWas) {
    GameStateManager& manager = Make<GameStateManager>("GameStateManager");
    // Set to another mode before the first frame, so the check below shows that starting resets
    // it.
    manager.gameState = GameState::MoveBuildingState;
    StepFrames(1);
    EXPECT_EQ(manager.gameState, GameState::NormalState) << "the mode starts normal";

    // The rows run in order on one manager, each starting from the mode the row before left.
    // EXITMOVEBUILDING, for one, arrives while the mode is BuildBuildingState and still gives
    // NormalState.
    const std::pair<NoticeEnum, GameState> steps[] = {
        {NoticeEnum::TOBUILDBUILDING, GameState::BuildBuildingState},
        {NoticeEnum::EXITMOVEBUILDING, GameState::NormalState},  // leaving another mode ends this one too
        {NoticeEnum::TOMOVEBUILDING, GameState::MoveBuildingState},
        {NoticeEnum::TODECORATION, GameState::ToDecorationState},  // straight from moving
        {NoticeEnum::EXITDECORATION, GameState::NormalState},
        {NoticeEnum::TOREMOVEDECORATION, GameState::ToRemoveDecorationState},
        {NoticeEnum::EXITREMOVEDECORATION, GameState::NormalState},
        {NoticeEnum::TOBUILDBUILDING, GameState::BuildBuildingState},
        {NoticeEnum::EXITBUILDBUILDING, GameState::NormalState},
        {NoticeEnum::CHANGEDECORATION, GameState::NormalState},  // not one of its notices
    };
    for (auto [notice, state] : steps) {
        NoticeTool::Broadcast(notice);
        EXPECT_EQ(manager.gameState, state) << NoticeName(notice);
    }

    // The table ends in NormalState, so a manager that still listened would show
    // BuildBuildingState after the broadcast.
    manager.gameObject().SetActive(false);
    NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING);
    EXPECT_EQ(manager.gameState, GameState::NormalState) << "an inactive manager does not listen";
}

// Kept outside the test because RecordClose is a plain function and cannot capture anything. The
// test clears it first, so a repeated run starts empty.
std::vector<FrameData::FrameEnum> g_closed;
void RecordClose(NoticeEnum, engine::Args& args) {
    // The first argument of the notice names the window to close.
    g_closed.push_back(engine::Arg<FrameData::FrameEnum>(args, 0));
}

TEST_F(SingletonTest, LeavingTheBuildModeClosesTheCancelBuildWindowEvenWhenAlreadyNormal) {
    g_closed.clear();
    NoticeTool::RegisterNotice(NoticeEnum::FRAME_DEL, &RecordClose);
    Make<GameStateManager>("GameStateManager");
    StepFrames(1);
    NoticeTool::Broadcast(NoticeEnum::EXITBUILDBUILDING);
    NoticeTool::Broadcast(NoticeEnum::TOBUILDBUILDING);
    NoticeTool::Broadcast(NoticeEnum::EXITBUILDBUILDING);
    NoticeTool::Broadcast(NoticeEnum::EXITMOVEBUILDING);
    // Four broadcasts give two closings: one from leaving the build mode while already normal, one
    // from leaving it after entering. Entering it and leaving the move mode close nothing.
    EXPECT_EQ(g_closed, (std::vector<FrameData::FrameEnum>{FrameData::FrameEnum::UI_CancelBuild,
                                                           FrameData::FrameEnum::UI_CancelBuild}));
}

// One row gives a value of the flavour setting and everything expected to follow from it.
struct Flavour {
    const char* setting;
    Version version;
    bool overseaShown;
    int admobStarts;
    int domesticStarts;  // the module's creation starts it once, the manager once more
};

// GoogleTest finds this through the namespace of Flavour and prints the setting's name in place of
// raw bytes.
void PrintTo(const Flavour& f, std::ostream* out) {
    *out << f.setting;
}

class VersionManagerTest : public SingletonTest, public ::testing::WithParamInterface<Flavour> {};

TEST_P(VersionManagerTest, ShowsTheOverseasObjectAndStartsTheAdsOfTheFlavour) {
    const Flavour& f = GetParam();
    // The flavour is set before the manager is made, because the manager knows its version as soon
    // as it wakes.
    GameSettings::Current().Set("flavour", f.setting);
    // The deployment's ad slots (without them each waterfall level logs an empty slot id).
    GameSettings::Current().Set("secrets",
                                {{"ad_level_slot_ids", std::vector<std::string>(10, "900000001")}});
    AdMobManager& admob = Make<AdMobManager>("AdMobManager");
    Ref<GameObject> oversea = GameObject::Create("OverSea");
    // The object starts in the opposite state, so the check cannot pass unless the manager
    // switches it.
    oversea->SetActive(!f.overseaShown);
    VersionManager& manager = Make<VersionManager>("VersionManager");
    // Assigned after waking but before the first frame, which is when the manager uses it.
    manager.overSeaObj = oversea;
    EXPECT_EQ(manager.currentVersion, f.version) << "known from waking on";
    StepFrames(1);

    EXPECT_EQ(oversea->ActiveSelf(), f.overseaShown);
    EXPECT_EQ(admob.InitCount(), f.admobStarts);
    // One line is logged before the SDK call and one after it. Equal counts show that each start
    // that began also came back.
    EXPECT_EQ(InfoCount("[AdTrace-1] 即将调用 SDKMap.Ad.InitSDK()"), f.domesticStarts);
    EXPECT_EQ(InfoCount("[AdTrace-1] SDKMap.Ad.InitSDK() 调用完成"), f.domesticStarts);
    EXPECT_EQ(ErrorText(), "");
}

// For taptap the object stays hidden, AdMob is not started and the domestic ads start twice. For
// overseas it is shown, AdMob starts once and the domestic ads not at all.
INSTANTIATE_TEST_SUITE_P(Flavours, VersionManagerTest,
                         ::testing::Values(Flavour{"taptap", Version::taptap, false, 0, 2},
                                           Flavour{"overseas", Version::overseas, true, 1, 0}));

TEST_F(SingletonTest, TheOverseasBuildWithoutAnAdManagerSaysSo) {
    // No AdMobManager is made and no flavour is set, so the test also relies on the initial
    // settings naming the overseas flavour.
    Make<VersionManager>("VersionManager");
    StepFrames(1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "the scene has no AdMobManager"));
}

TEST_F(SingletonTest, TheTextManagerGivesTheTextsOfItsAssets) {
    // Text with several bytes to a character and a line break has to come back unchanged.
    WriteAsset("texts/ut.txt", "用户协议\nline 2");
    WriteAsset("texts/pr.txt", "隐私政策");
    TextManager& texts = Make<TextManager>("TextManager");
    texts.utText = "texts/ut.txt";
    texts.prText = "texts/pr.txt";
    EXPECT_EQ(texts.GetUTText(), "用户协议\nline 2");
    EXPECT_EQ(texts.GetPRText(), "隐私政策");
    // The path is looked up at each call, so a new one counts at once. A missing file and an empty
    // path both give empty text and do not throw.
    texts.prText = "texts/none.txt";
    EXPECT_EQ(texts.GetPRText(), "");
    texts.prText = "";
    EXPECT_EQ(texts.GetPRText(), "");
}

struct ScreenCase {
    engine::Vec2 screen;
    bool tablet;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.screen.x << " x " << c.screen.y;
}

class TabletDetectorTest : public SingletonTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TabletDetectorTest, TellsTabletsByAspectAndLongerSide) {
    // The size is set before the detector is made, and IsTablet() without an argument judges by
    // this screen.
    engine::Screen::SetSize(GetParam().screen);
    TabletDetector& detector = Make<TabletDetector>("Canvas");
    EXPECT_EQ(detector.IsTablet(), GetParam().tablet);
    // The static form finds the detector through its object and has to agree with the member.
    EXPECT_EQ(TabletDetector::TabletTestOf(detector.gameObject()), std::optional<bool>(GetParam().tablet));
}

// Both limits have to hold: 1024 x 768 has a fitting aspect of 1.33 but is too short, while 1801 x
// 1000 is long enough but its 1.801 is just past 1.8. A screen of 0 x 0 has no aspect and is no
// tablet.
INSTANTIATE_TEST_SUITE_P(Screens, TabletDetectorTest,
                         ::testing::Values(ScreenCase{{2048, 1536}, true},   // 1.33
                                           ScreenCase{{1536, 2048}, true},   // either orientation
                                           ScreenCase{{2400, 1080}, false},  // 2.22
                                           ScreenCase{{1024, 768}, false},   // longer side below 1200
                                           ScreenCase{{1200, 900}, true},    // the limits are inclusive
                                           ScreenCase{{1800, 1000}, true},   // 1.8
                                           ScreenCase{{1801, 1000}, false}, ScreenCase{{0, 0}, false}));

TEST_F(SingletonTest, TheTabletLimitsAreTheDetectorsOwn) {
    TabletDetector& detector = Make<TabletDetector>("Canvas");
    // The aspect of 2048 x 1536 still fits, so the refusal comes from the longer side: 2048 is
    // below 3000.
    detector.tabletMinWidth = 3000;
    EXPECT_FALSE(detector.IsTablet({2048, 1536}));
    detector.tabletMinWidth = 1000;
    // 2400 / 1080 is about 2.22, refused with the usual limit of 1.8 but within 2.3.
    detector.tabletMaxAspect = 2.3f;
    EXPECT_TRUE(detector.IsTablet({2400, 1080}));
    // An object without a detector gives no answer at all, which is not the same as the answer
    // false.
    Ref<GameObject> plain = GameObject::Create("Plain");
    EXPECT_EQ(TabletDetector::TabletTestOf(*plain), std::nullopt);
}

TEST_F(SingletonTest, TheSceneObjectsReadTheirFieldsFromATemplate) {
    WriteAsset("texts/ut.txt", "terms");
    // The references name children listed after the components that use them. The file
    // texts/pr.txt is not written, as only its path is checked.
    WriteAsset("templates/test/managers.json", R"({"objects": [{"name": "Managers",
        "components": [
          {"type": "GameStateManager"},
          {"type": "VersionManager", "overSeaObj": {"ref": "OverSea"}},
          {"type": "TextManager", "utText": "texts/ut.txt", "prText": "texts/pr.txt"},
          {"type": "TabletDetector", "tabletMinWidth": 1000, "tabletMinAspect": 1.2, "tabletMaxAspect": 2.5},
          {"type": "Scenes", "top": {"ref": "Top"}, "down": {"ref": "Down"}},
          {"type": "AdMobManager"}],
        "children": [{"name": "OverSea"}, {"name": "Top"}, {"name": "Down"}]}]})");
    Ref<GameObject> managers = engine::Templates::InstantiateOrThrow("test/managers");
    ASSERT_TRUE(managers);
    // Asserted before the pointers are used below; it also shows that components from a template
    // become the instances, just as those from Make do.
    ASSERT_TRUE(VersionManager::Instance() && TextManager::Instance() && GameStateManager::Instance() &&
                AdMobManager::Instance());
    EXPECT_EQ(VersionManager::Instance()->overSeaObj->Name(), "OverSea");
    EXPECT_EQ(TextManager::Instance()->GetUTText(), "terms");
    EXPECT_EQ(TextManager::Instance()->prText, "texts/pr.txt");
    auto* detector = managers->GetComponent<TabletDetector>();
    // The template's values differ from the limits of 1200 and 1.8 seen in the screen cases, so a
    // field left at its default would fail.
    EXPECT_EQ(detector->tabletMinWidth, 1000);
    EXPECT_FLOAT_EQ(detector->tabletMinAspect, 1.2f);
    EXPECT_FLOAT_EQ(detector->tabletMaxAspect, 2.5f);
    auto* scenes = managers->GetComponent<Scenes>();
    EXPECT_EQ(scenes->top->Name(), "Top");
    EXPECT_EQ(scenes->down->Name(), "Down");

    // A template path that leaves the asset root is refused.
    WriteAsset(
        "templates/test/bad_text.json",
        R"({"objects": [{"name": "T", "components": [{"type": "TextManager", "utText": "../secret"}]}]})");
    // One bad path in one field fails the whole template; the object is not made with an empty
    // text instead.
    EXPECT_THROW(engine::Templates::InstantiateOrThrow("test/bad_text"), engine::Error);
}

}  // namespace
