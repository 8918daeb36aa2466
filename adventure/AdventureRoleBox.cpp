/*
 * Draws one team cell and turns its buttons into changes of the member or the equipment.
 * AdventureRoleBag drives the look: it calls Init or Lock on each cell and then SetRoleID on those
 * that hold a member. The button handlers read roleID when pressed, so one binding serves
 * whichever member the cell shows at that time. Removing something changes RoleModule first and
 * then broadcasts RESORTWORKINGROLE, which makes the bag redraw its cells, this one included.
 */
#include "adventure/AdventureRoleBox.h"

#include <string>

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/CacheModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BagType.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/RoleModule.h"
#include "tables/RoleData.h"

using FrameEnum = FrameData::FrameEnum;
using KoroGame::KoroFrame;
using KoroGame::RoleModule;
using MapButtons::SetShown;

namespace {

// The sounds of the cell's buttons.
constexpr int kOpenSound = 3;
constexpr int kRemoveSound = 11;

}  // namespace

void AdventureRoleBox::Start() {
    workingPlaceID = KoroGame::AdventureModule::adventureSlotID;
}

void AdventureRoleBox::Init() {
    roleID = 0;
    for (auto& part : unlockObjects)
        SetShown(part, true);
    // Set after the loop so that these states win if one of the objects is also listed in
    // unlockObjects.
    SetShown(roleBox, false);
    SetShown(addButton, true);
    SetShown(lockButton, false);
}

void AdventureRoleBox::Lock() {
    for (auto& part : unlockObjects)
        SetShown(part, false);
    SetShown(lockButton, true);
}

// Expects Init to have run on the cell before, since it neither shows the unlocked parts nor hides
// the lock button. It works in order through name, picture, weapon, shield and numbers, and the
// equipment steps can change the member's record on the way.
void AdventureRoleBox::SetRoleID(int id) {
    roleID = id;
    SetShown(roleBox, true);
    SetShown(addButton, false);
    if (nameText) nameText->SetText(MyTool::GetItemName(roleID));
    if (rolePic) {
        auto row = RoleData::GetData(roleID);
        // A member without a table row skips the load, as there is no row to read the picture name
        // from.
        auto sprite = row ? KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Sprite>(
                                row->Picture)
                          : nullptr;
        rolePic->SetSprite(sprite ? sprite->path : std::string());
    }
    auto& roles = RoleModule::Instance();
    auto role = roles.GetRole(roleID);
    // A missing record counts as no weapon, the same as a weaponID of 0.
    const int weapon = role ? role->weaponID : 0;
    // With no weapon recorded, FreeWeapon still runs, so that RoleModule and the cell agree that
    // nothing is held.
    if (weapon == 0) roles.FreeWeapon(roleID);
    ShowEquipment(weapon, weaponButton, weaponIcon, removeWeaponButton);
    // A piece may have come off with the weapon; read the record again.
    role = roles.GetRole(roleID);
    // Taken from the record read after FreeWeapon; the earlier one could name a shield that is no
    // longer worn.
    const int shield = role ? role->shieldID : 0;
    if (shield == 0) roles.FreeShild(roleID);
    ShowEquipment(shield, shieldButton, shieldIcon, removeShieldButton);

    if (boxType == BoxType::detail) {
        const std::vector<std::string> numbers = MyTool::GetFightPropString(roleID);
        // Stops at the shorter list: with 5 texts and 4 numbers, the fifth text keeps what it had.
        // The numbers are asked for after both equipment steps, so they follow any change made
        // there.
        for (std::size_t k = 0; k < propText.size() && k < numbers.size(); ++k)
            if (propText[k]) propText[k]->SetText(numbers[k]);
    }
}

// One rule serves both kinds of equipment: an itemID of 0 shows the choose button and hides icon
// and remove button, and any other id does the reverse.
void AdventureRoleBox::ShowEquipment(int itemID, const engine::Ref<engine::GameObject>& chooseButton,
                                     const engine::Ref<engine::Image>& itemIcon,
                                     const engine::Ref<engine::GameObject>& removeButton) {
    const bool worn = itemID != 0;
    SetShown(chooseButton, !worn);
    if (itemIcon) {
        // The icon's whole object is switched, and a picture is looked up only for a worn item.
        itemIcon->gameObject().SetActive(worn);
        if (worn) {
            auto sprite = MyTool::GetItemPicture(itemID);
            itemIcon->SetSprite(sprite ? sprite->path : std::string());
        }
    }
    SetShown(removeButton, worn);
}

