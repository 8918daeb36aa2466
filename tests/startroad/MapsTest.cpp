/*
 * Plays the world maps after login: building them, switching between them, dragging, zooming and
 * following a target. Switches are triggered by broadcasting the same notices the game uses, and
 * the effects are read from the scene manager, the camera and a recorder of notices. A test first
 * brings the game to the home map, then attaches the recorder, so that start-up traffic stays out
 * of its list; the build test attaches it before login to catch that traffic. Frames and seconds
 * are stepped by hand, because several effects show a frame or more after their cause.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/nav/Navigation.h"
#include "framework/NoticeTool.h"
#include "state/TimerManager.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/CameraOrthSize.h"
#include "world/FollowTarget.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using Scene = GameScenesManager::Scene;

// Writes down notices with their first argument when it is a number or a window id
// ("PLAYSOUND 50", "FRAME_ADD TopFence"), in the order they were broadcast.
class ArgLog {
  public:
    // The loop walks ids_ and not ids, which is empty or unspecified after the move. Registering
    // here also fixes the recorder's place among the listeners, which decides the order of nested
    // notices in the list.
    explicit ArgLog(std::vector<NoticeEnum> ids) : ids_(std::move(ids)) {
        for (NoticeEnum id : ids_)
            NoticeTool::RegisterNotice(id, Listener());
    }
    // The listener holds a pointer to this object, so it has to be taken off before the object
    // goes; a later broadcast would otherwise write into a destroyed list.
    ~ArgLog() {
        for (NoticeEnum id : ids_)
            NoticeTool::UnRegisterNotice(id, Listener());
    }
    // A copy would not be registered itself, yet its destructor would unregister, and the bound
    // pointer would still lead to the first object.
    ArgLog(const ArgLog&) = delete;
    ArgLog& operator=(const ArgLog&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    KoroFramework::NoticeCall Listener() {
        return KoroFramework::NoticeCall::Bind(this, [this](NoticeEnum id, engine::Args& args) {
            std::string line(NoticeName(id));
            // A notice without arguments, or whose first argument is of another type, is written
            // down by its bare name.
            if (!args.empty()) {
                if (const int* n = args[0].TryGet<int>()) line += " " + std::to_string(*n);
                if (const auto* f = args[0].TryGet<FrameEnum>())
                    line += std::string(" ") + tables::EnumText(*f);
            }
            lines_.push_back(line);
        });
    }
    std::vector<NoticeEnum> ids_;
    std::vector<std::string> lines_;
};

// The shipped game of a player past the guide, logged in, with the maps built and home entered.
class MapsTest : public StartRoadTest {
  protected:
    // The guide is saved before the login that needs it. Thirty frames leave room for the eight
    // maps at one per frame and for the entry into home after them. A failed ASSERT ends this
    // helper alone, not the test that called it.
    void EnterHome() {
        SeedFinishedGuide("m1");
        LoadHome();
        Login("m1");
        StepFrames(30);
        StepSeconds(1.2);  // the loading window closes 1 s after the maps stand
        ASSERT_TRUE(Maps().IsBuilt());
        ASSERT_EQ(Maps().sceneNow, Scene::home);
    }
    // Dereferences the manager without a check, so LoadHome must have run first.
    GameScenesManager& Maps() { return *GameScenesManager::instance.Get(); }
    engine::Camera& Camera() { return *engine::Camera::Main(); }
    engine::Vec3 CameraAt() { return Camera().gameObject().transform().Position(); }
};

TEST_F(MapsTest, TheMapsAreBuiltOnePerFrameThenTheCloudsTheTabBarTheTimersAndHome) {
    SeedFinishedGuide("m1");
    LoadHome();
    // Attached between loading and login, so the loading window's own FRAME_ADD is the first line
    // recorded.
    ArgLog notices({NoticeEnum::FRAME_ADD, NoticeEnum::NOTICEHOME, NoticeEnum::CLOSELOADINGUI});
    Login("m1");
    GameScenesManager& maps = Maps();
    // Holds the addresses of the manager's members, not copies of them: the maps are still empty
    // here, and the count below has to see each one appear.
    const engine::Ref<engine::GameObject>* order[] = {
        &maps.homeMap,  &maps.plantingMap, &maps.fishFarmingMap, &maps.adventureMap,
        &maps.tradeMap, &maps.miningMap,   &maps.lumberingMap,   &maps.zooMap};
    // One map stands after each frame, in the build order.
    std::vector<int> built;
    // Leaves as soon as the zoo stands; the limit of 12 frames keeps a map that is never built
    // from looping forever.
    for (int frame = 0; frame < 12 && !maps.zooMap; ++frame) {
        StepFrames(1);
        int count = 0;
        for (auto* map : order)
            if (*map) ++count;
        built.push_back(count);
        if (!maps.zooMap) {
            EXPECT_FALSE(engine().Find("ScenesCloud")) << "the clouds come after the zoo";
        }
    }
    EXPECT_EQ(built, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(engine().Find("ScenesCloud"));
    EXPECT_TRUE(maps.IsBuilt());
    EXPECT_TRUE(IsOpen(FrameEnum::BaseTab));
    EXPECT_TRUE(TimerManager::Instance()->isStartCheckTimer);
    // The home controller rescans as it opens the home map's parts (while the maps are still
    // being built), and the manager once more over all maps: their walkable ground, without the
    // parts that open later.
    engine::Navigation& nav = engine::Navigation::Current();
    EXPECT_EQ(nav.RescanCount(), 2);
    const engine::GridGraph& graph = *nav.Graph();
    // NodeAt is dereferenced unchecked, so the points asked for must lie inside the graph. Home
    // lies around x 0, the farm around 9.875 and the fish map around -9.875.
    auto walkable = [&](float x, float y) { return graph.IsWalkable(*graph.NodeAt({x, y})); };
    EXPECT_TRUE(walkable(0, -3)) << "the village";
    EXPECT_FALSE(walkable(-2.74f, -5.3f)) << "the village pond";
    EXPECT_TRUE(walkable(9.875f, 0)) << "the farm's first part";
    EXPECT_FALSE(walkable(9.875f, 5)) << "the farm's last part opens later";
    EXPECT_FALSE(walkable(-9.875f - 0.85f, 1.6f)) << "a fish pond";
    EXPECT_EQ(maps.sceneNow, Scene::none) << "home is entered two frames later";
    StepFrames(3);
    EXPECT_EQ(maps.sceneNow, Scene::home);
    // The home handler, registered after this log, hears NOTICEHOME first and opens the top bar.
    const std::vector<std::string> expected = {"FRAME_ADD UI_Loading", "FRAME_ADD BaseTab",
                                               "FRAME_ADD TopFence", "NOTICEHOME", "CLOSELOADINGUI"};
    EXPECT_EQ(notices.Lines(), expected);
}

TEST_F(MapsTest, TheFishMapIsEnteredOnceWithItsNoticesAndSounds) {
    EnterHome();
    // Opened before the recorder exists, so its FRAME_ADD does not enter the list; it is there for
    // the map switch to close.
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_GetPig, std::vector<int>{});
    ArgLog notices({NoticeEnum::NBBUTTON, NoticeEnum::STOPAUDIOSOURCE, NoticeEnum::CHECKBASETABBUTTONACTIVE,
                    NoticeEnum::PLAYSOUND, NoticeEnum::FRAME_DEL_ALL, NoticeEnum::FRAME_ADD,
                    NoticeEnum::HIDEREDDOT, NoticeEnum::SETCAMERAOTHERSIZE});
    NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
    // The tab bar hears NBBUTTON first and plays its click (13).
    const std::vector<std::string> expected = {
        "NBBUTTON 2",   "PLAYSOUND 13",      "STOPAUDIOSOURCE 2", "CHECKBASETABBUTTONACTIVE",
        "PLAYSOUND 50", "PLAYSOUND 58",      "FRAME_DEL_ALL",     "FRAME_ADD TopFence",
        "HIDEREDDOT 2", "SETCAMERAOTHERSIZE"};
    EXPECT_EQ(notices.Lines(), expected);
    EXPECT_EQ(Maps().sceneNow, Scene::fishFarming);
    EXPECT_FLOAT_EQ(CameraAt().x, -9.875f);
    EXPECT_FLOAT_EQ(Camera().orthographic_size, CameraOrthSize::Instance()->defaultOtherSize);
    // The limits are the heights of the map's own limit lines, taken over on entry.
    EXPECT_FLOAT_EQ(Maps().otherHighPosY, 6.9f);
    EXPECT_FLOAT_EQ(Maps().otherLowPosY, -6.9f);
    StepFrames(1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_GetPig)) << "a switch closes the open windows";

    NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
    EXPECT_EQ(notices.Lines().size(), expected.size()) << "the current map again sends nothing";
}

TEST_F(MapsTest, TheAdventureMapKeepsTheLimitsOfTheMapLeftAndRefusesDrags) {
    EnterHome();
    NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
    // Created after the fish map is entered, so the sounds of that first switch are not recorded.
    // The fish map also supplies the limit of 6.9 that must survive the next switch.
    ArgLog notices({NoticeEnum::INITADVENTURESCENE, NoticeEnum::PLAYSOUND});
    NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
    // The tab bar's click (13) comes first.
    EXPECT_EQ(notices.Lines(),
              (std::vector<std::string>{"PLAYSOUND 13", "PLAYSOUND 49", "INITADVENTURESCENE"}));
    EXPECT_FLOAT_EQ(Maps().otherHighPosY, 6.9f);
    EXPECT_FALSE(Maps().CanMoveMap());
    NoticeTool::Broadcast(NoticeEnum::NOTICEBRANCHADVENTURE, engine::Args{engine::Box(3)});
    // A copy, while Lines() itself refers to the growing list. The count covers both requests: one
    // start from the first notice, none from the branch notice.
    const auto lines = notices.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("INITADVENTURESCENE")), 1)
        << "a branch adventure asked for on the adventure map does not start";
}

TEST_F(MapsTest, AMapWithoutItsLimitLinesIsEnteredWithTheOldLimitsAndALogLine) {
    EnterHome();
    engine::GameObject* bare = engine::GameObject::Create("Fish").Get();
    Maps().fishFarmingMap = engine::Ref<engine::GameObject>(bare);
    // Read before the switch, because it is the home map's limit that has to remain when the bare
    // object offers no line to read.
    const float top = Maps().otherHighPosY;
    NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
    EXPECT_EQ(Maps().sceneNow, Scene::fishFarming);
    EXPECT_FLOAT_EQ(CameraAt().x, -9.875f);
    EXPECT_FLOAT_EQ(Maps().otherHighPosY, top);
    EXPECT_TRUE(Logs().Contains(
        engine::LogLevel::Error,
        "the map template Prefabs/Scenes/Fish has no \"topLine\"; that limit stays as it was"));
    // A drag still ends inside the limits it has.
    Ui().Drag({400, 1700}, {400, 100}, 10);
    StepSeconds(1);
    // The limit applies to the upper edge of the view, which lies half a view height above the
    // camera's centre.
    EXPECT_LE(CameraAt().y, top - Camera().ViewSize().y / 2 + 1e-4f);
}

TEST_F(MapsTest, ADiagonalDragOnTheFishMapMovesOnlyUpAndStopsAtTheTopLineLessHalfTheView) {
    EnterHome();
    NoticeTool::Broadcast(NoticeEnum::NOTICEFISH);
    StepFrames(1);
    ASSERT_TRUE(Maps().CanMoveMap());
    // Dragging down and to the right pulls the map down: the camera goes up, never sideways.
    Ui().Drag({400, 1500}, {900, 300}, 10);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(CameraAt().x, -9.875f);
    // Shows that the drag moved the camera at all; without it, the later check at the limit would
    // not tell dragging from a camera placed there.
    EXPECT_GT(CameraAt().y, 0.5f);
    // Drags between the top bar and the tab bar, so the HUD does not take them.
    for (int i = 0; i < 3; ++i)
        Ui().Drag({400, 1450}, {400, 350}, 10);
    StepSeconds(1);
    const float halfView = Camera().ViewSize().y / 2;
    // With a half view of 3, for example, the camera would stop at 3.9, so that nothing above the
    // line at 6.9 comes into sight.
    EXPECT_NEAR(CameraAt().y, 6.9f - halfView, 1e-4f);
    EXPECT_FLOAT_EQ(CameraAt().x, -9.875f);
}

TEST_F(MapsTest, APinchAtHomeIsRefusedOutsideItsRangeAndBlocksTapsForAShortTime) {
    EnterHome();
    CameraOrthSize& sizer = *CameraOrthSize::Instance();
    const float home = sizer.defaultHomeSize;
    ASSERT_FLOAT_EQ(Camera().orthographic_size, home);
    // Fingers spread to three times their distance in one frame: (2 - 3) x the size is refused.
    Ui().PointerDown({440, 960}, 0);
    Ui().PointerDown({640, 960}, 1);
    StepFrames(1);
    Ui().PointerMove({240, 960}, 0);
    Ui().PointerMove({840, 960}, 1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Camera().orthographic_size, home);
    // The refused zoom still counts as a pinch: two fingers on the screen are enough to block
    // taps.
    EXPECT_FALSE(sizer.CanButtonEvent());
    // A small spread zooms in inside the range.
    Ui().PointerMove({230, 960}, 0);
    Ui().PointerMove({850, 960}, 1);
    StepFrames(1);
    // The fingers went from 600 to 620 apart, a ratio of about 1.033, so the size is multiplied by
    // 2 - 1.033, about 0.967. The ratio is taken against the previous frame, not against the start
    // of the pinch.
    const float zoomed = Camera().orthographic_size;
    EXPECT_LT(zoomed, home);
    EXPECT_GE(zoomed, sizer.minPinchScale * home);
    Ui().PointerUp({230, 960}, 0);
    Ui().PointerUp({850, 960}, 1);
    StepFrames(1);
    // Taps stay refused for pinchZoomDefaultTime after the last frame with two fingers.
    StepSeconds(sizer.pinchZoomDefaultTime - 0.1);
    // Still about a tenth of a second short of the waiting time; the next step of 0.15 s carries
    // the clock past it.
    EXPECT_FALSE(sizer.CanButtonEvent());
    StepSeconds(0.15);
    EXPECT_TRUE(sizer.CanButtonEvent());

    // The wheel zooms the home map too, but never another map.
    NoticeTool::Broadcast(NoticeEnum::NOTICEPLANTING);
    // Measured after the switch, since the planting map is entered with its own camera size and
    // not the home one.
    const float other = Camera().orthographic_size;
    engine::Input::Current().FeedWheel(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Camera().orthographic_size, other);
}

TEST_F(MapsTest, TheStartSizeFitsTheScreenAndIsLogged) {
    LoadHome();
    // Screen height over width is 1.7778, and divided by 0.585 gives about 3.0389 for the other
    // maps. Home shows 1.6 times as much, which is the 4.862298 in the log line. No login is
    // needed for this.
    const float other = 1920.0f / 1080.0f / 0.585f;
    EXPECT_FLOAT_EQ(CameraOrthSize::Instance()->defaultOtherSize, other);
    EXPECT_FLOAT_EQ(Camera().orthographic_size, other * 1.6f);
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Info, "设备宽:1080 设备高:1920 设定OrthographicSize:4.862298"));
}

TEST_F(MapsTest, AFollowMovesAFifthOfTheWayAndEndsByItselfWhenTheTargetGoes) {
    EnterHome();
    // Size and position are noted before the follow begins, as these are what it has to give back
    // at its end.
    const float size = Camera().orthographic_size;
    const engine::Vec3 before = CameraAt();
    engine::GameObject* pig = engine::GameObject::Create("FightPig").Get();
    pig->transform().SetPosition({2, 1, 0});
    FollowTarget::GlobalSetTarget(pig);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_CancelCameraFollow);
    // Checked before any frame is stepped: the zoom applies at once, while the position approaches
    // the target frame by frame.
    EXPECT_FLOAT_EQ(Camera().orthographic_size, FollowTarget::cameraOrthographicSize - 1.5f);
    StepFrames(1);
    // Each frame keeps 0.85 of the camera's position and adds 0.15 of the target's. From x 0
    // towards 2 that gives 0.3, then 0.255 + 0.3 = 0.555.
    EXPECT_NEAR(CameraAt().x, 0.15f * 2, 1e-5f);
    EXPECT_NEAR(CameraAt().y, 0.15f * 1, 1e-5f);
    StepFrames(1);
    EXPECT_NEAR(CameraAt().x, 0.85f * 0.3f + 0.15f * 2, 1e-5f);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_CancelCameraFollow));

    engine::GameObject::Destroy(pig);
    // Nothing tells the follow to stop; within these frames it has to notice that its target is
    // gone, restore the view and close its window.
    StepFrames(2);
    EXPECT_FALSE(FollowTarget::set);
    EXPECT_FLOAT_EQ(Camera().orthographic_size, size);
    EXPECT_FLOAT_EQ(CameraAt().x, before.x);
    EXPECT_FLOAT_EQ(CameraAt().y, before.y);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_CancelCameraFollow));
}

TEST_F(MapsTest, TheStopButtonOfAFollowRestoresTheView) {
    EnterHome();
    engine::GameObject* pig = engine::GameObject::Create("FightPig").Get();
    pig->transform().SetPosition({-2, 3, 0});
    FollowTarget::GlobalSetTarget(pig);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_CancelCameraFollow);
    StepFrames(5);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer02/UI_CancelCameraFollow/CancelButton"));
    // The button ends the follow and puts the camera back immediately, whereas the window needs
    // one more frame to close.
    EXPECT_FALSE(FollowTarget::set);
    EXPECT_FLOAT_EQ(CameraAt().x, 0);
    StepFrames(1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_CancelCameraFollow));
}

}  // namespace
}  // namespace startroad
