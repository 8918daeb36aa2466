/*
 * Builds the eight maps side by side in the world and switches between them by moving the camera.
 * InsMap starts BuildMaps, which fills the map fields, then registers the notice listeners and
 * broadcasts NOTICEHOME, so the first entry takes the same path as later ones. The map notices all
 * end in Enter, which updates sceneNow, the interface, the sound and the camera. Enter also reads
 * the limit lines of the maps other than adventure, and Clamp and the limit getters use those
 * values afterwards.
 */
#include "world/GameScenesManager.h"

#include <string>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"
#include "framework/GameStateManager.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "framework/Sound.h"
#include "state/AdventureModule.h"
#include "state/LogicModule.h"
#include "state/TimerManager.h"
#include "tables/FrameData.h"
#include "world/AdventureType.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

// One row of the map table: where the map stands, which tab button shows it, which notice
// enters it and which sound plays after the common one (0: none).
struct GameScenesManager::MapInfo {
    Scene scene;
    const char* path;
    float x;
    // Sent with NBBUTTON and HIDEREDDOT on entry, so it must agree with the numbering those
    // listeners use.
    int tab;
    int secondSound;
};

namespace {

constexpr int kAdventureTab = 5;
// The graph covers every map: 9.875 units of width each, from the mining map to the adventure
// map, and the maps' height.
constexpr float kGraphLeft = -35.0f;
constexpr float kGraphBottom = -12.0f;
constexpr float kGraphCell = 0.25f;
// 320 cells of 0.25 make 80 units, from x = -35 to 45, and 96 cells make 24, from y = -12 to 12. A
// map placed outside that range would lie off the graph.
constexpr int kGraphWidth = 320;
constexpr int kGraphHeight = 96;

// The build order of the maps.
constexpr GameScenesManager::Scene kBuildOrder[] = {
    GameScenesManager::Scene::home,        GameScenesManager::Scene::planting,
    GameScenesManager::Scene::fishFarming, GameScenesManager::Scene::adventure,
    GameScenesManager::Scene::trade,       GameScenesManager::Scene::mining,
    GameScenesManager::Scene::lumbering,   GameScenesManager::Scene::zoo};

}  // namespace

// The result points into a static table and stays valid for the whole run. BuildMaps and Enter
// dereference it without a test, so a scene passed to them needs a row here.
const GameScenesManager::MapInfo* GameScenesManager::Info(Scene scene) {
    static const MapInfo kMaps[] = {
        {Scene::mining, "Prefabs/Scenes/Mining", -29.875f, 0, 55},
        {Scene::lumbering, "Prefabs/Scenes/Lumbering", -19.875f, 1, 55},
        {Scene::fishFarming, "Prefabs/Scenes/Fish", -9.875f, 2, 58},
        {Scene::home, "Prefabs/New/Scene_New/Home", 0.0f, 3, 0},
        {Scene::planting, "Prefabs/Scenes/Farm", 9.875f, 4, 0},
        {Scene::zoo, "Prefabs/Scenes/Zoo", 19.875f, 7, 54},
        {Scene::trade, "Prefabs/Scenes/Trade", 29.875f, 6, 0},
        {Scene::adventure, "Prefabs/Scenes/Adventure", 39.875f, kAdventureTab, 0},
    };
    for (const MapInfo& m : kMaps)
        if (m.scene == scene) return &m;
    return nullptr;
}

// Returns a reference so that BuildMaps can store a map through it and Enter can read it back. The
// default case is the zoo's, so a new scene needs its own case or it would share that field.
engine::Ref<engine::GameObject>& GameScenesManager::MapField(Scene scene) {
    switch (scene) {
        case Scene::home:
            return homeMap;
        case Scene::planting:
            return plantingMap;
        case Scene::fishFarming:
            return fishFarmingMap;
        case Scene::adventure:
            return adventureMap;
        case Scene::trade:
            return tradeMap;
        case Scene::mining:
            return miningMap;
        case Scene::lumbering:
            return lumberingMap;
        default:
            return zooMap;
    }
}

