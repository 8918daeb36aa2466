/*
 * Paints one cost line of the smithy from an item id and the amount needed. The stock is read at
 * the moment of the call, so a later change shows only after Set runs again.
 */
#include "buildings/SmithyResouce.h"

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"

void SmithyResouce::Set(int itemID, int countNeed) {
    if (pic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(itemID);
        pic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(itemID));
    if (!countText) return;
    const int held = KoroGame::ItemsModule::Instance().GetItemsCount(itemID);
    countText->SetText(engine::NumberText::Format("{0}/{1}", held, countNeed));
    // Holding exactly the amount needed is enough: 5/5 is white, 4/5 is red.
    countText->color = held >= countNeed ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

void SmithyResouce::RegisterComponent() {
    using engine::Field;
    using T = SmithyResouce;
    engine::ComponentRegistry::Register<T>(
        "SmithyResouce",
        {Field<T>("pic", &T::pic), Field<T>("countText", &T::countText), Field<T>("nameText", &T::nameText)});
}
