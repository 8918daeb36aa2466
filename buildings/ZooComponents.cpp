/*
 * Registers the zoo's component classes and gives FishRoleSign a way to ask an object for its
 * enclosure id.
 */
#include "buildings/ZooComponents.h"

#include "buildings/Animal.h"
#include "buildings/AnimalButton.h"
#include "buildings/Zoo.h"
#include "buildings/Zoo2.h"
#include "buildings/ZooLand.h"
#include "buildings/ZooUI.h"
#include "engine/GameObject.h"
#include "lands/FishRoleSign.h"

void RegisterZooComponents() {
    Zoo::RegisterComponent();
    Zoo2::RegisterComponent();
    ZooLand::RegisterComponent();
    Animal::RegisterComponent();
    AnimalButton::RegisterComponent();
    ZooUI::RegisterComponent();
    // An object without a ZooLand gives 0. The hook spares the sign's code from including ZooLand.
    FishRoleSign::zooLandIdHook = [](engine::GameObject& o) {
        const ZooLand* land = o.GetComponent<ZooLand>();
        return land ? land->landID : 0;
    };
}