void GameScenesManager::Awake() {
    instance = engine::Ref<GameScenesManager>(this);
    // Sets just the dimensions of the graph; the maps do not exist yet, and BuildMaps rescans once
    // they stand.
    engine::Navigation::Current().Configure({kGraphLeft, kGraphBottom}, kGraphCell, kGraphWidth,
                                            kGraphHeight);
}

void GameScenesManager::OnDisable() {
    // Has no effect if the listeners were not registered yet, because RegisterNotices compares the
    // request with registered_.
    RegisterNotices(false);
}

void GameScenesManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void GameScenesManager::InsMap() {
    if (building_ || built_) {
        engine::Log::Error("GameScenesManager.InsMap: the maps are already built for this start of play");
        return;
    }
    // Set before the routine starts, since the build spans several frames and a second call in
    // that time must be refused.
    building_ = true;
    StartRoutine(BuildMaps());
}

engine::Routine GameScenesManager::BuildMaps() {
    co_await engine::EndOfFrame{};
    for (Scene scene : kBuildOrder) {
        const MapInfo& info = *Info(scene);
        engine::Ref<engine::GameObject> map =
            KoroFramework::ObjTools::CreatePrefab(mapParent.Get(), info.path);
        if (map) map->transform().SetPosition({info.x, 0, 0});
        // A template that fails to load leaves an empty reference here and the build goes on;
        // Enter copes with the missing map later.
        MapField(scene) = map;
        // The build runs at the end of the frame, so the next end of a frame is the next frame's:
        // one map a frame.
        if (scene != Scene::zoo) co_await engine::EndOfFrame{};
    }
    KoroFramework::ObjTools::CreatePrefab(nullptr, "Prefabs/Cloud/ScenesCloud");
    // Has to follow the placing of the last map, or the graph would miss whatever was added after
    // the scan.
    engine::Navigation::Current().Rescan();
    SetUpAfterBuild();
    building_ = false;
    built_ = true;

    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    // Reaches NoticeHome because SetUpAfterBuild has already registered the listeners; broadcast
    // any earlier, it would not reach this class.
    NoticeTool::Broadcast(NoticeEnum::NOTICEHOME);
    if (KoroFramework::LogicModule::Instance().IsInTU())
        NoticeTool::Broadcast(NoticeEnum::SETGUIDEMASKSTATE, engine::Args{engine::Box(true)});
    // Comes after the home notice, so the loading screen is told to close once home has been
    // requested.
    NoticeTool::Broadcast(NoticeEnum::CLOSELOADINGUI);
}

void GameScenesManager::SetUpAfterBuild() {
    RegisterNotices(true);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::BaseTab);
    StartCheckTimer();
}

void GameScenesManager::StartCheckTimer() {
    if (TimerManager* timers = TimerManager::Instance())
        timers->StartCheckTimer();
    else
        engine::Log::Warning(
            "GameScenesManager: the scene has no TimerManager; the stamina and attempt timers are not "
            "started");
}

