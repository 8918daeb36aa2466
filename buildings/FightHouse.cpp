/*
 * Brings the training ground into its locked or built look when it starts, adding its slot on the
 * way if the home level allows it.
 */
#include "buildings/FightHouse.h"

#include "buildings/HouseModel.h"
#include "engine/ComponentRegistry.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

void FightHouse::Init() {
    buildingID = MyTool::GetbuildingID(buildingEnum);
    level = MyTool::GetHomeLevel();
    auto& slots = KoroGame::SlotModule::Instance();
    // The HaveKey test keeps an existing slot from being added again when Init is repeated.
    if (level >= 1 && !slots.HaveKey(buildingID))
        slots.AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    // Asked again after the possible add; a slot that already exists counts as built even at home
    // level 0.
    built_ = slots.HaveKey(buildingID);
    PlotParts::Show(lockObjects, !built_);
    PlotParts::Show(builtObjects, built_);
    engine::GameObject& holder = stageParent ? *stageParent : gameObject();
    if (built_)
        HouseModel::ShowLevel(holder, buildingID, level);
    else
        HouseModel::Replace(holder, "");
}

void FightHouse::RegisterComponent() {
    using engine::Field;
    using T = FightHouse;
    engine::ComponentRegistry::Register<T>(
        "FightHouse", {Field<T>("buildingEnum", &T::buildingEnum), Field<T>("lockObjects", &T::lockObjects),
                       Field<T>("builtObjects", &T::builtObjects), Field<T>("stageParent", &T::stageParent)});
}
