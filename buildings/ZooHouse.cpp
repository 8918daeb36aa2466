/*
 * Binds the one-key harvest button through ButtonFastLock to a broadcast of ONEKEYHARVEST_ZOO; the
 * harvest itself is done by whoever listens, so the button needs no reference to the zoo.
 */
#include "buildings/ZooHouse.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"

void ZooHouse::Start() {
    KoroFramework::ButtonFastLock::Rebind(gameObject(), buttonFastLock, oneKeyHarvestButton, [] {
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::ONEKEYHARVEST_ZOO);
    });
}

void ZooHouse::RegisterComponent() {
    using engine::Field;
    using T = ZooHouse;
    engine::ComponentRegistry::Register<T>("ZooHouse",
                                           {Field<T>("oneKeyHarvestButton", &T::oneKeyHarvestButton),
                                            Field<T>("buttonFastLock", &T::buttonFastLock)});
}
