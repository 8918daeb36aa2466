#include "tests/support/GameTest.h"

#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/RootModule_Extern.h"
#include "framework/SaveStore.h"
#include "framework/ScreenSleep.h"
#include "tables/RootModule.h"

namespace snout::test {

void GameTest::SetUp() {
    ResetGameState();
    EngineTest::SetUp();
    KoroFramework::SaveStore::Open(DataDir());
}

void GameTest::TearDown() {
    // Modules go while their engine and store still exist, so their OnDisable/OnDestroy can run.
    ResetGameState();
    EngineTest::TearDown();
}

engine::Prefs& GameTest::Store() {
    return KoroFramework::SaveStore::Prefs();
}

void GameTest::ResetGameState() {
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    KoroGame::RootModule_Extern::ClearStarters();
    KoroFramework::ScreenSleep::SetTimeout(KoroFramework::ScreenSleep::kSystemSetting);
    KoroFramework::SaveStore::Close();
    GameSettings::Reset();
}

}  // namespace snout::test
