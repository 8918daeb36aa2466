#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/LogoStruct.h"

namespace KoroGame {

// Shows the makers' logos one after another, in real time, then activates the loader object
// that goes on to "home".
class KoroLogoManager : public engine::Component {
  public:
    std::vector<LogoStruct> logos;
    engine::Ref<engine::GameObject> dataLoader;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Sequence();
};

}  // namespace KoroGame