void GameScenesManager::RegisterNotices(bool on) {
    // Makes repeated calls harmless: a second registration would otherwise run each handler twice
    // per notice.
    if (on == registered_) return;
    registered_ = on;
    // One list serves both directions, so a listener added here is also removed again on disable.
    const std::pair<NoticeEnum, NoticeCall> listeners[] = {
        {NoticeEnum::NOTICEADVENTURE, NoticeCall(this, &GameScenesManager::NoticeAdventure)},
        {NoticeEnum::NOTICEBRANCHADVENTURE, NoticeCall(this, &GameScenesManager::NoticeBranchAdventure)},
        {NoticeEnum::NOTICEFISH, NoticeCall(this, &GameScenesManager::NoticeFish)},
        {NoticeEnum::NOTICEHOME, NoticeCall(this, &GameScenesManager::NoticeHome)},
        {NoticeEnum::NOTICEPLANTING, NoticeCall(this, &GameScenesManager::NoticePlanting)},
        {NoticeEnum::NOTICETRADE, NoticeCall(this, &GameScenesManager::NoticeTrade)},
        {NoticeEnum::NOTICELUMBERING, NoticeCall(this, &GameScenesManager::NoticeLumbering)},
        {NoticeEnum::NOTICEMINING, NoticeCall(this, &GameScenesManager::NoticeMining)},
        {NoticeEnum::NOTICEZOO, NoticeCall(this, &GameScenesManager::NoticeZoo)},
        {NoticeEnum::FIGHTBEGIN, NoticeCall(this, &GameScenesManager::FightBegin)},
        {NoticeEnum::MASK_SHOW, NoticeCall(this, &GameScenesManager::GuideLooksAt)},
        {NoticeEnum::FIGHTCLEAR, NoticeCall(this, &GameScenesManager::FightClear)},
    };
    for (const auto& [id, call] : listeners) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    }
}

// Takes the map's limits from marker children found by name. With `horizontal` false the left and
// right limits keep their values, since Clamp applies them on the home map alone.
void GameScenesManager::ReadLimits(const MapInfo& info, const engine::GameObject& map, bool horizontal) {
    // `x` picks the coordinate to store: a vertical line gives its x, a horizontal one its y.
    auto line = [&](const char* name, float& out, bool x) {
        if (engine::GameObject* found = KoroFramework::ObjTools::FindChild(&map, name)) {
            engine::Vec3 p = found->transform().Position();
            out = x ? p.x : p.y;
        } else {
            engine::Log::Error(std::string("GameScenesManager: the map template ") + info.path +
                               " has no \"" + name + "\"; that limit stays as it was");
        }
    };
    line("topLine", otherHighPosY, false);
    line("downLine", otherLowPosY, false);
    if (horizontal) {
        line("leftLine", otherLeftPosX, true);
        line("rightLine", otherRightPosX, true);
    }
}

// The single way onto a map. `branchArgs` is null except for a branch adventure, where its first
// element is passed on to the adventure map.
void GameScenesManager::Enter(Scene scene, const engine::Args* branchArgs) {
    const MapInfo& info = *Info(scene);
    engine::GameObject* map = MapField(scene).Get();
    const bool adventure = scene == Scene::adventure;
    // The home handler refreshes its vertical limits even when home is current already.
    if (scene == Scene::home && map) ReadLimits(info, *map, false);
    // A notice for the current map stops here, so it neither closes open windows nor recentres the
    // camera.
    if (sceneNow == scene) return;

    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(info.tab)});
    // NBBUTTON goes out before this assignment and the other notices after it, so code reading
    // sceneNow during CHECKBASETABBUTTONACTIVE finds the new map.
    sceneNow = scene;
    NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(2)});
    NoticeTool::Broadcast(NoticeEnum::CHECKBASETABBUTTONACTIVE);
    PlaySound(adventure ? Sound::adventureMusic : Sound::townMusic);
    if (info.secondSound != 0)
        NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(info.secondSound)});
    // Must come before the top bar is shown below, as it would close that as well.
    KoroGame::KoroFrame::HideAllFrame();
    guideLookedAt_ = -1;  // the guide's map object is looked for again on the new map
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Transform& t = camera->gameObject().transform();
        // Centres on the map, for example x = 9.875 and y = 0 for planting, and keeps z so the
        // camera's depth does not change.
        t.SetPosition({info.x, 0, t.Position().z});
    }
    if (!adventure) {
        // Adventure is left out, so the limits of the previous map remain in the fields while it
        // is shown. A missing map is logged and the rest of the entry still runs.
        if (map)
            ReadLimits(info, *map, scene == Scene::home);
        else
            engine::Log::Error(std::string("GameScenesManager: the map ") + info.path + " was not built");
    }

    if (!adventure) {
        KoroGame::KoroFrame::ShowFrame(FrameEnum::TopFence);
        NoticeTool::Broadcast(NoticeEnum::HIDEREDDOT, engine::Args{engine::Box(info.tab)});
        NoticeTool::Broadcast(scene == Scene::home ? NoticeEnum::SETCAMERAHOMESIZE
                                                   : NoticeEnum::SETCAMERAOTHERSIZE);
        return;
    }
    // The adventure map sets itself up for the kind of adventure (the area or branch map) on
    // INITADVENTURESCENE and opens the top bar above it; a second top bar here would stand on
    // the first one, so a branch adventure opens none of its own.
    if (branchArgs) {
        NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE,
                              engine::Args{engine::Box(AdventureType::branch), (*branchArgs)[0]});
    } else {
        NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(AdventureType::main)});
    }
    NoticeTool::Broadcast(NoticeEnum::HIDEREDDOT, engine::Args{engine::Box(kAdventureTab)});
    KoroGame::AdventureModule::Instance().LoadMessage();
    NoticeTool::Broadcast(NoticeEnum::SETCAMERAOTHERSIZE);
}

