#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace KoroFramework {

// A picture that depends on the player's language: the localised text of a key (LocalModule) is
// the asset path of its sprite. Template fields: image (the picture to fill) and filepathkey.
class LocalImage : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    std::string filepathkey;

    static void RegisterComponent();

  protected:
    // When created: the picture takes the sprite at the translated path (read from the assets,
    // not through the cache) and the sprite's own size; without such a sprite it gets none.
    void Awake() override;
};

}  // namespace KoroFramework
