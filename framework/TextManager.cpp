/*
 * Looks up two text assets by path each time they are asked for; only the paths are kept here, so
 * a changed path takes effect at the next call.
 */
#include "framework/TextManager.h"

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"

std::string TextManager::GetUTText() const {
    return Read(utText);
}

std::string TextManager::GetPRText() const {
    return Read(prText);
}

std::string TextManager::Read(const std::string& path) {
    if (path.empty()) return {};
    const std::string* text = engine::Assets::Current().ReadText(path);
    // Returns a copy, so callers hold no pointer into the assets.
    return text ? *text : std::string();
}

void TextManager::RegisterComponent() {
    engine::ComponentRegistry::Register<TextManager>(
        "TextManager", {engine::AssetPathField<TextManager>("utText", &TextManager::utText),
                        engine::AssetPathField<TextManager>("prText", &TextManager::prText)});
}
