/*
 * Switches one line of a house between three looks by showing or hiding two objects, slot and
 * role, and fills in the resident's name and picture; the detail button uses the id that SetRole
 * stored last.
 */
#include "buildings/HouseResident.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "state/MyTool.h"
#include "tables/RoleData.h"

void HouseResident::OnEnable() {
    // The handler reads roleID at the moment of the click, so SetRole can change the resident
    // without binding again.
    MapButtons::Bind(roleDetailButton, [this] {
        MapButtons::PlaySound(kDetailSound);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowRolesDetail, roleID);
    });
}

void HouseResident::SetEmpty() {
    MapButtons::SetShown(slot, false);
    MapButtons::SetShown(role, false);
}

void HouseResident::SetSlot() {
    MapButtons::SetShown(slot, true);
    MapButtons::SetShown(role, false);
}

void HouseResident::SetRole(int id) {
    MapButtons::SetShown(slot, false);
    MapButtons::SetShown(role, true);
    roleID = id;
    if (roleNameText) roleNameText->SetText(MyTool::GetItemName(id));
    // Without a RoleData row the picture keeps its former sprite.
    if (pigPic)
        if (auto row = RoleData::GetData(id)) pigPic->SetSprite(row->Picture);
}

void HouseResident::RegisterComponent() {
    using engine::Field;
    using T = HouseResident;
    engine::ComponentRegistry::Register<T>(
        "HouseResident",
        {Field<T>("slot", &T::slot), Field<T>("role", &T::role), Field<T>("roleNameText", &T::roleNameText),
         Field<T>("roleDetailButton", &T::roleDetailButton), Field<T>("pigPic", &T::pigPic)});
}
