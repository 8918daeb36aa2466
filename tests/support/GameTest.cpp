/*
 * Keeps the game's process-wide state apart between tests and acts as the player and listener for
 * them. ResetGameState() runs on both sides of each test, around the engine's life. The user name,
 * the ids to record and the notices heard live in static storage, so Restart() can drop modules
 * and listeners and still log the same user in and listen to the same ids. Broadcasts arrive in
 * OnHeard(), and the Notices() and Windows() queries filter that one list.
 */
#include "tests/support/GameTest.h"

#include <algorithm>

#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "framework/RootModule_Extern.h"
#include "framework/SaveStore.h"
#include "framework/ScreenSleep.h"
#include "tables/RootModule.h"

namespace snout::test {

namespace {

std::string& User() {
    // A local static is built on first use, so it is ready whatever the order in which other
    // files' globals are initialised.
    static std::string user = "u1";
    return user;
}

std::vector<NoticeEnum>& Recorded() {
    static std::vector<NoticeEnum> ids;
    return ids;
}

}  // namespace

void GameTest::SetUp() {
    // Leftovers go first, before a new engine exists; the store can open only after
    // EngineTest::SetUp() has made DataDir().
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

void GameTest::Login(const std::string& user) {
    User() = user;
    KoroGame::AccountModule::Instance().SetUserID(user);
}

void GameTest::Restart() {
    // The modules go while listeners are still registered; UnRegisterAll() then drops the
    // recorder's too, which is why Relisten() has to follow. The store stays open, and notices
    // heard so far stay in the list.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    Login(User());
    Relisten();
}

std::string GameTest::Saved(std::string_view key) {
    return Store().GetString(std::string(key) + User());
}

bool GameTest::IsSaved(std::string_view key) {
    return Store().HasKey(std::string(key) + User());
}

void GameTest::Unsave(std::string_view key) {
    Store().DeleteKey(std::string(key) + User());
}

void GameTest::Record(NoticeEnum id) {
    // The id is kept once however often Record() is called for it, so Relisten() registers it once
    // after a restart.
    if (std::find(Recorded().begin(), Recorded().end(), id) == Recorded().end()) Recorded().push_back(id);
    KoroFramework::NoticeTool::RegisterNotice(id, &OnHeard);
}

// Returns the live list, so a caller can clear it between steps; the overload with an id returns a
// copy.
std::vector<GameTest::Heard>& GameTest::Notices() {
    static std::vector<Heard> heard;
    return heard;
}

std::vector<GameTest::Heard> GameTest::Notices(NoticeEnum id) {
    std::vector<Heard> out;
    for (const auto& notice : Notices())
        if (notice.id == id) out.push_back(notice);
    return out;
}

std::vector<engine::Args> GameTest::Windows() {
    std::vector<engine::Args> out;
    for (const auto& notice : Notices())
        if (notice.id == NoticeEnum::FRAME_ADD) out.push_back(notice.args);
    return out;
}

std::vector<engine::Args> GameTest::Windows(FrameData::FrameEnum id) {
    std::vector<engine::Args> out;
    // Windows() returned a list of its own, so moving the matching arguments out of it leaves the
    // recorded notices intact.
    for (auto& args : Windows())
        if (WindowOf(args) == id) out.push_back(std::move(args));
    return out;
}

FrameData::FrameEnum GameTest::WindowOf(const engine::Args& args) {
    // The first argument of a FRAME_ADD broadcast is the window's id; what follows belongs to the
    // window.
    return engine::Arg<FrameData::FrameEnum>(args, 0);
}

void GameTest::OnHeard(NoticeEnum id, engine::Args& args) {
    Notices().push_back({id, args});
}

void GameTest::Relisten() {
    for (NoticeEnum id : Recorded())
        KoroFramework::NoticeTool::RegisterNotice(id, &OnHeard);
}

void GameTest::ResetGameState() {
    // Modules are destroyed before the listeners are dropped and the store is closed, so their
    // shutdown code still has both.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    KoroGame::RootModule_Extern::ClearStarters();
    KoroFramework::ScreenSleep::SetTimeout(KoroFramework::ScreenSleep::kSystemSetting);
    KoroFramework::SaveStore::Close();
    GameSettings::Reset();
    // These statics outlive the test object, so without this the next test would begin with this
    // one's user, ids and notices.
    User() = "u1";
    Recorded().clear();
    Notices().clear();
}

}  // namespace snout::test
