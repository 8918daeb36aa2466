/*
 * Tells the engine's registry which component names stand for the framework's classes and which of
 * their members can be reached by name. It has to run before anything looks these components up by
 * name.
 */
#include "framework/FrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/DataLoader.h"
#include "framework/KoroFade.h"
#include "framework/KoroLogoManager.h"

void RegisterFrameworkComponents() {
    using engine::Field;
    engine::RegisterEngineComponents();
    // Each row pairs a text name with a member pointer. The text is separate from the C++ name, so
    // renaming a member does not change the name that data must use.
    engine::RegisterStruct<LogoStruct>({Field<LogoStruct>("animation", &LogoStruct::animation),
                                        Field<LogoStruct>("start_delay", &LogoStruct::start_delay),
                                        Field<LogoStruct>("fadein", &LogoStruct::fadein),
                                        Field<LogoStruct>("dur", &LogoStruct::dur),
                                        Field<LogoStruct>("fadeout", &LogoStruct::fadeout)});
    engine::ComponentRegistry::Register<KoroFade>("KoroFade");
    engine::ComponentRegistry::Register<KoroGame::KoroLogoManager>(
        "KoroLogoManager",
        {Field<KoroGame::KoroLogoManager>("logos", &KoroGame::KoroLogoManager::logos),
         Field<KoroGame::KoroLogoManager>("dataLoader", &KoroGame::KoroLogoManager::dataLoader)});
    engine::ComponentRegistry::Register<KoroGame::DataLoader>(
        "DataLoader", {Field<KoroGame::DataLoader>("text", &KoroGame::DataLoader::text)});
}
