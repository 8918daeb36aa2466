/*
 * Tests the on-screen part of the guide: the dark mask with a hole, the presenter that places it,
 * the anchors that report their controls, and the dialog. An anchor whose step is prepared
 * broadcasts MASK_SHOW each frame; the presenter moves its touch and light rectangles, and the
 * mask takes its hole from the light rectangle. A release in the hole leads, after a delay, to
 * MASK_LOGIC_FINISH, on which the matching anchor changes the flags and clicks its control. The
 * fixtures build these objects by hand and send notices directly, so each link can be checked
 * alone. Steps come from the real guide table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/LogicTag.h"
#include "tables/LogicData.h"
#include "tests/support/GameTest.h"
#include "ui/GuideDialogUI.h"
#include "ui/GuideHighlightMask.h"
#include "ui/GuideMaskUI.h"
#include "ui/KoroMaskManager.h"
#include "ui/PanelComponents.h"
#include "ui/Tutorial.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using Frame = FrameData::FrameEnum;
using KoroFramework::GuideHighlightMask;
using KoroFramework::KoroMaskManager;
using KoroFramework::LogicModule;
using KoroFramework::LogicTag;
using KoroFramework::NoticeTool;

// The first guide step (table order) whose finger path is empty or not, as the test asks.
int StepWithFinger(bool finger) {
    // The comparison keeps a key when the path's emptiness differs from the wish: with finger true
    // it takes the first path that is not empty, with false the first empty one.
    for (int key : LogicData::GetKeys())
        if (LogicData::GetData(key)->Prefab.empty() != finger) return key;
    // Several tests look up the row of the returned step without a check, so the table must hold
    // at least one step of each kind.
    return -1;
}

// The guide's screen side on a bare canvas: the mask presenter with its mask, touch and light
// rectangles (as the home scene has them), the window manager for the input blocker, and the
// shipped guide steps. Logged in as "u1" with no guide flags.
class GuideMaskTest : public snout::test::GameTest {
  protected:
    // Order matters here. The controls are created before the presenter so that they lie under the
    // mask, and the window manager exists before a notice can open or close the blocker.
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
        Login("u1");
        canvas_ = GameObject::Create("Canvas");
        engine::RectTransform::Of(*canvas_);
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<KoroGame::KoroFrameManager>();
        controls_ = GameObject::Create("Controls", canvas_.Get());  // drawn under the mask
        engine::RectTransform::Of(*controls_).StretchToParent();

        presenterObject_ = GameObject::Create("Presenter", canvas_.Get());
        // Kept inactive while the mask and its rectangles are filled in, so the components first
        // become active with their references set.
        presenterObject_->SetActive(false);
        engine::RectTransform::Of(*presenterObject_).StretchToParent();
        Ref<GameObject> maskObject = GameObject::Create("Mask", presenterObject_.Get());
        engine::RectTransform::Of(*maskObject).StretchToParent();
        auto& mask = maskObject->AddComponent<GuideHighlightMask>();
        mask.color = {0, 0, 0, 0.6f};
        mask.touchRect = Rect("TouchRect");
        mask.lightRect = Rect("LightRect");
        auto& presenter = presenterObject_->AddComponent<KoroMaskManager>();
        presenter.mask = Ref<GuideHighlightMask>(&mask);
        presenterObject_->SetActive(true);
        presenter_ = Ref<KoroMaskManager>(&presenter);
    }

    Ref<engine::RectTransform> Rect(const std::string& name) {
        Ref<GameObject> o = GameObject::Create(name, presenterObject_.Get());
        auto& rect = engine::RectTransform::Of(*o);
        // This starting size matters to later tests: the first show makes the light rectangle five
        // times as large, 1000 by 1000.
        rect.SetSizeDelta({200, 200});
        return Ref<engine::RectTransform>(&rect);
    }
    KoroMaskManager& Presenter() { return *presenter_; }
    GuideHighlightMask& Mask() { return *presenter_->mask; }
    // The touch rectangle takes the reported place and size at once, while the light rectangle has
    // the same position but shrinks to the size over several frames.
    engine::RectTransform& Touch() { return *Mask().touchRect; }
    engine::RectTransform& Light() { return *Mask().lightRect; }
    bool MaskAllOpen() { return KoroGame::KoroFrameManager::GetShared()->HaveFrame(Frame::UI_MaskAll); }

    // MASK_SHOW as an anchor sends it.
    static void Show(int id, Vec2 at, Vec2 size, bool world = false, bool can = true) {
        // The receiver reads these by position: 0 is the step, 1 and 2 the centre, 3 and 4 the
        // size, 5 whether the values are in world units, 6 whether a release may finish the step.
        // Boxed types count too, so keep the coordinates float.
        NoticeTool::Broadcast(
            NoticeEnum::MASK_SHOW,
            engine::Args{engine::Box(id), engine::Box(at.x), engine::Box(at.y), engine::Box(size.x),
                         engine::Box(size.y), engine::Box(world), engine::Box(can)});
    }
    static void Clear() { NoticeTool::Broadcast(NoticeEnum::MASK_CLEAR); }

    // A button on the canvas, counting its clicks.
    engine::Button& AddButton(const std::string& name, Vec2 centre, Vec2 size) {
        Ref<GameObject> o = GameObject::Create(name, controls_.Get());
        auto& rect = engine::RectTransform::Of(*o);
        rect.SetSizeDelta(size);
        // The image gives the button a graphic that a ray-cast can hit; without it a missing click
        // would prove nothing about the mask.
        o->AddComponent<engine::Image>();
        auto& button = o->AddComponent<engine::Button>();
        // The name is captured by value because the listener outlives the parameter it came from.
        button.onClick.AddListener([this, name] { clicks_.push_back(name); });
        o->transform().SetPosition({centre.x, centre.y, 0});
        return button;
    }

    Ref<GameObject> canvas_;
    Ref<GameObject> controls_;
    Ref<GameObject> presenterObject_;
    // A Ref turns false once its object is destroyed, and the tests use that to see that fingers
    // and dialogs are really gone.
    Ref<KoroMaskManager> presenter_;
    // Button names in the order of their clicks; empty means no button's own listener ran.
    std::vector<std::string> clicks_;
};

// --- The mask graphic.

TEST_F(GuideMaskTest, TheMeshIsFourBandsAroundTheHoleInTheirOrder) {
    struct Case {
        Vec2 pivot;
        Vec2 centre, size;
    };
    // Two pivots, because the mesh is in local coordinates. With a centred pivot on the 1080 by
    // 1920 canvas the rectangle runs from -540 to 540, and the first hole from -50 to 250 across
    // and 150 to 250 up. With the pivot in the corner it starts at 0, and the second hole runs
    // from 490 to 590 and 910 to 1010.
    const Case cases[] = {{{0.5f, 0.5f}, {100, 200}, {300, 100}}, {{0, 0}, {540, 960}, {100, 100}}};
    for (const Case& c : cases) {
        engine::RectTransform& rect = engine::RectTransform::Of(Mask().gameObject());
        rect.SetPivot(c.pivot);
        Mask().center = c.centre;
        Mask().size = c.size;
        const engine::Rect own = rect.LocalRect();
        const float L = own.x, R = own.x + own.width, B = own.y, T = own.y + own.height;
        const float HL = c.centre.x - c.size.x / 2, HR = c.centre.x + c.size.x / 2;
        const float HB = c.centre.y - c.size.y / 2, HT = c.centre.y + c.size.y / 2;
        // Left, top, right, bottom. The side bands take the full height and the other two only the
        // hole's width, so the corners are covered once; overlapping half-transparent bands would
        // look darker there. Each band's vertices start at its lower left and go up first.
        const std::vector<std::vector<Vec2>> expected = {
            {{L, B}, {L, T}, {HL, T}, {HL, B}},
            {{HL, HT}, {HL, T}, {HR, T}, {HR, HT}},
            {{HR, B}, {HR, T}, {R, T}, {R, B}},
            {{HL, B}, {HL, HB}, {HR, HB}, {HR, B}},
        };
        const auto quads = Mask().OnPopulateMesh();
        ASSERT_EQ(quads.size(), 4u);
        for (std::size_t q = 0; q < 4; ++q)
            for (std::size_t v = 0; v < 4; ++v) {
                EXPECT_EQ(quads[q][v].position, expected[q][v]) << "band " << q << " vertex " << v;
                EXPECT_EQ(quads[q][v].color, Mask().color);
            }
    }
}

TEST_F(GuideMaskTest, TheDrawnBandsCoverTheScreenButTheHoleAndAHoleAtTheEdgeDrawsNoEmptyBand) {
    Presenter().gameObject().SetActive(true);
    // The presenter hides the mask at the start, and the drawing below needs it among the canvas
    // elements.
    Mask().gameObject().SetActive(true);
    // Collects what the whole canvas would draw but keeps only the mask's items, so other graphics
    // can't add to the count or the area.
    auto drawn = [this] {
        engine::DrawList list;
        for (const auto& e : engine::Canvas::CollectElements())
            if (e.graphic == &Mask()) e.graphic->AppendDraw(list, e.placement);
        return list.items;
    };
    // A plain sum, so an overlap makes it too large and a gap too small.
    auto area = [](const std::vector<engine::DrawItem>& items) {
        float sum = 0;
        for (const auto& i : items)
            sum += i.size.x * i.size.y;
        return sum;
    };
    // Written directly into the mask. No frame runs in this test, so the light rectangle does not
    // replace these values. The expected area is 2073600 - 20000 = 2053600.
    Mask().center = {0, 0};
    Mask().size = {200, 100};
    auto items = drawn();
    EXPECT_EQ(items.size(), 4u);
    EXPECT_NEAR(area(items), 1080.0f * 1920 - 200 * 100, 1);

    // The hole is 200 wide, so its left side is at -440 - 100 = -540, which leaves the left band
    // with no width.
    Mask().center = {-440, 0};  // the hole's left side on the screen's left edge
    items = drawn();
    EXPECT_EQ(items.size(), 3u) << "no left band";
    EXPECT_NEAR(area(items), 1080.0f * 1920 - 200 * 100, 1);
}

// DoUpdate copies the light rectangle into center and size and returns whether it changed
// anything.
TEST_F(GuideMaskTest, TheHoleFollowsTheLightRectangleAndIgnoresChangesTooSmallToSee) {
    Light().SetAnchoredPosition({30, 40});
    Light().SetSizeDelta({120, 80});
    EXPECT_TRUE(Mask().DoUpdate());
    EXPECT_EQ(Mask().center, (Vec2{30, 40}));
    EXPECT_EQ(Mask().size, (Vec2{120, 80}));
    EXPECT_FALSE(Mask().DoUpdate()) << "nothing changed";
    // The nearest float is about 0.0000019 above 30, so the value really differs. Its square,
    // about 3.6e-12, is still below the limit, and the mask must not count it as a change.
    Light().SetAnchoredPosition({30.000001f, 40});
    EXPECT_FALSE(Mask().DoUpdate()) << "a squared distance below 1e-10";
}

TEST_F(GuideMaskTest, TheMaskSwallowsEveryTouchAndOnlyAReleaseInTheHoleCallsItsActionOnce) {
    AddButton("Under", {540, 960}, {200, 200});  // the control in the hole, under the mask
    Show(StepWithFinger(false), {540, 960}, {200, 200});
    StepFrames(1);
    int actions = 0;
    // Replaces the mask's action, so a release is counted here instead of finishing the step.
    Mask().action = [&actions] { ++actions; };

    Ui().PointerDown({540, 960});
    StepFrames(2);
    EXPECT_EQ(actions, 0) << "a touch that stays down";
    // The button-like rule: the press alone does nothing, and the action needs the release inside
    // the hole.
    Ui().PointerUp({540, 960});
    StepFrames(1);
    EXPECT_EQ(actions, 1);
    // An extra ray-cast with no new release. It must not run the action again.
    engine::EventSystem::Current().RaycastAll({540, 960});
    EXPECT_EQ(actions, 1) << "one release, one action, however often the frame ray-casts";

    // The touch rectangle covers 440 to 640 across and 860 to 1060 up, so this point is well
    // outside it.
    Ui().Tap({900, 300});
    EXPECT_EQ(actions, 1) << "outside the hole";
    EXPECT_TRUE(clicks_.empty()) << "nothing under the mask is reached, the hole included";
}

// --- The presenter.

TEST_F(GuideMaskTest, ANewStepShowsTheMaskClosesTheBlockerAndMakesTheFingerShownLater) {
    const int step = StepWithFinger(true);
    // The blocker is opened first so that its absence after the show is an effect of the show.
    KoroGame::KoroFrame::ShowFrame(Frame::UI_MaskAll);
    StepFrames(1);
    ASSERT_TRUE(MaskAllOpen());
    EXPECT_FALSE(Mask().gameObject().ActiveSelf()) << "hidden from the start";

    Show(step, {300, 400}, {150, 90});
    EXPECT_FALSE(MaskAllOpen());
    EXPECT_EQ(Presenter().logicID, step);
    EXPECT_TRUE(Mask().gameObject().ActiveSelf());
    EXPECT_TRUE(Touch().gameObject().ActiveSelf());
    EXPECT_EQ(Touch().transform().Position(), (engine::Vec3{300, 400, 0}));
    EXPECT_EQ(Touch().SizeDelta(), (Vec2{150, 90}));
    EXPECT_EQ(Light().transform().Position(), Touch().transform().Position());
    // The factor applies to the 200 by 200 the rectangle had before the show, not to the new 150
    // by 90. The light size must therefore be taken before the touch size is overwritten.
    EXPECT_EQ(Light().SizeDelta(), (Vec2{1000, 1000})) << "five times the touch rectangle's earlier size";
    ASSERT_TRUE(Presenter().fingerobj);
    EXPECT_EQ(Presenter().fingerobj->Parent(), &Presenter().gameObject());
    EXPECT_EQ(Presenter().fingerprefabname, LogicData::GetData(step)->Prefab);
    EXPECT_FALSE(Presenter().fingerobj->ActiveSelf());
    // The checks at 0.7 s and 0.9 s enclose the delay of 0.8 s.
    StepSeconds(0.7);
    EXPECT_FALSE(Presenter().fingerobj->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(Presenter().fingerobj->ActiveSelf()) << "0.8 s after the first show";

    Show(step, {310, 420}, {150, 90});  // the anchor repeats it every frame
    EXPECT_EQ(Touch().transform().Position(), (engine::Vec3{310, 420, 0}));
    EXPECT_EQ(Presenter().fingerobj->transform().Position(), (engine::Vec3{310, 420, 0}));
}

TEST_F(GuideMaskTest, TheLightRectangleEasesAFifthOfTheGapEachFrameAndSnapsWithinOne) {
    Show(StepWithFinger(false), {540, 960}, {100, 100});
    ASSERT_EQ(Light().SizeDelta(), (Vec2{1000, 1000}));
    // From 1000 down to 100. The gap then goes 900, 720, 576 and so on; after 31 frames it is
    // about 0.89, and the next frame closes it, well inside the limit of 40.
    float gap = 900;
    int frames = 0;
    // The bound of 100 frames ends the loop even if the size never arrives; the checks after it
    // then fail instead of the test hanging.
    while (gap > 0 && frames < 100) {
        StepFrames(1);
        ++frames;
        const float now = Light().SizeDelta().x - 100;
        if (gap < 1)
            EXPECT_EQ(now, 0) << "snaps once within 1";
        else
            EXPECT_NEAR(now, 0.8f * gap, 1e-3) << "a fifth of the gap, frame " << frames;
        gap = now;
    }
    EXPECT_EQ(Light().SizeDelta(), (Vec2{100, 100}));
    EXPECT_LT(frames, 40);
}

TEST_F(GuideMaskTest, AClearHidesEverythingDestroysTheFingerAndOpensTheBlockerOnce) {
    const int step = StepWithFinger(true);
    Show(step, {300, 400}, {150, 90});
    ASSERT_TRUE(Presenter().fingerobj);
    Record(NoticeEnum::FRAME_ADD);
    // The second clear finds everything hidden already and the blocker open, and must not open
    // another one.
    Clear();
    Clear();
    EXPECT_FALSE(Presenter().fingerobj);
    EXPECT_TRUE(Presenter().fingerprefabname.empty());
    EXPECT_FALSE(Mask().gameObject().ActiveSelf());
    EXPECT_FALSE(Touch().gameObject().ActiveSelf());
    EXPECT_FALSE(Light().gameObject().ActiveSelf());
    EXPECT_TRUE(MaskAllOpen());
    EXPECT_EQ(Windows(Frame::UI_MaskAll).size(), 1u) << "not opened again while open";
    // Keeping the id is what makes the next show of this step count as a repeat and not as a new
    // step.
    EXPECT_EQ(Presenter().logicID, step) << "the step id stays";

    // The same step again (it stayed prepared): the rectangles move, the mask stays hidden, the
    // blocker goes.
    Show(step, {500, 600}, {150, 90});
    EXPECT_FALSE(Mask().gameObject().ActiveSelf());
    EXPECT_EQ(Touch().transform().Position(), (engine::Vec3{500, 600, 0}));
    EXPECT_FALSE(MaskAllOpen());
}

TEST_F(GuideMaskTest, EachStepGetsItsOwnFingerAndAReplacedFingerIsDestroyed) {
    const int finger = StepWithFinger(true), bare = StepWithFinger(false);
    Show(finger, {300, 400}, {150, 90});
    // Held apart from the presenter's own reference, which the clear empties, so the test can tell
    // that the object itself was destroyed.
    Ref<GameObject> first = Presenter().fingerobj;
    Clear();
    EXPECT_FALSE(first);
    int other = -1;
    // Looks for another step that shares the finger path, so the new finger can't be explained by
    // a changed path. With several matches the last one is taken.
    for (int key : LogicData::GetKeys())
        if (key != finger && LogicData::GetData(key)->Prefab == LogicData::GetData(finger)->Prefab)
            other = key;
    ASSERT_NE(other, -1);
    Show(other, {300, 400}, {150, 90});
    ASSERT_TRUE(Presenter().fingerobj) << "the clear emptied the path, so the same path makes a new finger";
    EXPECT_FALSE(Presenter().fingerobj->ActiveSelf());

    // An anchor replaced without a clear: the old finger goes with its path.
    Ref<GameObject> replaced = Presenter().fingerobj;
    // This step has an empty path. It differs from the path held now, so the old finger is removed
    // and none takes its place.
    Show(bare, {300, 400}, {150, 90});
    StepFrames(1);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(Presenter().fingerobj);
}

TEST_F(GuideMaskTest, AReleaseInTheHoleFinishesTheStepALittleLaterUnlessTheAnchorForbidsIt) {
    const int step = StepWithFinger(false);
    Record(NoticeEnum::MASK_LOGIC_FINISH);
    // The last argument forbids finishing, so the tap lands in the hole and still sends nothing.
    Show(step, {540, 960}, {200, 200}, false, false);
    StepFrames(1);
    Ui().Tap({540, 960});
    StepSeconds(0.1);
    EXPECT_TRUE(Notices(NoticeEnum::MASK_LOGIC_FINISH).empty()) << "can activate is false";

    // The same step, now allowed. The permission has to be taken from this repeated show, not kept
    // from the first one.
    Show(step, {540, 960}, {200, 200});
    Ui().Tap({540, 960});
    // Taken between the release and the passing of time, and checked at the end: it must be empty
    // although the notice is there 0.1 s later.
    const auto finished = Notices(NoticeEnum::MASK_LOGIC_FINISH);
    StepSeconds(0.1);
    ASSERT_EQ(Notices(NoticeEnum::MASK_LOGIC_FINISH).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::MASK_LOGIC_FINISH)[0].args, 0), step);
    EXPECT_TRUE(finished.empty()) << "sent after the delay, not inside the release";
}

// With the world flag set, both place and size go through the camera. The camera stands at x = 0,
// y = 0, so the world origin falls on the middle of the 1080 by 1920 screen, (540, 960).
TEST_F(GuideMaskTest, AWorldAnchorIsConvertedThroughTheMainCamera) {
    Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.orthographic_size = 10;
    Show(StepWithFinger(false), {0, 0}, {1, 1}, true);
    // Worked out: 21.3 / 1.7778 is about 11.981, times 10 is 119.81, times 0.9 is 107.83. The line
    // below checks the rounded figure, so a shared slip in the formula would not go unnoticed.
    const float side = 1 * 10 * (21.3f / (1920.0f / 1080.0f)) * 0.9f;
    EXPECT_NEAR(Touch().SizeDelta().x, 107.8, 0.05);
    EXPECT_FLOAT_EQ(Touch().SizeDelta().y, side);
    EXPECT_EQ(Touch().transform().Position(), (engine::Vec3{540, 960, 0})) << "the camera's centre";
}

// --- The anchor.

class GuideAnchorTest : public GuideMaskTest {
  protected:
    // The id is set after the component is added, so Check is called by hand to set isprepared at
    // once, without waiting for a notice or a frame.
    LogicTag& Anchor(int step, engine::Button& button) {
        auto& tag = button.gameObject().AddComponent<LogicTag>();
        tag.LogicID = step;
        tag.Check();
        return tag;
    }
    // Writes the flags the step waits for and tells the anchors, as an activation does.
    static void Prepare(int step) {
        // Names and values are parallel arrays, and a name without a value makes at() fail loudly.
        // Empty names are skipped, as they set no condition.
        const auto& row = *LogicData::GetData(step);
        for (std::size_t i = 0; i < row.ConditionNameArray.size(); ++i)
            if (!row.ConditionNameArray[i].empty())
                LogicModule::Instance().logicdict.Set(row.ConditionNameArray[i],
                                                      row.ConditionValueArray.at(i).Value());
        // Anchors that already exist look at the flags again on this notice; an anchor made
        // afterwards reads them in its own Check. Tests use both orders.
        NoticeTool::Broadcast(NoticeEnum::MASK_UPDATE);
    }
};

// Calls Prepare before the anchor exists, so Check alone must find the step prepared.
TEST_F(GuideAnchorTest, APreparedAnchorReportsItsControlEveryFrameInOrder) {
    const int step = StepWithFinger(true);
    engine::Button& button = AddButton("Control", {300, 500}, {180, 120});
    // With the pivot at the bottom edge, a position of 440 and a height of 120 put the centre at
    // 440 + 60 = 500, the value expected in the notice.
    engine::RectTransform::Of(button.gameObject()).SetPivot({0.5f, 0});  // a pivot off the centre
    button.gameObject().transform().SetPosition({300, 440, 0});
    Prepare(step);
    LogicTag& tag = Anchor(step, button);
    ASSERT_TRUE(tag.isprepared);
    presenterObject_->SetActive(false);  // only the anchor's own notices
    for (NoticeEnum id : {NoticeEnum::FRAME_DEL, NoticeEnum::MASK_SHOW, NoticeEnum::CHANGEGUIDEMESSAGE})
        Record(id);
    StepFrames(2);
    ASSERT_GE(Notices().size(), 6u);
    // Each frame gives three notices, so i % 3 names the kind: 0 and 3 are FRAME_DEL, 1 and 4
    // MASK_SHOW, 2 and 5 CHANGEGUIDEMESSAGE. Two frames make the six that are compared.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Notices()[i].id, (std::vector<NoticeEnum>{NoticeEnum::FRAME_DEL, NoticeEnum::MASK_SHOW,
                                                            NoticeEnum::CHANGEGUIDEMESSAGE})[i % 3]);
    const engine::Args show = Notices(NoticeEnum::MASK_SHOW)[0].args;
    EXPECT_EQ(engine::Arg<int>(show, 0), step);
    EXPECT_FLOAT_EQ(engine::Arg<float>(show, 1), 300);
    EXPECT_FLOAT_EQ(engine::Arg<float>(show, 2), 500) << "the rectangle's centre, not its pivot";
    EXPECT_FLOAT_EQ(engine::Arg<float>(show, 3), 180);
    EXPECT_FLOAT_EQ(engine::Arg<float>(show, 4), 120);
    EXPECT_FALSE(engine::Arg<bool>(show, 5));
    EXPECT_TRUE(engine::Arg<bool>(show, 6));
}

TEST_F(GuideAnchorTest, AnAnchorFollowsTheFlagsOnMaskUpdateAndAStepWithoutARowIsNeverPrepared) {
    const int step = StepWithFinger(true);
    // Made before the flags are written, so here the anchor can only become prepared through
    // MASK_UPDATE.
    LogicTag& tag = Anchor(step, AddButton("Control", {300, 500}, {180, 120}));
    ASSERT_FALSE(LogicModule::Instance().IsPrepared(step)) << "a fresh player is not at this step";
    EXPECT_FALSE(tag.isprepared);
    Prepare(step);
    EXPECT_TRUE(tag.isprepared);
    LogicModule::Instance().Active(step);  // moves the flags on, then MASK_UPDATE
    EXPECT_FALSE(tag.isprepared);
    Record(NoticeEnum::MASK_SHOW);
    StepFrames(1);
    EXPECT_TRUE(Notices(NoticeEnum::MASK_SHOW).empty()) << "an anchor that is not prepared is silent";

    // No guide step may have this id. The anchor stays unprepared, and the logged error has to
    // name the id so that a wrong one can be found.
    LogicTag& lost = Anchor(12345, AddButton("Lost", {800, 500}, {100, 100}));
    EXPECT_FALSE(lost.isprepared);
    EXPECT_NE(ErrorText().find("12345"), std::string::npos) << ErrorText();
}

// Both anchors receive the notice, but only the one whose LogicID equals the argument may click.
TEST_F(GuideAnchorTest, AFinishedStepClicksItsOwnControlAtTheEndOfTheFrameAfterTheFlagsChanged) {
    const int step = StepWithFinger(true);
    engine::Button& own = AddButton("Own", {300, 500}, {180, 120});
    engine::Button& other = AddButton("Other", {800, 500}, {180, 120});
    Anchor(step, own);
    Anchor(step + 1, other);
    own.interactable = false;  // the click event runs whatever the button's state
    const auto& row = *LogicData::GetData(step);
    std::vector<int> flagsAtClick;
    // Reads the flag at the moment of the click, which shows that the flags changed first. A flag
    // that was never written is recorded as -1.
    own.onClick.AddListener([&] {
        const int* held = LogicModule::Instance().logicdict.Find(row.ActiveNameArray.at(0));
        flagsAtClick.push_back(held ? *held : -1);
    });
    // Sent directly, without mask or touch, so only the anchor's part is tested. The click waits
    // for the end of the frame.
    NoticeTool::Broadcast(NoticeEnum::MASK_LOGIC_FINISH, engine::Args{engine::Box(step)});
    EXPECT_TRUE(clicks_.empty()) << "not inside the notice";
    StepFrames(1);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Own"}));
    EXPECT_EQ(flagsAtClick, (std::vector<int>{row.ActiceValueArray.at(0).Value()}));
}

TEST_F(GuideAnchorTest, AWorldAnchorReportsItsRectangleInWorldUnits) {
    Ref<GameObject> worldCanvas = GameObject::Create("WorldCanvas");
    // The canvas scale turns the control's 170 by 120 into 1.7 by 1.2 world units, so the report
    // must include the parents' scale and not just the rectangle's own size.
    worldCanvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    Ref<GameObject> tapObject = GameObject::Create("Tap", worldCanvas.Get());
    engine::RectTransform::Of(*tapObject).SetSizeDelta({170, 120});
    auto& tag = tapObject->AddComponent<LogicTag>();
    tag.iscamerapos = true;
    EXPECT_NEAR(tag.ReportedSize().x, 1.7f, 1e-4);
    EXPECT_NEAR(tag.ReportedSize().y, 1.2f, 1e-4);
    // An explicit size is returned as it stands, without the canvas scale.
    tag.size = {2, 3};
    EXPECT_EQ(tag.ReportedSize(), (Vec2{2, 3})) << "a size given wins";
}

// --- The guide dialog and the mask window.

class GuideDialogTest : public GuideMaskTest {
  protected:
    void SetUp() override {
        // Must come first, since the dialog is built on the canvas made there.
        GuideMaskTest::SetUp();
        RegisterPanelComponents();
        Ref<GameObject> holder = GameObject::Create("GuideDialogUI", canvas_.Get());
        engine::RectTransform::Of(*holder).StretchToParent();
        Ref<GameObject> box = GameObject::Create("Dialog", holder.Get());
        // The resting place below the middle; a step with a top dialog is expected at the same
        // distance above it.
        engine::RectTransform::Of(*box).SetAnchoredPosition({0, -600});
        Ref<GameObject> text = GameObject::Create("Text", box.Get());
        auto& dialog = holder->AddComponent<GuideDialogUI>();
        dialog.guideDialog = box;
        dialog.guideText = Ref<engine::Text>(&text->AddComponent<engine::Text>());
        dialog_ = Ref<GuideDialogUI>(&dialog);
        // The references are filled in before this frame, because Start runs in it and may use
        // them.
        StepFrames(1);  // its Start
    }
    static void Change(int id) {
        NoticeTool::Broadcast(NoticeEnum::CHANGEGUIDEMESSAGE, engine::Args{engine::Box(id)});
    }
    // Looks at the box and not at the holder. The component sits on the holder, so hiding the box
    // leaves it active to receive the next notice.
    bool Shown() { return dialog_->guideDialog->ActiveSelf(); }
    Vec2 Place() { return engine::RectTransform::Of(*dialog_->guideDialog).AnchoredPosition(); }
    // Goes through the same language lookup as the game, so the tests do not depend on fixed
    // wording.
    static std::string Words(int step) {
        return KoroGame::LanguageModule::Instance().GetLanguage(LogicData::GetData(step)->Message);
    }
    Ref<GuideDialogUI> dialog_;
};

TEST_F(GuideDialogTest, TheDialogShowsEachNewStepOnceAndStaysHiddenForTheStepItHid) {
    // Needs at least two steps in the guide table.
    const int first = LogicData::GetKeys()[0], second = LogicData::GetKeys()[1];
    EXPECT_EQ(dialog_->guideID, GuideDialogUI::kNoStep);
    EXPECT_FALSE(Shown());
    Change(first);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog_->guideText->text, Words(first));
    // A marker: if the repeated notice wrote the text again, it would be lost.
    dialog_->guideText->text = "changed";
    Change(first);
    EXPECT_EQ(dialog_->guideText->text, "changed") << "the step shown now changes nothing";

    // Hiding keeps the step id, so the same step still counts as already shown and only a
    // different one opens the dialog.
    NoticeTool::Broadcast(NoticeEnum::HIDEGUIDEMESSAGE);
    EXPECT_FALSE(Shown());
    Change(first);
    EXPECT_FALSE(Shown()) << "the same step does not show it again";
    Change(second);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog_->guideText->text, Words(second));
}

TEST_F(GuideDialogTest, ATopDialogStepMirrorsTheDialogToTheTop) {
    int top = -1, bottom = -1;
    // Keeps the last step of each kind; the conditional chooses which of the two variables is
    // assigned.
    for (int key : LogicData::GetKeys())
        (LogicData::GetData(key)->TopDialog.Value() ? top : bottom) = key;
    if (top < 0 || bottom < 0) GTEST_SKIP() << "the guide data has no step of each kind";
    Change(top);
    EXPECT_EQ(Place(), (Vec2{0, 600}));
    // Going back to a bottom step must restore -600, so a top step may not move the dialog for
    // good.
    Change(bottom);
    EXPECT_EQ(Place(), (Vec2{0, -600}));
}

TEST_F(GuideDialogTest, TheEndOfTheGuideDestroysTheDialog) {
    NoticeTool::Broadcast(NoticeEnum::ClOSEGUIDEDIALOG);
    // Gives the destruction a frame to take effect before the reference is tested.
    StepFrames(1);
    EXPECT_FALSE(dialog_);
}

TEST_F(GuideDialogTest, TheMaskWindowShowsItsMaskOnSetGuideMaskStateAndClosesOnCloseGuideMask) {
    KoroGame::KoroFrame::ShowFrame(Frame::UI_GuideMask);
    StepFrames(1);
    auto frames = KoroGame::KoroFrameManager::GetShared()->GetFrames(Frame::UI_GuideMask);
    ASSERT_EQ(frames.size(), 1u);
    // The cast gives null for a window of another class, and the assertion below stops the test
    // before the pointer is used.
    auto* window = dynamic_cast<GuideMaskUI*>(frames[0]);
    ASSERT_TRUE(window && window->guideMask);
    NoticeTool::Broadcast(NoticeEnum::SETGUIDEMASKSTATE, engine::Args{engine::Box(true)});
    EXPECT_TRUE(window->guideMask->ActiveSelf());
    NoticeTool::Broadcast(NoticeEnum::SETGUIDEMASKSTATE, engine::Args{engine::Box(false)});
    EXPECT_FALSE(window->guideMask->ActiveSelf());
    // The window is no longer registered as soon as the notice returns, so its pointer must not be
    // used after this line.
    NoticeTool::Broadcast(NoticeEnum::CLOSEGUIDEMASK);
    EXPECT_FALSE(KoroGame::KoroFrameManager::GetShared()->HaveFrame(Frame::UI_GuideMask));
}

// Covers a holder with one place, which becomes its parent, and a holder with none, which removes
// itself.
TEST_F(GuideDialogTest, TheStepHolderMovesToItsFirstPlaceAndSilencesTheButtonOrGoesWithoutOne) {
    engine::Button& button = AddButton("TutorialButton", {300, 300}, {100, 100});
    Ref<GameObject> place = GameObject::Create("Place", canvas_.Get());
    Ref<GameObject> holder = GameObject::Create("Holder", canvas_.Get());
    auto& tutorial = holder->AddComponent<Tutorial>();
    tutorial.tutorialButton = Ref<GameObject>(&button.gameObject());
    tutorial.buttonPlaces = {place};
    Ref<GameObject> lonely = GameObject::Create("Lonely", canvas_.Get());
    lonely->AddComponent<Tutorial>();
    StepFrames(2);
    EXPECT_EQ(holder->Parent(), place.Get());
    // The press itself must succeed: the button stays usable, but the listener that AddButton
    // attached no longer runs.
    ASSERT_TRUE(button.Press());
    EXPECT_TRUE(clicks_.empty()) << "its listeners were replaced by one that does nothing";
    EXPECT_FALSE(lonely) << "no place: it destroys itself";
}

}  // namespace