void AdventureRoleBox::OnEnable() {
    using KoroFramework::NoticeTool;
    MapButtons::Bind(addButton, [this] {
        MapButtons::PlaySound(kOpenSound);
        KoroFrame::ShowFrame(FrameEnum::UI_ShowRoles, KoroGame::AdventureModule::adventureSlotID,
                             RoleState::fighting);
    });
    // A press on a locked cell only shows the hint and changes nothing.
    MapButtons::Bind(lockButton, [] { MyTool::ShowMessage(KoroGame::playertext::Tr("增大冒险规模方法")); });
    MapButtons::Bind(removeRoleButton, [this] {
        MapButtons::PlaySound(kRemoveSound);
        RemoveRole();
    });
    MapButtons::Bind(weaponButton, [this] {
        MapButtons::PlaySound(kOpenSound);
        // The roleID of the moment goes along with the bag type, so the window is opened for the
        // member now in the cell.
        KoroFrame::ShowFrame(FrameEnum::UI_Bag, BagType::weapon_Weapon, roleID);
    });
    MapButtons::Bind(shieldButton, [this] {
        MapButtons::PlaySound(kOpenSound);
        KoroFrame::ShowFrame(FrameEnum::UI_Bag, BagType::weapon_Shield, roleID);
    });
    MapButtons::Bind(removeWeaponButton, [this] {
        MapButtons::PlaySound(kRemoveSound);
        // Takes off the weapon alone; the member stays, and the redraw brings back the choose
        // button.
        RoleModule::Instance().FreeWeapon(roleID);
        ResortWorkingRole();
    });
    MapButtons::Bind(removeShieldButton, [this] {
        MapButtons::PlaySound(kRemoveSound);
        RoleModule::Instance().FreeShild(roleID);
        ResortWorkingRole();
    });
    // Bindings below this line exist only in detail cells, so a button that both kinds share must
    // be bound above it.
    if (boxType != BoxType::detail) return;
    MapButtons::Bind(roleDetailButton, [this] {
        MapButtons::PlaySound(kOpenSound);
        KoroFrame::ShowFrame(FrameEnum::UI_ShowRolesDetail, roleID);
    });
    // The pieces worn when the button is pressed.
    auto showItem = [this](bool weapon) {
        MapButtons::PlaySound(kOpenSound);
        auto role = RoleModule::Instance().GetRole(roleID);
        // Without a member record the item is 0, and the window is still opened with that.
        const int item = role ? (weapon ? role->weaponID : role->shieldID) : 0;
        KoroFrame::ShowFrame(FrameEnum::UI_ShowItemDetail, item);
    };
    // The lambda is copied into the handler because showItem is a local that is gone once OnEnable
    // returns; a reference to it would dangle.
    MapButtons::Bind(weaponDetailButton, [showItem] { showItem(true); });
    MapButtons::Bind(shieldDetailButton, [showItem] { showItem(false); });
}

// Equipment comes off before the member leaves the team, all under the same roleID. The broadcast
// has to come last, since the redraw can reset roleID to 0 or give the cell the next member.
void AdventureRoleBox::RemoveRole() {
    auto& roles = RoleModule::Instance();
    roles.FreeWeapon(roleID);
    roles.FreeShild(roleID);
    roles.FreeRole(roleID);
    ResortWorkingRole();
}

// Answered by AdventureRoleBag::ResortWorkingRole. Code after this call should not count on roleID
// being unchanged.
void AdventureRoleBox::ResortWorkingRole() const {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
}

void AdventureRoleBox::RegisterComponent() {
    using engine::Field;
    using T = AdventureRoleBox;
    engine::EnumNames::Register<BoxType>({{"mini", BoxType::mini}, {"detail", BoxType::detail}});
    engine::ComponentRegistry::Register<T>(
        "AdventureRoleBox",
        {Field<T>("boxType", &T::boxType), Field<T>("roleBox", &T::roleBox),
         Field<T>("addButton", &T::addButton), Field<T>("lockButton", &T::lockButton),
         Field<T>("unlockObjects", &T::unlockObjects), Field<T>("rolePic", &T::rolePic),
         Field<T>("weaponIcon", &T::weaponIcon), Field<T>("shieldIcon", &T::shieldIcon),
         Field<T>("nameText", &T::nameText), Field<T>("propText", &T::propText),
         Field<T>("weaponButton", &T::weaponButton), Field<T>("shieldButton", &T::shieldButton),
         Field<T>("removeWeaponButton", &T::removeWeaponButton),
         Field<T>("removeShieldButton", &T::removeShieldButton),
         Field<T>("removeRoleButton", &T::removeRoleButton),
         Field<T>("roleDetailButton", &T::roleDetailButton),
         Field<T>("weaponDetailButton", &T::weaponDetailButton),
         Field<T>("shieldDetailButton", &T::shieldDetailButton)});
}
