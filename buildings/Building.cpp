/*
 * Keeps a building's model in step with its slot level and gives its decoration plots ids that
 * stay the same between sessions. Set must run once the object exists: it stores the building id
 * that the model, the upgrade notice, the timers and the window calls all depend on. Enabling
 * registers the upgrade listener and the tap, and disabling takes the listener away again. A tap
 * passes the state and camera checks in Tap before it reaches the ShowUI of the kind.
 */
#include "buildings/Building.h"

#include <vector>

#include "buildings/BaseBox_Decoration.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "framework/GameStateManager.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/BuildingData.h"
#include "world/CameraOrthSize.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

// Building 12, Type21, child 3 gives "12" + "21" + "03", so 122103. The index must stay below 100:
// building 12, Type11, child 100 would give 1211100, the same as building 121, Type11, child 0.
int Building::GetBaseBoxDecorationID(int buildingID, DecorationData::DecorationEnum type, int index) {
    using E = DecorationData::DecorationEnum;
    std::string code;
    switch (type) {
        case E::Type11:
            code = "11";
            break;
        case E::Type12:
            code = "12";
            break;
        case E::Type21:
            code = "21";
            break;
        case E::Type22:
            code = "22";
            break;
        default:
            break;
    }
    const std::string digits = (index >= 0 && index < 10 ? "0" : "") + std::to_string(index);
    const std::string text = std::to_string(buildingID) + code + digits;
    // stoi throws when the number exceeds the int range. With a two-digit index, building ids up
    // to 214748 fit; 214749 gives at least 2147491100, which is too large, so the error is logged
    // and 0 returned.
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        engine::Log::Error("decoration plot id " + text + " does not fit a whole number");
        return 0;
    }
}

void Building::Set(int id) {
    buildingID = id;
    ShowModel();
    const std::pair<engine::Ref<engine::GameObject>*, DecorationData::DecorationEnum> parents[] = {
        {&decorationsParent_Type11, DecorationData::DecorationEnum::Type11},
        {&decorationsParent_Type12, DecorationData::DecorationEnum::Type12},
        {&decorationsParent_Type21, DecorationData::DecorationEnum::Type21},
        {&decorationsParent_Type22, DecorationData::DecorationEnum::Type22}};
    for (auto& [parent, kind] : parents) {
        if (!*parent) continue;
        // The index counts every child, including those without a plot component. Decorations are
        // saved under the resulting ids, so moving or inserting children in the template would
        // attach saved decorations to other plots.
        for (int i = 0; i < (*parent)->ChildCount(); ++i)
            if (auto* plot = (*parent)->Child(i)->GetComponent<BaseBox_Decoration>())
                plot->SetBaseBoxID(GetBaseBoxDecorationID(buildingID, kind, i));
    }
    // Runs last so that an override finds the model and the plot ids already set.
    SetIdleEvent();
}

// The old model is destroyed and its reference emptied before any check, so an id without a row or
// a level without a model leaves the building with none instead of an outdated one.
void Building::ShowModel() {
    buildingLevel = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    if (building) engine::GameObject::Destroy(building.Get());
    building = {};
    auto row = BuildingData::GetData(buildingID);
    if (!row) return;
    // Levels start at 1 and the model list at 0: level 1 takes entry 0, while level 0 gives -1 and
    // is logged as an error.
    const int index = buildingLevel - 1;
    if (index < 0 || index >= static_cast<int>(row->BuildingPrefab.size())) {
        engine::Log::Error("building " + std::to_string(buildingID) + " has no model for level " +
                           std::to_string(buildingLevel));
        return;
    }
    engine::GameObject* parent = buildingParent ? buildingParent.Get() : &gameObject();
    building =
        engine::Templates::Instantiate(row->BuildingPrefab[index], parent->transform().Position(), parent);
}

void Building::UpgradeBuilding(NoticeEnum, engine::Args& args) {
    // The notice reaches every enabled building, so each compares the id. The new level is not
    // taken from the arguments; ShowModel reads it from SlotModule, which must already hold it.
    if (engine::Arg<int>(args, 0) != buildingID) return;
    ShowModel();
}

void Building::DiamondEvent() {
    KoroGame::TimerModule::Instance().CompleteTimer(buildingID);
}

void Building::AdEvent() {
    KoroGame::TimerModule::Instance().ADTimeJump(buildingID);
}

void Building::OnEnable() {
    Activate();
}

void Building::Activate() {
    NoticeTool::RegisterNotice(NoticeEnum::UPGRADEBUILDING, NoticeCall(this, &Building::UpgradeBuilding));
    if (!idleButton) return;
    if (auto* button = idleButton->GetComponent<engine::Button>()) {
        // Clearing first keeps one tap from opening the window several times after the object has
        // been enabled again.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Tap(); });
    }
}

void Building::OnDisable() {
    // Must name the same object and method as the registration in Activate, or that entry would
    // stay registered for a disabled building.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPGRADEBUILDING, NoticeCall(this, &Building::UpgradeBuilding));
}

void Building::Tap() {
    GameStateManager* state = GameStateManager::Instance();
    // A missing state manager or camera does not block the tap; only an existing one can refuse
    // it.
    if (state && state->gameState != GameState::NormalState) return;
    if (CameraOrthSize* camera = CameraOrthSize::Instance(); camera && !camera->CanButtonEvent()) return;
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(kTapSound)});
    ShowUI();
}

template <FrameData::FrameEnum Window, bool WithID>
void BuildingWithWindow<Window, WithID>::ShowUI() {
    if constexpr (WithID)
        KoroGame::KoroFrame::ShowFrame(Window, buildingID);
    else
        KoroGame::KoroFrame::ShowFrame(Window);
}

// The body of ShowUI is in this source file, so each kind needs its instantiation here, its extern
// line in the header and its registration below.
template class BuildingWithWindow<FrameData::FrameEnum::UI_House, true>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_Market, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_Pub, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_Restaurant, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_School, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_Smithy, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_Technology, false>;
template class BuildingWithWindow<FrameData::FrameEnum::UI_WarTechnology, false>;

void RegisterBuildingComponents() {
    engine::ComponentRegistry::Register<Building>("Building", BuildingFields<Building>());
    engine::ComponentRegistry::Register<House>("House", BuildingFields<House>());
    engine::ComponentRegistry::Register<Market>("Market", BuildingFields<Market>());
    engine::ComponentRegistry::Register<Pub>("Pub", BuildingFields<Pub>());
    engine::ComponentRegistry::Register<Restaurant>("Restaurant", BuildingFields<Restaurant>());
    engine::ComponentRegistry::Register<School>("School", BuildingFields<School>());
    engine::ComponentRegistry::Register<Smithy>("Smithy", BuildingFields<Smithy>());
    engine::ComponentRegistry::Register<Technology>("Technology", BuildingFields<Technology>());
    engine::ComponentRegistry::Register<WarTechnology>("WarTechnology", BuildingFields<WarTechnology>());
}
