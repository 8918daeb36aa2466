#pragma once
#include <memory>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/nav/Navigation.h"
#include "framework/NoticeEnum.h"

// The eight maps of the game side by side in the "home" scene, 9.875 world units apart on the x
// axis, and the switching between them. A switch never loads a scene: it moves the camera to the
// map, records it as the current one, closes the open windows and tells the tab bar, the top
// bar, the sound player and the camera sizer.
//
// InsMap builds the maps one per frame at the start of play, then the cloud layer, rescans the
// path-finding graph over all maps, registers the switch and fight notices, opens the tab bar,
// starts the stamina and attempt timers, enters the home map and lets the loading screen go.
class GameScenesManager : public engine::Component {
  public:
    // The maps; not saved. No switch sets zoo2 or hall.
    enum class Scene : int {
        none = 0,
        zoo2 = 1,
        zoo = 2,
        lumbering = 3,
        fishFarming = 4,
        planting = 5,
        home = 6,
        adventure = 7,
        trade = 8,
        mining = 9,
        hall = 10
    };

    // The manager of the scene, set when it is created.
    static inline engine::Ref<GameScenesManager> instance;

    // The eight maps, set as they are built.
    engine::Ref<engine::GameObject> homeMap, plantingMap, fishFarmingMap, adventureMap, tradeMap, miningMap,
        lumberingMap, zooMap;
    // Template fields: where the maps are placed, and where the map controllers put their pigs.
    engine::Ref<engine::GameObject> mapParent;
    engine::Ref<engine::GameObject> pigParent;

    Scene sceneNow = Scene::none;
    bool isFight = false;   // between FIGHTBEGIN and FIGHTCLEAR
    bool isMoving = false;  // blocks camera drags; nothing sets it
    // The current map's camera limits in world units.
    float otherHighPosY = 4;
    float otherLowPosY = -4;
    float otherLeftPosX = 0;
    float otherRightPosX = 0;

    // Starts the build of the maps (once per start of play; a second call is refused with a log).
    void InsMap();
    bool IsBuilt() const { return built_; }
    bool IsHome() const { return sceneNow == Scene::home; }
    // Whether a camera drag or pinch may act now.
    bool CanMoveMap() const;
    // SWITCHSCENE [false] (left) or [true] (right), unless more than two windows are open, a
    // fight runs or the tutorial runs.
    void SwitchSceneLeft();
    void SwitchSceneRight();

    // The scene's walkable graph over all maps (configured when the manager wakes), rescanned
    // once the maps stand.
    engine::Navigation& Nav() { return engine::Navigation::Current(); }

    // The camera positions that keep the view inside the current map's lines: the top line minus
    // half the view's height, the bottom line plus it, the left line plus half the view's width
    // and the right line minus it (home only has left and right lines).
    float GetHightPosY_OtherScenes() const;
    float GetLowPosY_OtherScenes() const;
    float GetLeftPosX_OtherScenes() const;
    float GetRightPosX_OtherScenes() const;
    // A camera position clamped into those limits after a drag step: on the home map x is raised
    // to the lowest and then lowered to the highest; on every map y is lowered to the highest and
    // then raised to the lowest. z is kept.
    engine::Vec3 Clamp(engine::Vec3 camera) const;

    // Distance between two neighbouring maps on the x axis.
    static constexpr float kMapSpacing = 9.875f;

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct MapInfo;
    static const MapInfo* Info(Scene scene);

    engine::Routine BuildMaps();
    // The set-up once the maps stand: notices, the tab bar, the timers.
    void SetUpAfterBuild();
    void StartCheckTimer();
    void RegisterNotices(bool on);
    int guideLookedAt_ = -1;  // the last guide step GuideLooksAt has seen

    // Step B of a switch to `scene`; `branchID` is the branch adventure's id for
    // NOTICEBRANCHADVENTURE.
    void Enter(Scene scene, const engine::Args* branchArgs);
    void ReadLimits(const MapInfo& info, const engine::GameObject& map, bool horizontal);

    void NoticeAdventure(NoticeEnum id, engine::Args& args);
    void NoticeBranchAdventure(NoticeEnum id, engine::Args& args);
    void NoticeFish(NoticeEnum id, engine::Args& args);
    void NoticeHome(NoticeEnum id, engine::Args& args);
    void NoticePlanting(NoticeEnum id, engine::Args& args);
    void NoticeTrade(NoticeEnum id, engine::Args& args);
    void NoticeLumbering(NoticeEnum id, engine::Args& args);
    void NoticeMining(NoticeEnum id, engine::Args& args);
    void NoticeZoo(NoticeEnum id, engine::Args& args);
    // MASK_SHOW [step, x, y, width, height, world, can activate]: the first time a guide step
    // points at a map object that lies outside the part of the screen between the top and bottom
    // bars, the camera moves over it (within the map's limits; x only on the home map), because
    // nobody can drag the map while the guide's mask is up.
    void GuideLooksAt(NoticeEnum id, engine::Args& args);
    void FightBegin(NoticeEnum id, engine::Args& args);
    void FightClear(NoticeEnum id, engine::Args& args);

    engine::Ref<engine::GameObject>& MapField(Scene scene);

    bool building_ = false;
    bool built_ = false;
    bool registered_ = false;
};
