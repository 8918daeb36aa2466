/*
 * Fills a cost line from an item id and an amount, comparing the amount with the player's stock at
 * the moment of the call, so a change of stock shows after the next Set.
 */
#include "buildings/Resource.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"

void Resource::Set(int itemID, int count) {
    if (icon)
        if (auto picture = MyTool::GetItemPicture(itemID)) icon->SetSprite(picture->path);
    if (!countText) return;
    const std::string amount = std::to_string(count);
    // Holding exactly the cost is enough: for a cost of 5, a stock of 5 stays plain and 4 turns
    // red.
    countText->SetText(KoroGame::ItemsModule::Instance().GetItemsCount(itemID) >= count
                           ? amount
                           : "<color=#ff0000ff>" + amount + "</color>");
}

void Resource::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Resource>(
        "Resource",
        {Field<Resource>("icon", &Resource::icon), Field<Resource>("countText", &Resource::countText)});
}
