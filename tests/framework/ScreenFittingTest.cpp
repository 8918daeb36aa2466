/*
 * Checks the match value a canvas scaler gets for a screen, the way an on-screen stick follows one
 * touch, and the presence of the fitting components in the JSON scenes and templates on disk. The
 * canvas tests set the screen size, build the canvas and then step a frame, because one value is
 * set while the components are added and another at start. The stick tests call the pointer
 * handlers directly and read the result from transforms, active flags and a list that a notice
 * listener fills. The last test builds no objects: it walks the asset files as plain JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "framework/KoroCanvusSettings.h"
#include "framework/Korodynamicstick.h"
#include "framework/NoticeTool.h"
#include "framework/TabletDetector.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Vec2;
using KoroFramework::KoroCanvusSettings;
using KoroFramework::Korodynamicstick;

namespace {

// The log line is compared as well as the number, so that a match of 0 that was there before the
// decision does not pass for a decided 0.
struct Fit {
    Vec2 screen;
    float match;  // after start: 1 fits the height (tablets), 0 the width
    const char* log;
};

class CanvasFitTest : public snout::test::EngineTest, public ::testing::WithParamInterface<Fit> {
  protected:
    // A canvas with its scaler (reference 1080 x 1920), the tablet detector and the settings, as
    // the UI templates make it.
    KoroCanvusSettings& MakeCanvas(bool with_detector = true) {
        // This handle goes out of scope on return while the tests go on using scaler_, detector_
        // and the returned settings, so the object has to live on without it.
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        scaler_ = &canvas->AddComponent<engine::CanvasScaler>();
        scaler_->reference_resolution = {1080, 1920};
        // Null without a detector, so detector_ must not be used after MakeCanvas(false).
        detector_ = with_detector ? &canvas->AddComponent<TabletDetector>() : nullptr;
        return canvas->AddComponent<KoroCanvusSettings>();
    }
    // Both pointers follow the latest MakeCanvas call; an earlier canvas of the same test can no
    // longer be reached through them.
    engine::CanvasScaler* scaler_ = nullptr;
    TabletDetector* detector_ = nullptr;
};

TEST_P(CanvasFitTest, TabletsMatchTheHeightAndPhonesTheWidth) {
    // Set before the canvas is made, because adding the settings already reads the screen.
    engine::Screen::SetSize(GetParam().screen);
    MakeCanvas();
    StepFrames(1);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), GetParam().match);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, GetParam().log));
}

// The first and last rows share the shape 2048 / 1536 = 1024 / 768 = 1.33 but differ in result, so
// the shape alone does not decide. The second row is the first one turned on its side and keeps
// its result.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(Fit{{2048, 1536}, 1, "平板设备，适配高度"},
                                           Fit{{1536, 2048}, 1, "平板设备，适配高度"},
                                           Fit{{2340, 1080}, 0, "非平板设备，适配宽度"},
                                           Fit{{1280, 1024}, 0, "非平板设备，适配宽度"},
                                           Fit{{1024, 768}, 0, "非平板设备，适配宽度"}));

TEST_F(CanvasFitTest, AtCreationTheMatchFollowsTheShapesUntilStartDecides) {
    engine::Screen::SetSize({1080, 2340});  // 2 whole widths high; the reference is 1.78
    MakeCanvas();
    // No frame has run yet, so this 1 comes from adding the settings; the frame below replaces it
    // with the detector's answer.
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 0) << "a phone fits the width";

    // 1080 / 2340 is 0.46, in whole numbers 0, which is below the reference's 1.78 and gives the
    // match 0 before a frame has run.
    engine::Screen::SetSize({2340, 1080});  // 0 widths high
    MakeCanvas();
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 0);
}

TEST_F(CanvasFitTest, TheMatchValueIsClampedAndAMissingScalerOnlyWarns) {
    KoroCanvusSettings& settings = MakeCanvas();
    settings.SetMatchWidthOrHeight(1.7f);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 1);
    settings.SetMatchWidthOrHeight(-2);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 0);

    // An object without a scaler leaves the call nothing to write to; it has to return with a
    // warning instead of throwing.
    auto bare = GameObject::Create("Bare");
    auto& lonely = bare->AddComponent<KoroCanvusSettings>();
    lonely.SetMatchWidthOrHeight(1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "CanvasScaler reference is missing!"));
}

TEST_F(CanvasFitTest, TheLimitsOfTheObjectsDetectorDecide) {
    engine::Screen::SetSize({2048, 1536});
    MakeCanvas();
    // Written after the component exists but before the first frame, in time for the decision at
    // start. The same 2048 x 1536 screen is a tablet by the default limits.
    detector_->tabletMinWidth = 3000;  // as a template may set it
    StepFrames(1);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), 0) << "not a tablet by these limits";

    MakeCanvas(false);
    // Taken before the frame, since start without a detector must report an error and leave the
    // value from creation alone.
    float before = scaler_->MatchWidthOrHeight();
    StepFrames(1);
    EXPECT_FLOAT_EQ(scaler_->MatchWidthOrHeight(), before);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "has no TabletDetector"));
}

// The stick: an area with a base and a knob below it, and a recorder of HANDLE_CONTROL.
std::vector<bool> g_controls;
// A plain function has no fixture to write to, hence the file-level list. That list outlives a
// test, so SetUp empties it.
void RecordControl(NoticeEnum, engine::Args& args) {
    g_controls.push_back(engine::Arg<bool>(args, 0));
}

class StickTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_controls.clear();
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::HANDLE_CONTROL, &RecordControl);
        area_ = GameObject::Create("Stick");
        // The resting place: base and knob are expected back at (200, 300) once the touch ends.
        area_->transform().SetPosition({200, 300, 0});
        base_ = GameObject::Create("bg", area_.Get());
        knob_ = GameObject::Create("stick", area_.Get());
        // The references are set before Awake, as a template sets them.
        area_->SetActive(false);
        stick_ = &area_->AddComponent<Korodynamicstick>();
        stick_->rect = area_;
        stick_->bg = base_;
        stick_->stick = knob_;
        stick_->radius = 50;
        // Activation lets the held-back Awake run with all references in place. Base and knob are
        // hidden from here until a touch goes down.
        area_->SetActive(true);
    }
    void TearDown() override {
        // Removed with the same function it was registered with, before the base class tears down,
        // so that no listener is left for the next test.
        KoroFramework::NoticeTool::UnRegisterNotice(NoticeEnum::HANDLE_CONTROL, &RecordControl);
        EngineTest::TearDown();
    }
    static engine::PointerEventData At(int id, Vec2 position) {
        engine::PointerEventData data;
        data.pointer_id = id;
        data.position = position;
        return data;
    }
    Vec2 Knob() const { return knob_->transform().Position().XY(); }

    engine::Ref<GameObject> area_, base_, knob_;
    Korodynamicstick* stick_ = nullptr;
};

TEST_F(StickTest, ATouchShowsTheStickWhereItWentDownAndAnnouncesControl) {
    EXPECT_FALSE(base_->ActiveSelf());
    EXPECT_FALSE(knob_->ActiveSelf());
    // An id other than 0 shows that the stick takes the id from the event.
    auto down = At(3, {500, 700});
    stick_->OnPointerDown(down);
    EXPECT_TRUE(stick_->IsControlling());
    EXPECT_EQ(stick_->PointerId(), 3);
    EXPECT_TRUE(base_->ActiveSelf());
    EXPECT_TRUE(knob_->ActiveSelf());
    EXPECT_TRUE(engine::ApproxEqual(base_->transform().Position().XY(), {500, 700}));
    EXPECT_TRUE(engine::ApproxEqual(Knob(), {500, 700}));
    EXPECT_EQ(g_controls, (std::vector<bool>{true}));
}

TEST_F(StickTest, TheKnobStaysWithinTheRadiusInTheDirectionOfTheTouch) {
    auto down = At(0, {500, 700});
    stick_->OnPointerDown(down);
    // 20 to the right of the touch-down point with a radius of 50 gives 20 / 50 = 0.4.
    auto near = At(0, {520, 700});
    stick_->OnDrag(near);
    EXPECT_TRUE(engine::ApproxEqual(stick_->GetPos(), {0.4f, 0}));

    // The offset (90, 120) is 150 long and is shortened to the radius 50, that is to (30, 40). The
    // knob stands at (530, 740) and the position read out is (0.6, 0.8), of length 1.
    auto far = At(0, {500 + 90, 700 + 120});  // three radii away
    stick_->OnDrag(far);
    EXPECT_TRUE(engine::ApproxEqual(Knob(), {530, 740}, 1e-3f));
    EXPECT_NEAR(stick_->GetPos().Length(), 1, 1e-5);

    auto other = At(1, {100, 100});
    stick_->OnDrag(other);
    EXPECT_TRUE(engine::ApproxEqual(Knob(), {530, 740}, 1e-3f)) << "another finger does not move it";
}

TEST_F(StickTest, OnlyTheControllingTouchEndsControl) {
    auto down = At(0, {500, 700});
    stick_->OnPointerDown(down);
    // This touch never took control, so its release must neither hide the stick nor send a notice.
    auto second = At(1, {10, 10});
    stick_->OnPointerUp(second);
    EXPECT_TRUE(stick_->IsControlling());
    EXPECT_TRUE(knob_->ActiveSelf());
    EXPECT_EQ(g_controls.size(), 1u);

    // Lifted at a different place than it went down; the place plays no part, as both pieces
    // return to the area.
    auto up = At(0, {510, 700});
    stick_->OnPointerUp(up);
    EXPECT_FALSE(stick_->IsControlling());
    EXPECT_EQ(g_controls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(base_->ActiveSelf());
    EXPECT_FALSE(knob_->ActiveSelf());
    EXPECT_TRUE(engine::ApproxEqual(base_->transform().Position().XY(), {200, 300})) << "back at the area";
    EXPECT_TRUE(engine::ApproxEqual(Knob(), {200, 300}));
    EXPECT_EQ(stick_->PointerId(), 0) << "the last controlling touch's id stays";
}

}  // namespace

namespace {

// Every screen-space canvas of the shipped scenes and templates carries the fit: its scaler, the
// tablet detector and the canvas settings that drive them. A canvas that overrides the sorting sits
// inside another canvas (the guide's mask, dialog and finger over the windows) and fits nothing.
TEST(ShippedCanvases, EachCarriesItsScreenFit) {
    const std::filesystem::path assets = std::filesystem::path(SNOUT_SOURCE_DIR) / "assets";
    int canvases = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".json") continue;
        std::string rel = std::filesystem::relative(entry.path(), assets).string();
        if (!rel.starts_with("scenes/") && !rel.starts_with("templates/")) continue;
        engine::Json file = engine::ReadJsonFile(entry.path());
        // A stack of its own replaces recursion. It holds pointers into `file`, which stays
        // unchanged and alive for the whole pass of the loop.
        std::vector<const engine::Json*> stack;
        if (file.contains("objects"))
            for (const auto& o : file["objects"])
                stack.push_back(&o);
        while (!stack.empty()) {
            // Refers to the JSON value and not to the stack slot, so the pop and the later pushes
            // do not disturb it.
            const engine::Json& object = *stack.back();
            stack.pop_back();
            std::vector<std::string> types;
            bool worldSpace = false;   // a canvas over map objects fits nothing to the screen
            bool sortingOnly = false;  // a canvas inside another one that only sorts its part above
            if (object.contains("components"))
                for (const auto& c : object["components"]) {
                    // A component without a type enters as an empty text and matches none of the
                    // names asked for below.
                    types.push_back(c.value("type", ""));
                    if (types.back() == "Canvas") {
                        worldSpace = c.value("renderMode", "") == "WorldSpace";
                        sortingOnly = c.value("overrideSorting", false);
                    }
                }
            auto has = [&](const char* t) { return std::find(types.begin(), types.end(), t) != types.end(); };
            if (has("Canvas") && !worldSpace && !sortingOnly) {
                ++canvases;
                for (const char* needed : {"CanvasScaler", "TabletDetector", "KoroCanvusSettings"})
                    EXPECT_TRUE(has(needed))
                        << rel << ": " << object.value("name", "?") << " lacks " << needed;
            }
            if (object.contains("children"))
                for (const auto& c : object["children"])
                    stack.push_back(&c);
        }
    }
    // Without this lower bound the test would also pass if the filters let no canvas through.
    EXPECT_GE(canvases, 2) << "the logo canvas and the home canvas";
}

}  // namespace
