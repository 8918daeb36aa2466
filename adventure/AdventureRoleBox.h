#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One slot of the adventure team window: empty (the add button), locked (the lock button, which
// tells how the team grows) or holding one member with its weapon and shield, which can be
// chosen, taken off, or, in detail cells, looked at. Its buttons are bound each time it becomes
// active; the detail buttons only in detail cells.
class AdventureRoleBox : public engine::Component {
  public:
    enum class BoxType : std::int32_t { mini = 0, detail = 1 };

    // Template fields.
    BoxType boxType = BoxType::mini;
    engine::Ref<engine::GameObject> roleBox, addButton, lockButton;
    // The parts shown only while the slot is unlocked.
    std::vector<engine::Ref<engine::GameObject>> unlockObjects;
    engine::Ref<engine::Image> rolePic, weaponIcon, shieldIcon;
    engine::Ref<engine::Text> nameText;
    std::vector<engine::Ref<engine::Text>> propText;
    engine::Ref<engine::GameObject> weaponButton, shieldButton, removeWeaponButton, removeShieldButton;
    engine::Ref<engine::GameObject> removeRoleButton, roleDetailButton, weaponDetailButton,
        shieldDetailButton;

    // The adventure work place, set when the cell first starts.
    int workingPlaceID = 0;
    // The member shown; 0 while the slot is empty.
    int roleID = 0;

    // The unlocked empty look.
    void Init();
    // The locked look.
    void Lock();
    // The filled look for the member: name, picture, weapon and shield (a choose button for a
    // missing one), and in detail cells the fight numbers.
    void SetRoleID(int roleID);

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // The weapon or shield part of the filled look.
    void ShowEquipment(int itemID, const engine::Ref<engine::GameObject>& chooseButton,
                       const engine::Ref<engine::Image>& itemIcon,
                       const engine::Ref<engine::GameObject>& removeButton);
    void RemoveRole();
    void ResortWorkingRole() const;
};
