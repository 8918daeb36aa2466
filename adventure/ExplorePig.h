#pragma once
#include <string>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeEnum.h"

// A pig figure of the exploration window. When it is shown it takes a random place around its
// template place (x within rX, y within rY); then, on every one-second tick while the
// exploration has time left, it bobs up or down (2 in 5), rests (1 in 5) or finds coins, wood or
// stone (2 in 5: coin 1 in 10, wood 1 in 10, stone 1 in 5), shown by a popup that rises over it.
// The finds are only shown: the rewards come at the end of the exploration.
class ExplorePig : public engine::Component {
  public:
    static constexpr const char* kResourceLog = "Prefabs/Element/ExploreResourcesLog";

    // Template field: the figure's animator.
    engine::Ref<engine::Animator> anim;

    float rX = 20;
    float rY = 40;
    float startY = 0;
    int rNum = 0;
    int itemID = 0;
    int adventureID = 0;
    // Whether the popup template exists; looked up when the figure is shown.
    bool resourceLog = false;

    // Keeps the level and starts listening to RUN.
    void SetAdventureID(int id);
    void Tick(NoticeEnum id, engine::Args& args);

    // The item a find of draw `roll` (1 to 4) shows: 1 coin, 2 wood, 3 and 4 stone.
    static int FoundItem(int roll) { return roll >= 3 ? 3 : roll; }

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Bob();
    void Find();
};
