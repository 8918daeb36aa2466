/*
 * Drives the game from the start window to running play and through pause, resume and reload. Most
 * of its methods are notice listeners, hooked up while the component is enabled. GAMESTART leads
 * to StartGame, directly or by way of the opening story (STORY2, the plot window, INITMAP).
 * StartGame readies the modules, builds the map and starts the repeating tick Run, whose notices
 * other parts of the game listen to. PauseGame and ContinueGame are called from outside and share
 * the saved PauseTime.
 */
#include "app/Test.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/GameSettings.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RootModule_Extern.h"
#include "framework/ScreenSleep.h"
#include "framework/Sound.h"
#include "services/GameAdModule.h"
#include "services/IAPModule.h"
#include "services/VersionManager.h"
#include "state/AdventureModule.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BuildingModule.h"
#include "state/DataModule.h"
#include "state/DayModule.h"
#include "state/EnemyModule.h"
#include "state/HighLevelAccount.h"
#include "state/HouseModule.h"
#include "state/ItemsModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "state/WorkingPlaceModule.h"
#include "tables/FrameData.h"
#include "tables/RootModule.h"
#include "tables/WeaponData.h"
#include "world/GameScenesManager.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;
using KoroGame::AccountModule;
using KoroGame::KoroFrame;

namespace {

// The per-user key of the moment the app went to the background.
constexpr const char* kPauseTime = "PauseTime";
// The per-user key the opening story writes once it has been seen.
constexpr const char* kOpen = "OPEN";

bool DeveloperInputs() {
    return GameSettings::Current().GetBool("developer_inputs");
}

// An empty user id stands for nobody logged in. The pause code and the developer key rely on this
// before they touch a player's data.
bool LoggedIn() {
    return !AccountModule::Instance().GetUserID().empty();
}

bool InTutorial() {
    return KoroFramework::LogicModule::Instance().IsInTU();
}

}  // namespace

void Test::Awake() {
    // The parts of the start of play that live outside the framework: the test account's
    // set-up, and the purchase module made at the start of play.
    HighLevelAccount::Install();
    KoroGame::RootModule_Extern::CreateAtStart<IAPModule>();
    KoroFramework::ScreenSleep::SetTimeout(KoroFramework::ScreenSleep::kNever);
    for (auto* hidden : {&guideMask, &story, &guideMessage})
        if (*hidden) (*hidden)->SetActive(false);
}

void Test::OnEnable() {
    RegisterNotices(true);
}

void Test::OnDisable() {
    KoroFramework::ScreenSleep::SetTimeout(KoroFramework::ScreenSleep::kSystemSetting);
    RegisterNotices(false);
}

// One table serves both directions, so a listener added here is also removed. The NoticeCall
// objects are built anew on each call; removal therefore depends on a call with the same object
// and method matching the registered one.
void Test::RegisterNotices(bool on) {
    const std::pair<NoticeEnum, NoticeCall> listeners[] = {
        {NoticeEnum::GAMESTART, NoticeCall(this, &Test::GameStart)},
        {NoticeEnum::INITMAP, NoticeCall(this, &Test::InitMap)},
        {NoticeEnum::STORY2, NoticeCall(this, &Test::Story2)},
        {NoticeEnum::CHANGERROLEWEAPON, NoticeCall(this, &Test::ChangeRoleWeapon)},
        {NoticeEnum::SETGUIDEMASKSTATE, NoticeCall(this, &Test::SetGuideMaskState)},
        {NoticeEnum::CLEARALLDATA, NoticeCall(this, &Test::ClearAllData)},
        {NoticeEnum::INSSTARTUI, NoticeCall(this, &Test::InsStartUI)},
        {NoticeEnum::RELOADGAME, NoticeCall(this, &Test::ReloadGame)},
    };
    for (const auto& [id, call] : listeners) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    }
}

// Chooses the first window. The overseas version, and any start after ReloadGame, go straight to
// the start window through INSSTARTUI, which InsStartUI answers; otherwise UI_HealthyGame is shown
// first. Without a VersionManager the version comes from the settings.
void Test::Start() {
    const VersionManager* version = VersionManager::Instance();
    const Version flavour = version ? version->currentVersion : VersionManager::FlavourSetting();
    if (flavour == Version::overseas || isReload)
        NoticeTool::Broadcast(NoticeEnum::INSSTARTUI);
    else
        KoroFrame::ShowFrame(FrameEnum::UI_HealthyGame);
}

