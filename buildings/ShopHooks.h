#pragma once
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"

// The shop panels (restaurant, pub, market) show two widgets that the panels layer owns: an item
// icon with its count and the page dots. The panels layer registers what drives them here at
// start; until it has, the calls do nothing.
namespace ShopHooks {

struct Hooks {
    std::function<void(engine::GameObject&, int itemID, int count)> iconSet;
    std::function<void(engine::GameObject&, int index, int count)> pageDotsSet;
};

inline Hooks& Get() {
    static Hooks hooks;
    return hooks;
}

inline void IconSet(const engine::Ref<engine::GameObject>& icon, int itemID, int count) {
    if (icon && Get().iconSet) Get().iconSet(*icon, itemID, count);
}
inline void PageDotsSet(const engine::Ref<engine::GameObject>& dots, int index, int count) {
    if (dots && Get().pageDotsSet) Get().pageDotsSet(*dots, index, count);
}

// The translation of a source text.
using KoroGame::playertext::Tr;
// The translation shown in the message dialog.
inline void Message(const std::string& source) {
    MyTool::ShowMessage(Tr(source));
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
inline void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (image) image->SetSprite(path);
}
// The item's picture (MyTool's sprite cache), or nothing shown for an id without one.
inline void SetItemPicture(const engine::Ref<engine::Image>& image, int itemID) {
    if (!image) return;
    auto sprite = MyTool::GetItemPicture(itemID);
    image->SetSprite(sprite ? sprite->path : std::string());
}
// The frame tint of an item level.
inline void TintByLevel(const engine::Ref<engine::Image>& image, int level) {
    if (image) image->color = MyTool::GetLevelColor(level).ToColor();
}

}  // namespace ShopHooks
