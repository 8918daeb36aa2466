/*
 * Fills one box of the pub panel with a pig's picture, name and wanted gifts, and opens the detail
 * window for it. OnEnable binds the button once, and Set can be called again for another pig.
 */
#include "buildings/PubBox.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "tables/RoleData.h"

void PubBox::OnEnable() {
    MapButtons::Bind(detailButtton, [this] {
        MapButtons::PlaySound(kDetailSound);
        // pubRoleID is read at the press and not at the binding, so the button follows whichever
        // pig Set stored last.
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowPubRolesDetail, pubRoleID);
    });
}

void PubBox::Set(int id, int houseID) {
    pubRoleID = id;
    pubID = houseID;
    auto row = RoleData::GetData(id);
    if (row) ShopHooks::SetSprite(pigPic, row->Picture);
    ShopHooks::SetText(nameText, MyTool::GetItemName(id));
    // Icons are hidden before the row is checked, so a reused box keeps no gifts of its previous
    // pig even when the new id has no row.
    for (const auto& icon : itemWant)
        MapButtons::SetShown(icon, false);
    if (!row) return;
    // Gift ids 7, 8, 0, 9 show two icons, because the first 0 ends the list. A gift without a
    // matching count is shown with 0.
    for (std::size_t i = 0; i < row->GiftRequire.size() && i < itemWant.size(); ++i) {
        const int gift = row->GiftRequire[i].Value();
        if (gift == 0) break;
        MapButtons::SetShown(itemWant[i], true);
        ShopHooks::IconSet(itemWant[i], gift, i < row->GiftCount.size() ? row->GiftCount[i].Value() : 0);
    }
}

void PubBox::RegisterComponent() {
    using engine::Field;
    using T = PubBox;
    engine::ComponentRegistry::Register<T>(
        "PubBox", {Field<T>("pigPic", &T::pigPic), Field<T>("nameText", &T::nameText),
                   Field<T>("itemWant", &T::itemWant), Field<T>("detailButtton", &T::detailButtton)});
}
