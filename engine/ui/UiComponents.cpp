#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Image>(
        "Image", {Field<Image>("sprite", &Image::sprite), Field<Image>("color", &Image::color),
                  Field<Image>("raycastTarget", &Image::raycast_target)});
    ComponentRegistry::Register<Text>(
        "Text", {Field<Text>("text", &Text::text), Field<Text>("fontSize", &Text::font_size),
                 Field<Text>("color", &Text::color), Field<Text>("raycastTarget", &Text::raycast_target)});
}

}  // namespace engine