void GameScenesManager::NoticeAdventure(NoticeEnum, engine::Args&) {
    Enter(Scene::adventure, nullptr);
}
void GameScenesManager::NoticeBranchAdventure(NoticeEnum, engine::Args& args) {
    // Reads the first argument as an int and drops the value; Enter forwards the box itself.
    engine::Arg<int>(args, 0);
    Enter(Scene::adventure, &args);
}
void GameScenesManager::NoticeFish(NoticeEnum, engine::Args&) {
    Enter(Scene::fishFarming, nullptr);
}
void GameScenesManager::NoticeHome(NoticeEnum, engine::Args&) {
    Enter(Scene::home, nullptr);
}
void GameScenesManager::NoticePlanting(NoticeEnum, engine::Args&) {
    Enter(Scene::planting, nullptr);
}
void GameScenesManager::NoticeTrade(NoticeEnum, engine::Args&) {
    Enter(Scene::trade, nullptr);
}
void GameScenesManager::NoticeLumbering(NoticeEnum, engine::Args&) {
    Enter(Scene::lumbering, nullptr);
}
void GameScenesManager::NoticeMining(NoticeEnum, engine::Args&) {
    Enter(Scene::mining, nullptr);
}
void GameScenesManager::NoticeZoo(NoticeEnum, engine::Args&) {
    Enter(Scene::zoo, nullptr);
}
void GameScenesManager::FightBegin(NoticeEnum, engine::Args&) {
    // While this is true, SwitchSceneLeft and SwitchSceneRight do nothing.
    isFight = true;
}
void GameScenesManager::FightClear(NoticeEnum, engine::Args&) {
    isFight = false;
}

// IsInTU overrides everything else. With three layers open, a state other than NormalState still
// allows moving, even on the adventure map, while NormalState refuses because its limit is two. A
// missing frame manager counts as no open layer, and a missing state manager leaves the last test
// to decide.
bool GameScenesManager::CanMoveMap() const {
    if (KoroFramework::LogicModule::Instance().IsInTU()) return false;
    KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
    const int open = frames ? frames->GetLayer() : 0;
    const GameStateManager* states = GameStateManager::Instance();
    if (states && states->gameState != GameState::NormalState && open < 4) return true;
    return !isMoving && open <= 2 && sceneNow != Scene::adventure;
}

namespace {
// Half the main camera's view, in world units; none without a camera.
engine::Vec2 HalfView() {
    engine::Camera* camera = engine::Camera::Main();
    // The zero fallback makes the limit getters return the bare line positions.
    return camera ? camera->ViewSize() * 0.5f : engine::Vec2{};
}
}  // namespace

