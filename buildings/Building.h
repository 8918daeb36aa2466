#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"
#include "tables/DecorationData.h"
#include "tables/FrameData.h"

// The map object of one built, upgradable home building. The building plot creates it from the
// row's BasePrefab once the building stands and calls Set with the building id; from then on it
// shows the model of its slot level under buildingParent, numbers the decoration plots of its
// four decoration parents, and opens the building's window when its tap area is tapped (only in
// the home map's normal edit state and while no pinch zoom runs). On UPGRADEBUILDING with its id
// it swaps to the model of the new level (the notice comes twice per upgrade; the second swap
// shows the same model again). Nothing is saved here.
class Building : public engine::Component {
  public:
    int buildingID = 0;
    int buildingLevel = 0;
    engine::Ref<engine::GameObject> building;  // the level model shown now

    // Template fields.
    engine::Ref<engine::GameObject> buildingParent;
    engine::Ref<engine::GameObject> decorationsParent_Type11, decorationsParent_Type12,
        decorationsParent_Type21, decorationsParent_Type22;
    engine::Ref<engine::GameObject> idleButton;
    engine::Ref<engine::GameObject> pigTarget;

    // Empty in every kind.
    virtual void Init() {}
    // Does nothing in any kind; nothing registers it.
    virtual void WhetherCanBuild(NoticeEnum, engine::Args&) {}
    // The end of Set; empty here (the visitor centre starts its visitors).
    virtual void SetIdleEvent() {}
    // Opens the building's window; empty here.
    virtual void ShowUI() {}

    // Shows the model of the slot level, numbers the decoration plots, then SetIdleEvent.
    void Set(int id);
    // The UPGRADEBUILDING handler: [0] building id; another id is ignored.
    void UpgradeBuilding(NoticeEnum id, engine::Args& args);
    // Finishes or shortens the construction timer under buildingID (for template buttons).
    void DiamondEvent();
    void AdEvent();

    // The decoration plot id of child `index` of kind `type` at building `buildingID`: the
    // decimal building id, the kind's code and the index as two digits, read as one number.
    static int GetBaseBoxDecorationID(int buildingID, DecorationData::DecorationEnum type, int index);

    static constexpr int kTapSound = 3;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // The registration of the upgrade listener and the tap; the visitor centre extends it.
    virtual void Activate();

  private:
    void ShowModel();
    void Tap();
};

// A building whose window is opened by FRAME_ADD [window] or, with WithID, [window, buildingID].
template <FrameData::FrameEnum Window, bool WithID>
class BuildingWithWindow : public Building {
  public:
    void ShowUI() override;
};

extern template class BuildingWithWindow<FrameData::FrameEnum::UI_House, true>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_Market, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_Pub, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_Restaurant, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_School, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_Smithy, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_Technology, false>;
extern template class BuildingWithWindow<FrameData::FrameEnum::UI_WarTechnology, false>;

using House = BuildingWithWindow<FrameData::FrameEnum::UI_House, true>;
using Market = BuildingWithWindow<FrameData::FrameEnum::UI_Market, false>;
using Pub = BuildingWithWindow<FrameData::FrameEnum::UI_Pub, false>;
using Restaurant = BuildingWithWindow<FrameData::FrameEnum::UI_Restaurant, false>;
using School = BuildingWithWindow<FrameData::FrameEnum::UI_School, false>;
using Smithy = BuildingWithWindow<FrameData::FrameEnum::UI_Smithy, false>;
using Technology = BuildingWithWindow<FrameData::FrameEnum::UI_Technology, false>;
using WarTechnology = BuildingWithWindow<FrameData::FrameEnum::UI_WarTechnology, false>;

// The template fields of a building, for the registration of a kind.
template <typename T>
std::vector<engine::FieldDescriptor<T>> BuildingFields() {
    using engine::Field;
    return {Field<T>("buildingParent", &Building::buildingParent),
            Field<T>("decorationsParent_Type11", &Building::decorationsParent_Type11),
            Field<T>("decorationsParent_Type12", &Building::decorationsParent_Type12),
            Field<T>("decorationsParent_Type21", &Building::decorationsParent_Type21),
            Field<T>("decorationsParent_Type22", &Building::decorationsParent_Type22),
            Field<T>("idleButton", &Building::idleButton),
            Field<T>("pigTarget", &Building::pigTarget)};
}

// Registers "Building" and the eight kinds above under their names.
void RegisterBuildingComponents();
