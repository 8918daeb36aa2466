/*
 * Enters component types into the engine's component registry, each under a string name and, where
 * it has some, with the fields listed for it. Types get there in three ways: registered in place
 * here, through a static RegisterComponent of their own class, or through one function for a whole
 * area such as the lands or the buildings. Launch calls this before it creates the engine and
 * loads the "logo" scene, so the types are known by the time a scene is built.
 */
#include "app/FrameworkComponents.h"

#include "adventure/AdventureMapComponents.h"
#include "adventure/AdventureStateComponents.h"
#include "adventure/ExploreComponents.h"
#include "adventure/FightComponents.h"
#include "app/Test.h"
#include "buildings/BuildingsComponents.h"
#include "buildings/OtherBuildingsComponents.h"
#include "buildings/ShopComponents.h"
#include "buildings/WorkshopsComponents.h"
#include "buildings/ZooComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/RendererComponents.h"
#include "engine/ui/UiComponents.h"
#include "framework/ButtonFastLock.h"
#include "framework/DataLoader.h"
#include "framework/GameStateManager.h"
#include "framework/KoroCanvusSettings.h"
#include "framework/KoroFade.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"
#include "framework/KoroLogoManager.h"
#include "framework/Korodynamicstick.h"
#include "framework/LockInterScript.h"
#include "framework/Scenes.h"
#include "framework/SoundManager.h"
#include "framework/TabletDetector.h"
#include "framework/TextManager.h"
#include "lands/LandsComponents.h"
#include "services/AdMobManager.h"
#include "services/ServiceComponents.h"
#include "services/VersionManager.h"
#include "state/LogicTag.h"
#include "state/TimerManager.h"
#include "ui/LocalImage.h"
#include "ui/PanelComponents.h"
#include "ui/ShopWidgets.h"
#include "ui/TextEx.h"
#include "world/WorldComponents.h"

void RegisterFrameworkComponents() {
    using engine::Field;
    engine::RegisterEngineComponents();
    engine::RegisterRendererComponents();
    // A plain struct rather than a component, hence RegisterStruct. Each Field pairs a string with
    // a member pointer: renaming the C++ member breaks the build here, but a change to the string
    // goes unnoticed by the compiler.
    engine::RegisterStruct<LogoStruct>({Field<LogoStruct>("animation", &LogoStruct::animation),
                                        Field<LogoStruct>("start_delay", &LogoStruct::start_delay),
                                        Field<LogoStruct>("fadein", &LogoStruct::fadein),
                                        Field<LogoStruct>("dur", &LogoStruct::dur),
                                        Field<LogoStruct>("fadeout", &LogoStruct::fadeout)});
    // Registered by name alone: with no field list, the registry learns of no fields from this
    // call. ButtonFastLock below is entered the same way.
    engine::ComponentRegistry::Register<KoroFade>("KoroFade");
    // The member pointers are formed in a free function, so the fields named in these lists have
    // to be accessible from outside their class.
    engine::ComponentRegistry::Register<KoroGame::KoroLogoManager>(
        "KoroLogoManager",
        {Field<KoroGame::KoroLogoManager>("logos", &KoroGame::KoroLogoManager::logos),
         Field<KoroGame::KoroLogoManager>("dataLoader", &KoroGame::KoroLogoManager::dataLoader)});
    engine::ComponentRegistry::Register<KoroGame::DataLoader>(
        "DataLoader", {Field<KoroGame::DataLoader>("text", &KoroGame::DataLoader::text)});
    engine::ComponentRegistry::Register<KoroFramework::ButtonFastLock>("ButtonFastLock");
    engine::ComponentRegistry::Register<KoroFramework::KoroCanvusSettings>(
        "KoroCanvusSettings", {Field<KoroFramework::KoroCanvusSettings>(
                                  "canvasScaler", &KoroFramework::KoroCanvusSettings::canvasScaler)});
    engine::ComponentRegistry::Register<KoroFramework::Korodynamicstick>(
        "Korodynamicstick",
        {Field<KoroFramework::Korodynamicstick>("rect", &KoroFramework::Korodynamicstick::rect),
         Field<KoroFramework::Korodynamicstick>("bg", &KoroFramework::Korodynamicstick::bg),
         Field<KoroFramework::Korodynamicstick>("stick", &KoroFramework::Korodynamicstick::stick),
         Field<KoroFramework::Korodynamicstick>("radius", &KoroFramework::Korodynamicstick::radius)});
    // From here on classes register themselves. A static member function may also name the private
    // and protected members of its class, which the lists above cannot.
    KoroGame::KoroFrame::RegisterComponent();
    KoroGame::KoroFrameManager::RegisterComponent();
    GameStateManager::RegisterComponent();
    VersionManager::RegisterComponent();
    TextManager::RegisterComponent();
    TabletDetector::RegisterComponent();
    Scenes::RegisterComponent();
    AdMobManager::RegisterComponent();
    KoroFramework::TextEx::RegisterComponent();
    KoroFramework::LocalImage::RegisterComponent();
    SoundManager::RegisterComponent();
    Test::RegisterComponent();
    TimerManager::RegisterComponent();
    KoroFramework::LogicTag::RegisterComponent();
    LockInterScript::RegisterComponent();
    // Each of these functions covers one area of the game. A new component in such an area belongs
    // in that area's function and needs no change here; a new area needs its include and its call
    // in this list.
    RegisterWorldComponents();
    RegisterLandsComponents();
    RegisterBuildingsComponents();
    RegisterWorkshopsComponents();
    RegisterShopComponents();
    RegisterZooComponents();
    RegisterOtherBuildingsComponents();
    RegisterAdventureStateComponents();
    RegisterExploreComponents();
    RegisterPanelComponents();
    RegisterShopWidgets();
    RegisterServiceComponents();
    RegisterFightComponents();
    RegisterAdventureMapComponents();
}