float GameScenesManager::GetHightPosY_OtherScenes() const {
    // Limits apply to the camera's centre, so half the view is taken off. With the top line at 12
    // and a view 10 high the centre may rise to 7, where the view's upper edge meets the line.
    return otherHighPosY - HalfView().y;
}
float GameScenesManager::GetLowPosY_OtherScenes() const {
    return otherLowPosY + HalfView().y;
}
float GameScenesManager::GetLeftPosX_OtherScenes() const {
    return otherLeftPosX + HalfView().x;
}
float GameScenesManager::GetRightPosX_OtherScenes() const {
    return otherRightPosX - HalfView().x;
}

// Brings the guide's target into view when a bar or the screen edge would hide it. Argument 0 is
// the step, 1 and 2 are the world position, and 5 must be true for anything to happen.
void GameScenesManager::GuideLooksAt(NoticeEnum, engine::Args& args) {
    // The screen bands the top bar and the bottom tab bar cover (screen points of 1080 x 1920).
    constexpr float kTopBand = 260, kBottomBand = 320, kSideBand = 60;
    const int step = engine::Arg<int>(args, 0);
    if (!engine::Arg<bool>(args, 5) || step == guideLookedAt_) return;
    // Recorded before the visibility test, so each step is examined once and repeated notices do
    // not drag the camera back. Enter resets it to -1.
    guideLookedAt_ = step;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 target{engine::Arg<float>(args, 1), engine::Arg<float>(args, 2), 0};
    const engine::Vec2 at = camera->WorldToScreen(target);
    const engine::Vec2 screen = engine::Screen::Size();
    // On a 1080 x 1920 screen the target counts as visible for x from 60 to 1020 and y from 320 to
    // 1660.
    if (at.x >= kSideBand && at.x <= screen.x - kSideBand && at.y >= kBottomBand &&
        at.y <= screen.y - kTopBand)
        return;
    engine::Transform& t = camera->gameObject().transform();
    const engine::Vec3 now = t.Position();
    // Away from home x stays as it is, because Clamp limits x on the home map alone.
    t.SetPosition(Clamp({IsHome() ? target.x : now.x, target.y, now.z}));
}

// The later test wins when the limits cross on a map smaller than the view. With lines at 3 and -3
// and a half height of 5, the upper limit is -2 and the lower 2, so y = 0 becomes -2 and then 2.
engine::Vec3 GameScenesManager::Clamp(engine::Vec3 p) const {
    if (IsHome()) {
        if (p.x < GetLeftPosX_OtherScenes()) p.x = GetLeftPosX_OtherScenes();
        if (p.x > GetRightPosX_OtherScenes()) p.x = GetRightPosX_OtherScenes();
    }
    if (p.y > GetHightPosY_OtherScenes()) p.y = GetHightPosY_OtherScenes();
    if (p.y < GetLowPosY_OtherScenes()) p.y = GetLowPosY_OtherScenes();
    return p;
}

void GameScenesManager::SwitchSceneLeft() {
    KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
    // More than two open layers, a fight or IsInTU blocks the switch; without a frame manager the
    // layer test is skipped.
    if ((frames && frames->GetLayer() > 2) || isFight || KoroFramework::LogicModule::Instance().IsInTU())
        return;
    // The flag carries the direction: false for left, true for right.
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(false)});
}

void GameScenesManager::SwitchSceneRight() {
    KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
    if ((frames && frames->GetLayer() > 2) || isFight || KoroFramework::LogicModule::Instance().IsInTU())
        return;
    NoticeTool::Broadcast(NoticeEnum::SWITCHSCENE, engine::Args{engine::Box(true)});
}

void GameScenesManager::RegisterComponent() {
    // BuildMaps creates the maps under mapParent, so the template has to set that field.
    engine::ComponentRegistry::Register<GameScenesManager>(
        "GameScenesManager", {engine::Field<GameScenesManager>("mapParent", &GameScenesManager::mapParent),
                              engine::Field<GameScenesManager>("pigParent", &GameScenesManager::pigParent)});
}
