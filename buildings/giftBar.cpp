/*
 * Fills one gift line from an item id and a needed amount, reading the held count once per call,
 * so a changed count shows only after another Set.
 */
#include "buildings/giftBar.h"

#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"

void giftBar::Set(int itemID, int need) {
    ShopHooks::SetItemPicture(icon, itemID);
    ShopHooks::SetText(nameText, MyTool::GetItemName(itemID));
    const int held = MyTool::GetItemCount(itemID);
    const std::string line = engine::NumberText::Format("{0}/{1}", held, need);
    // Holding 2 of 5 gives a red "2/5"; 5 of 5 stays plain.
    ShopHooks::SetText(countText, held < need ? "<color=#ff0000ff>" + line + "</color>" : line);
}

void giftBar::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<giftBar>(
        "giftBar", {Field<giftBar>("icon", &giftBar::icon), Field<giftBar>("nameText", &giftBar::nameText),
                    Field<giftBar>("countText", &giftBar::countText)});
}