void Test::Update() {
    // The developer key: 1000 diamonds on each press of A, once the player has logged in.
    if (!engine::Input::Current().GetKeyDown(engine::Key::A)) return;
    if (!DeveloperInputs()) return;
    if (!LoggedIn()) return;
    MyTool::AddOneItem(KoroGame::ItemsModule::diamondID, kDeveloperDiamonds);
    engine::Log::Info("developer key A: " + std::to_string(kDeveloperDiamonds) + " diamonds granted");
}

void Test::InsStartUI(NoticeEnum, engine::Args&) {
    KoroFrame::ShowFrame(FrameEnum::UI_Start);
}

void Test::DelayInitStartUI() {
    KoroFrame::ShowFrame(FrameEnum::UI_Start);
}

// Play starts at once except for a player in the tutorial who has no OPEN key. For that player the
// story object is switched on and the method returns; StartGame then follows later through Story2,
// TestAction and InitMap.
void Test::GameStart(NoticeEnum, engine::Args&) {
    if (InTutorial()) {
        if (guideMessage) guideMessage->SetActive(true);
        if (!AccountModule::Instance().HasKey(kOpen)) {
            // The opening story plays and ends with STORY2.
            if (story) story->SetActive(true);
            return;
        }
    } else {
        if (story) story->SetActive(false);
    }
    StartGame();
}

void Test::Story2(NoticeEnum, engine::Args&) {
    // The plot window may end after this component is gone, so the callback holds a Ref and tests
    // it instead of capturing a bare this.
    std::function<void()> finished = [self = engine::Ref<Test>(this)] {
        if (self) self->TestAction();
    };
    KoroFrame::ShowFrame(FrameEnum::UI_Plot, 1, 6, finished);
}

void Test::TestAction() {
    KoroFrame::ShowFrame(FrameEnum::UI_Loading);
    NoticeTool::Broadcast(NoticeEnum::INITMAP);
}

void Test::InitMap(NoticeEnum, engine::Args&) {
    StartGame();
}

// The order matters: the modules are initialised first, then StartOfPlayReset clears them for a
// tutorial player, and only then is the map built, so that it does not show data about to be
// wiped.
void Test::StartGame() {
    if (other) other->SetActive(true);
    KoroGame::RootModule_Extern::InitModules(KoroFramework::RootModule::Instance());
    KoroFrame::ShowFrame(FrameEnum::UI_Loading);
    engine::Log::Info(std::string("新手引导状态:") + (InTutorial() ? "True" : "False"));
    StartOfPlayReset();
    if (GameScenesManager* maps = GameScenesManager::instance.Get())
        maps->InsMap();
    else
        engine::Log::Error("Test.StartGame: the scene has no GameScenesManager; no map is built");
    // StartGame can be reached more than once. Without this cancel the old tick would run beside
    // the new one, and day and play time would advance twice as fast.
    if (tick_) CancelInvoke(tick_);
    tick_ = InvokeRepeating([this] { Run(); }, 0, 1);
}

// A player still in the tutorial begins it again from empty modules, whatever an earlier,
// unfinished attempt left behind. LogicModule, which holds the tutorial state tested here, is
// cleared last. The two Init calls at the end run for every player.
void Test::StartOfPlayReset() {
    if (InTutorial()) {
        engine::Log::Info("新手引导清除数据");
        KoroGame::BaseBoxBuildingModule::Instance().ClearAll();
        KoroGame::SlotModule::Instance().ClearAll();
        KoroGame::RoleModule::Instance().ClearAll();
        KoroGame::BuildingModule::Instance().ClearAll();
        KoroGame::AdventureModule::Instance().ClearAll();
        KoroGame::TimerModule::Instance().ClearAll();
        KoroGame::DataModule::Instance().ClearAll();
        KoroGame::EnemyModule::Instance().ClearAll();
        KoroGame::HouseModule::Instance().ClearAll();
        KoroGame::ItemsModule::Instance().ClearAll();
        KoroFramework::LogicModule::Instance().ClearAll();
    }
    KoroGame::PlayTimeModule::Instance().Init();
    KoroGame::WorkingPlaceModule::Instance().Init();
}

// One tick of play. The day moves on before RUN goes out, so its listeners find the new second
// already counted; the timers are checked last.
void Test::Run() {
    KoroGame::DayModule::Instance().AddDaySecond();
    NoticeTool::Broadcast(NoticeEnum::RUN);
    KoroGame::PlayTimeModule::Instance().AddTime();
    CheckTimer();
}

void Test::CheckTimer() {
    NoticeTool::Broadcast(NoticeEnum::CHECKTIMER);
}

void Test::SetGuideMaskState(NoticeEnum, engine::Args& args) {
    const bool shown = engine::Arg<bool>(args, 0);
    if (guideMask) guideMask->SetActive(shown);
}

