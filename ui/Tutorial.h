#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// A step holder: at its start it moves its own object under the first of its places and gives
// the tutorial button a click listener that does nothing (the first step never advances).
// Without a place it destroys its own object. Template fields: tutorialButton, buttonPlaces.
class Tutorial : public engine::Component {
  public:
    engine::Ref<engine::GameObject> tutorialButton;
    std::vector<engine::Ref<engine::GameObject>> buttonPlaces;
    int step = 0;

    static void RegisterComponent();

  protected:
    void Start() override;
};
