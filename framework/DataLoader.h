#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace KoroGame {

// Loads the scene "home" one frame after its object becomes active.
class DataLoader : public engine::Component {
  public:
    engine::Ref<engine::Text> text;  // a text of the scene; not used

  protected:
    void Start() override;

  private:
    engine::Routine Load();
};

}  // namespace KoroGame