// Expects the role id and then the item id, both int. The item alone decides which slot changes.
void Test::ChangeRoleWeapon(NoticeEnum, engine::Args& args) {
    const int roleID = engine::Arg<int>(args, 0);
    const int itemID = engine::Arg<int>(args, 1);
    KoroGame::RoleModule& roles = KoroGame::RoleModule::Instance();
    switch (EquipSlotOf(itemID)) {
        case EquipSlot::weapon:
            roles.SetWeapon(roleID, itemID);
            break;
        case EquipSlot::shield:
            roles.SetShild(roleID, itemID);
            break;
        case EquipSlot::ring:
            roles.SetRing(roleID, itemID);
            break;
    }
    PlaySound(Sound::choosePig);
    // Sent after the role has its new item, so that listeners reading the role find the changed
    // equipment.
    NoticeTool::Broadcast(NoticeEnum::UPDATEROLEBOX);
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
}

// Slot 1 is the weapon and 2 the shield; any other result counts as a ring, so ChangeRoleWeapon
// always has a slot to set.
Test::EquipSlot Test::EquipSlotOf(int itemID) {
    switch (WeaponIds::SlotOf(itemID)) {
        case 1:
            return EquipSlot::weapon;
        case 2:
            return EquipSlot::shield;
        default:
            return EquipSlot::ring;
    }
}

void Test::ClearAllData(NoticeEnum, engine::Args&) {
    if (!DeveloperInputs()) {
        engine::Log::Warning("CLEARALLDATA ignored: developer inputs are off");
        return;
    }
    engine::Log::Info("清除数据");
    // Ends the modules before the store is emptied, so that none saves its old state back, and
    // reloads the game.
    KoroFramework::DataTools::WipeAll();
}

// Starts the active scene over with new modules. isReload makes the next Start skip the
// UI_HealthyGame window.
void Test::ReloadGame(NoticeEnum, engine::Args&) {
    isReload = true;
    // This scene lives until the end of the frame; its tick must not make modules anew.
    CancelInvoke();
    tick_ = {};
    KoroFramework::RootModule::DestroyInstance();
    // Drops the old scene's listeners before the new scene is loaded and registers its own;
    // otherwise notices could still reach objects of the scene being left.
    NoticeTool::UnRegisterAll();
    engine::Engine& engine = engine::Engine::Current();
    engine.LoadScene(engine.ActiveScene());
}

// Listeners hear of the pause before the time scale drops to 0. The moment is saved under the
// user's key, so that ContinueGame can work out how long the player was away.
void Test::PauseGame() {
    NoticeTool::Broadcast(NoticeEnum::APP_PAUSE, engine::Args{engine::Box(true)});
    engine::Time::SetTimeScale(0);
    // Before the login there is no player whose pause could be saved.
    if (LoggedIn()) AccountModule::Instance().SaveStruct(kPauseTime, engine::Clock::Now());
    engine::Log::Info("进入后台");
}

void Test::ContinueGame() {
    NoticeTool::Broadcast(NoticeEnum::APP_PAUSE, engine::Args{engine::Box(false)});
    engine::Time::SetTimeScale(1);
    AccountModule& account = AccountModule::Instance();
    // No saved moment, as after a pause before the login: the game simply runs on.
    if (!account.HasKey(kPauseTime)) return;
    engine::DateTime paused;
    if (!account.TryLoadStruct(kPauseTime, paused)) {
        // Logged and kept aside as "PauseTime.unreadable"; a time away that cannot be known
        // counts as none.
        account.RemoveStruct(kPauseTime);
        return;
    }
    // The absolute value also covers a device clock set back during the pause: a clock now 100 s
    // behind the saved moment counts as 100 s away.
    const double away = std::fabs(engine::Clock::Now().SecondsSince(paused));
    // A time away of exactly the limit still counts as short. After a longer one REINITGAME goes
    // out, but not while an advertisement is playing or during the tutorial; in those cases
    // neither notice is sent.
    if (away <= kAwayLimitSeconds) {
        NoticeTool::Broadcast(NoticeEnum::CHECKMININGTHELASTONETASK);
        engine::Log::Info("继续游戏");
    } else if (!GameAdModule::Instance().adPlaying && !InTutorial()) {
        NoticeTool::Broadcast(NoticeEnum::REINITGAME);
    }
    // The saved moment is used once, so a later resume cannot measure from an old pause.
    account.RemoveStruct(kPauseTime);
}

void Test::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<Test>(
        "Test", {Field<Test>("guideMask", &Test::guideMask), Field<Test>("story", &Test::story),
                 Field<Test>("guideMessage", &Test::guideMessage), Field<Test>("other", &Test::other)});
}
