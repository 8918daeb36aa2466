/*
 * Enters the home buildings, their panels and their item boxes in the component registry, each
 * under a text name. One public function does it in a single pass: first the names of the building
 * enum, then the timed-build buildings through a local template helper, then the classes that
 * bring their own RegisterComponent. The helper puts the fields shared through OtherBuilding in
 * front of a kind's own, so a new timed-build building needs one line here and not a repeated
 * field list.
 */
#include "buildings/OtherBuildingsComponents.h"

#include "buildings/FertilizerFactory.h"
#include "buildings/FertilizerFactoryUI.h"
#include "buildings/FertilizerMakeBox.h"
#include "buildings/FightHouse.h"
#include "buildings/FodderFactory.h"
#include "buildings/FodderFactoryUI.h"
#include "buildings/FodderMakeBox.h"
#include "buildings/FryTechnologyButton.h"
#include "buildings/FryTechnologyHouse.h"
#include "buildings/FryTechnologyUI.h"
#include "buildings/HomePart.h"
#include "buildings/KingGiftGivingUI.h"
#include "buildings/KingHouse.h"
#include "buildings/KingLetterUI.h"
#include "buildings/KingSlot.h"
#include "buildings/KingUI.h"
#include "buildings/OtherHouse.h"
#include "buildings/SeedTechnologyButton.h"
#include "buildings/SeedTechnologyHouse.h"
#include "buildings/SeedTechnologyUI.h"
#include "buildings/Statuary.h"
#include "buildings/StatuaryUI.h"
#include "buildings/TechnologyUI.h"
#include "buildings/TradeHouse.h"
#include "buildings/ZooHouse.h"
#include "engine/ComponentRegistry.h"
#include "lands/FryMakeBox.h"
#include "lands/SeedMakeBox.h"

namespace {

// T must be OtherBuilding or a class derived from it, because the shared descriptors point at
// OtherBuilding members. T cannot be deduced from the arguments used here, so callers name it.
template <typename T>
void RegisterBuilding(const char* name, std::vector<engine::FieldDescriptor<T>> extra = {}) {
    // Shared fields come first and extras after them: FertilizerFactory ends up with the ten
    // shared fields plus makingEffect, eleven in all.
    auto fields = OtherBuildingFields<T>();
    for (auto& f : extra)
        fields.push_back(std::move(f));
    // The list is built afresh on each call, so it can be moved into the registry without touching
    // another kind's fields.
    engine::ComponentRegistry::Register<T>(name, std::move(fields));
}

}  // namespace

void RegisterOtherBuildingsComponents() {
    using engine::Field;
    // None has no text name in this table; it is the value buildingEnum holds until something sets
    // it.
    engine::EnumNames::Register<BuildingData::BuildingEnum>(
        {{"fertilizer", BuildingData::BuildingEnum::fertilizer},
         {"fodder", BuildingData::BuildingEnum::fodder},
         {"statuary", BuildingData::BuildingEnum::statuary},
         {"tradeScene", BuildingData::BuildingEnum::tradeScene},
         {"seedTechnology", BuildingData::BuildingEnum::seedTechnology},
         {"fryTechnology", BuildingData::BuildingEnum::fryTechnology},
         {"king", BuildingData::BuildingEnum::king},
         {"fightHouse", BuildingData::BuildingEnum::fightHouse}});
    // The base class is registered as a kind too, so a building without behaviour of its own can
    // use it directly.
    RegisterBuilding<OtherBuilding>("OtherBuilding");
    RegisterBuilding<FertilizerFactory>(
        "FertilizerFactory", {Field<FertilizerFactory>("makingEffect", &FertilizerFactory::makingEffect)});
    RegisterBuilding<FodderFactory>("FodderFactory",
                                    {Field<FodderFactory>("makingEffect", &FodderFactory::makingEffect)});
    RegisterBuilding<Statuary>("Statuary");
    RegisterBuilding<TradeHouse>("TradeHouse");
    RegisterBuilding<SeedTechnologyHouse>("SeedTechnologyHouse");
    RegisterBuilding<FryTechnologyHouse>("FryTechnologyHouse");
    HomePart::RegisterComponent();
    FightHouse::RegisterComponent();
    KingHouse::RegisterComponent();
    OtherHouse::RegisterComponent();
    ZooHouse::RegisterComponent();
    KingSlot::RegisterComponent();
    KingUI::RegisterComponent();
    KingGiftGivingUI::RegisterComponent();
    KingLetterUI::RegisterComponent();
    // The box and factory panel calls take the registry name as an argument, while a class such as
    // OtherHouse fixes its name inside its own RegisterComponent.
    FertilizerMakeBox::RegisterComponent("FertilizerMakeBox");
    FodderMakeBox::RegisterComponent("FodderMakeBox");
    FertilizerFactoryUI::RegisterComponent("FertilizerFactoryUI");
    FodderFactoryUI::RegisterComponent("FodderFactoryUI");
    SeedMakeBox::RegisterComponent("SeedMakeBox");
    FryMakeBox::RegisterComponent("FryMakeBox");
    SeedTechnologyButton::RegisterComponent("SeedTechnologyButton");
    FryTechnologyButton::RegisterComponent("FryTechnologyButton");
    SeedTechnologyUI::RegisterComponent("SeedTechnologyUI");
    FryTechnologyUI::RegisterComponent("FryTechnologyUI");
    StatuaryUI::RegisterComponent();
    TechnologyBox::RegisterComponent("TechnologyBox");
    WarTechnologyBox::RegisterComponent("WarTechnologyBox");
    TechnologyUI::RegisterComponent("TechnologyUI");
    WarTechnologyUI::RegisterComponent("WarTechnologyUI");
}
