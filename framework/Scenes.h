#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// Two places of the scene, the top and the bottom, set in the scene's template (fields "top"
// and "down"); nothing reads them.
class Scenes : public engine::Component {
  public:
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> down;

    // Registers the component under "Scenes" with its two fields.
    static void RegisterComponent();
};
