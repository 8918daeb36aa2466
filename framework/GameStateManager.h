#pragma once
#include "engine/Box.h"
#include "framework/NoticeEnum.h"
#include "framework/Singleton.h"

// The edit mode of the home map.
enum class GameState : int {
    NormalState = 0,
    MoveBuildingState = 1,
    BuildBuildingState = 2,
    ToDecorationState = 3,
    ToRemoveDecorationState = 4,
};

// Holds the home map's edit mode. The map objects, plots and panels of the home map read
// GameStateManager::Instance()->gameState and act only in the mode they expect. While active it
// listens to the notices that enter and leave the modes; each sets its mode whatever the mode
// was before:
//   TOBUILDBUILDING       BuildBuildingState
//   EXITBUILDBUILDING     NormalState, and closes the cancel-build window (UI_CancelBuild)
//   TODECORATION          ToDecorationState
//   EXITDECORATION        NormalState
//   TOREMOVEDECORATION    ToRemoveDecorationState
//   EXITREMOVEDECORATION  NormalState
//   TOMOVEBUILDING        MoveBuildingState
//   EXITMOVEBUILDING      NormalState
class GameStateManager : public Singleton<GameStateManager> {
  public:
    GameState gameState = GameState::NormalState;

    // Registers the component under "GameStateManager".
    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void OnNotice(NoticeEnum id, engine::Args& args);
};
