#pragma once
#include "engine/Component.h"

// A waiter figure of the restaurant's dining room: shown for one sale, it plays its serving
// animation once ("restaurant_role") and hides itself when that has ended. A figure without an
// animator serves for kServeSeconds.
class restaurantRole : public engine::Component {
  public:
    static constexpr double kServeSeconds = 1.5;

    static void RegisterComponent();

  protected:
    void OnEnable() override { served_ = 0; }
    void Update() override;

  private:
    double served_ = 0;
};
