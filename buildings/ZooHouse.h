#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/ButtonFastLock.h"

// The zoo's one-key harvest button on the home map: ONEKEYHARVEST_ZOO, guarded against a second
// press within half a second. No unlock hides it.
class ZooHouse : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Button> oneKeyHarvestButton;
    engine::Ref<KoroFramework::ButtonFastLock> buttonFastLock;

    static void RegisterComponent();

  protected:
    void Start() override;
};
