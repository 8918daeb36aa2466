#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/SpriteSlider.h"

// The warehouse beside a lumbering plot: empty before the plot opens, then its wood piles fill
// as the run goes on, with the run's countdown; 30 s into a minute after the run's end it shows
// the finish effect and the collect button (which the plot binds), and then keeps the button
// until the plot initialises again.
class LumberingWarehouse : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> empty, complete, finishEffect;
    std::vector<engine::Ref<engine::GameObject>> wood;  // piles in filling order
    engine::Ref<engine::Button> harvestButton;
    engine::Ref<engine::GameObject> sliderTimeCanvas;
    engine::Ref<engine::Text> timeText;
    engine::Ref<SpriteSlider> slider;

    int landID = 0;

    void SetLandID(int id);
    void UpdateWarehouse();
    // A copy of the collect effect at the finish effect.
    void GetEffect();

    static void RegisterComponent();
};
