/*
 * Fills an image once, on waking, with a sprite whose path is looked up by language. Nothing here
 * listens for a language change, so a picture already made keeps its sprite.
 */
#include "ui/LocalImage.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/CacheModule.h"
#include "ui/LocalModule.h"

namespace KoroFramework {

void LocalImage::Awake() {
    engine::Image* picture = image.Get();
    if (!picture) {
        engine::Log::Error("LocalImage on " + gameObject().Path() + ": no image to fill");
        return;
    }
    // The key is its own default, so a key without a row is tried as a path itself.
    const std::string path = LocalModule::Instance().GetValue(filepathkey, filepathkey);
    std::shared_ptr<const CacheModule::Sprite> sprite = CacheModule::FindSprite(path);
    if (!sprite) {
        // The logged strings are cut at their first null character; without one, find gives npos
        // and the whole string is kept.
        engine::Log::Warning("LocalImage on " + gameObject().Path() + ": no sprite at \"" +
                             path.substr(0, path.find('\0')) + "\" (key \"" +
                             filepathkey.substr(0, filepathkey.find('\0')) + "\")");
        picture->SetSprite({});
        return;
    }
    picture->SetSprite(sprite->path);
    // Needs the new sprite in place, as the size is taken from it.
    picture->SetNativeSize();
}

void LocalImage::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<LocalImage>(
        "LocalImage", {Field<LocalImage>("image", &LocalImage::image),
                       Field<LocalImage>("filepathkey", &LocalImage::filepathkey)});
}

}  // namespace KoroFramework
