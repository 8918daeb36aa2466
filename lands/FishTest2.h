#pragma once
#include "engine/Component.h"

// A fish sprite swimming to and fro on the fish map: every maxTime frames its local x moves one
// step of kStep, to the left first. Its bounds are drawn anew at each turn (the left one from
// minX to 0, the right one from 0 to maxX); at the left bound it turns to face right (mirrored),
// at the right bound it faces left again (unmirrored).
class FishTest2 : public engine::Component {
  public:
    // Template fields.
    int maxTime = 20;
    float minX = -0.1f;
    float maxX = 0.1f;

    static constexpr float kStep = 0.01f;

    int frames = 0;
    bool right = false;
    float leftBound = 0;
    float rightBound = 0;

    static void RegisterComponent();

  protected:
    void Start() override;
    void Update() override;

  private:
    void Face(bool mirrored);
};
