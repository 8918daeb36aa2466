/*
 * Installs two functions in ShopHooks that fill an item icon or page dots on a given object, doing
 * nothing when it lacks the component.
 */
#include "ui/ShopWidgets.h"

#include "buildings/ShopHooks.h"
#include "ui/GeneralIcon.h"
#include "ui/HandBookUI.h"

void RegisterShopWidgets() {
    auto& hooks = ShopHooks::Get();
    hooks.iconSet = [](engine::GameObject& icon, int itemID, int count) {
        if (auto* general = icon.GetComponent<GeneralIcon>()) general->Set(itemID, count);
    };
    hooks.pageDotsSet = [](engine::GameObject& dots, int index, int count) {
        if (auto* pageDots = dots.GetComponent<PageDots>()) pageDots->Set(index, count);
    };
}
