/*
 * Carries tests from an empty engine to a running home scene: it seeds a player's saves, loads the
 * scene, broadcasts the login and steps frames until the game ticks. Seeding has to come before
 * the login that reads it, and the scene before the login notice, which reaches only listeners
 * already registered. Alongside stand two inspectors, one listing a store's keys that belong to
 * players, the other reporting texts that do not fit their boxes. Shoot joins the second to the
 * screenshots, so each picture taken is also a layout check.
 */
#include "tests/startroad/StartRoadFixture.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/OrderedDict.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWrap.h"
#include "framework/DataTools.h"
#include "state/MyTool.h"
#include "state/SlotSeri.h"
#include "tables/BuildingData.h"

namespace startroad {

// Reads the file through a read-only connection of its own. A missing file is therefore not
// created but ends in the exception, while a database without an entries table gives an empty
// list.
std::vector<std::string> PlayerKeysOf(const std::filesystem::path& dataFolder) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    const std::string file = (dataFolder / engine::Prefs::kFileName).string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed
        // before the throw.
        sqlite3_close(db);
        throw engine::Error("cannot read " + file);
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key FROM entries", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            bool global = false;
            for (std::string_view g :
                 {KoroFramework::GlobalKey::MusicState, KoroFramework::GlobalKey::SoundState,
                  KoroFramework::GlobalKey::LanguageSave, KoroFramework::GlobalKey::CanFullScreenAd,
                  KoroFramework::GlobalKey::DeviceID})
                if (key == g) global = true;
            if (!global) keys.push_back(key);
        }
    }
    // Also reached when the prepare failed; the statement is then null, which finalize accepts.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return keys;
}

namespace {

// A letter of a script that puts spaces between its words (Latin letters, digits, accented
// letters); its lines should break between words, not inside one.
bool SpacedLetter(std::string_view text, std::size_t at) {
    // isalnum requires a non-negative value, and a plain char may be negative for bytes from 0x80
    // up.
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return std::isalnum(byte) != 0;
    // For example, é is C3 A9 and counts as a letter, while a Chinese character starts at E3 or
    // above and does not, so a line may break between two of those.
    return byte >= 0xC3 && byte <= 0xC9;  // the lead byte of a Latin-1 or Latin Extended letter
}

// The word a line break cuts in two, if any: the break falls between two letters of a spaced
// script with no space or line end taken out at it.
std::string BrokenWord(std::string_view plain, const std::vector<engine::TextLine>& lines) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t cut = lines[i].begin;
        // When the previous line ends before this one begins, a space or line end was taken out
        // between them and the break is a proper one. The other two conditions keep the indexes
        // below inside the text.
        if (lines[i - 1].end != cut || cut == 0 || cut >= plain.size()) continue;
        std::size_t last = cut - 1;
        // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the lead byte, since
        // SpacedLetter judges a character by its first byte.
        while (last > 0 && (static_cast<unsigned char>(plain[last]) & 0xC0) == 0x80)
            --last;
        if (!SpacedLetter(plain, last) || !SpacedLetter(plain, cut)) continue;
        // In "big carrot" cut at 7, between "car" and "rot", the space before is at 3, so the word
        // starts at 4; no space follows, so it runs to the end and "carrot" is returned.
        std::size_t from = plain.rfind(' ', cut), to = plain.find(' ', cut);
        from = from == std::string_view::npos ? 0 : from + 1;
        return std::string(plain.substr(from, to == std::string_view::npos ? to : to - from));
    }
    return "";
}

}  // namespace

std::string TextsRunningOut(const engine::GameObject& root) {
    std::ostringstream out;
    for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
        const std::string plain = text->Parsed().plain;
        const auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
        // Texts that are empty, disabled or without a rectangle are left out, as there is nothing
        // shown to measure.
        if (plain.empty() || !rect || !text->Enabled()) continue;
        const engine::Vec2 box = rect->Size();
        const auto laid_out = text->Lines(plain, box.x);
        if (const std::string word = BrokenWord(plain, laid_out); !word.empty())
            out << "\n  " << text->gameObject().Path() << " \"" << plain << "\": the word \"" << word
                << "\" breaks across lines at " << text->font_size << " in a box of " << box.x << " x "
                << box.y;
        const std::size_t lines = laid_out.size();
        const float needed = static_cast<float>(lines) * engine::TextMetrics::LineHeight(text->font_size);
        // A single line is not reported for its height, and one unit of excess is tolerated. If
        // three lines need 72, a box 71 high passes and one 70 high is reported.
        if (lines > 1 && needed > box.y + 1)
            out << "\n  " << text->gameObject().Path() << " \"" << plain << "\": " << lines << " lines of "
                << text->font_size << " need " << needed << " in a box of " << box.x << " x " << box.y;
    }
    return out.str();
}

std::string TextsRunningOut() {
    engine::GameObject* canvas = engine::Engine::Current().Find("Canvas");
    // A missing canvas gives a message and not an empty string, so a caller expecting "" fails
    // instead of passing with nothing examined.
    return canvas ? TextsRunningOut(*canvas) : "no screen canvas";
}

// Components and the scene builder are set up here because LoadHome relies on them. The reload
// flag is static and outlives a test, so it is reset both here and in TearDown.
void StartRoadTest::SetUp() {
    GameTest::SetUp();
    RegisterFrameworkComponents();
    engine().SetSceneBuilder(&engine::SceneLoader::LoadScene);
    ::Test::isReload = false;
}

void StartRoadTest::TearDown() {
    ::Test::isReload = false;
    GameTest::TearDown();
}

void StartRoadTest::LoadHome() {
    engine().LoadScene("home");
    StepFrames(2);  // the load at the end of the first frame, the controller's Start in the next
}

// Throws when the manager is missing, so callers can use the reference without a null check;
// Controller does the same.
KoroGame::KoroFrameManager& StartRoadTest::Frames() {
    KoroGame::KoroFrameManager* frames = KoroGame::KoroFrameManager::GetShared();
    if (!frames) throw engine::Error("no window manager in the scene");
    return *frames;
}

::Test& StartRoadTest::Controller() {
    engine::GameObject* object = engine().Find("Test");
    ::Test* test = object ? object->GetComponent<::Test>() : nullptr;
    if (!test) throw engine::Error("no game controller in the scene");
    return *test;
}

void StartRoadTest::Login(const std::string& id) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::LOGINSUCCESS, engine::Args{engine::Box(id)});
}

void StartRoadTest::SeedFinishedGuide(const std::string& id) {
    // The last tutorial step waits for TU above 20; any higher value is past the guide.
    engine::OrderedDict<std::string, int> flags;
    flags.Add("TU", 39);
    KoroFramework::DataTools::SaveStruct("LogicDict" + id, flags);
    KoroFramework::DataTools::SaveInt("OPEN" + id, 1);
}

std::vector<std::string> StartRoadTest::PlayerKeys() {
    return PlayerKeysOf(DataDir());
}

bool StartRoadTest::RunUntilTicking(double seconds) {
    // Counts game time, not real time: at 1/60 s a frame, 20 seconds are about 1200 frames. A game
    // already ticking returns before any step, and the check after the loop catches a tick that
    // began with the last frame.
    for (double t = 0; t < seconds; t += presenter().FrameSeconds()) {
        if (Controller().IsTicking()) return true;
        StepFrames(1);
    }
    return Controller().IsTicking();
}

// An ASSERT that fails here leaves only this helper, not the calling test, which continues unless
// it checks for a fatal failure itself.
void StartRoadTest::StartPlayingAtHomeLevel5(const std::string& id) {
    SeedFinishedGuide(id);
    const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
    engine::OrderedDict<int, SlotSeri> slots;
    slots.Add(statue, SlotSeri(statue, 5, SlotType::building));
    KoroFramework::DataTools::SaveStruct("SLOTDIC" + id, slots);
    LoadHome();
    Login(id);
    ASSERT_TRUE(RunUntilTicking());
    StepSeconds(1.5);
    ASSERT_TRUE(IsOpen(FrameEnum::BaseTab));
}

std::unique_ptr<engine::SdlPresenter> StartRoadTest::OffscreenWindow() {
    // Set before the presenter is made, since SDL picks its video driver when video starts. The
    // last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    return std::make_unique<engine::SdlPresenter>(engine(), options);
}

void StartRoadTest::Shoot(engine::SdlPresenter& window, const std::string& name, int frames) {
    for (int i = 0; i < frames; ++i)
        window.Frame();
    // An EXPECT, so a screen with a bad text is still saved and can be looked at. Saving is
    // asserted, because file_size throws on a file that does not exist.
    EXPECT_EQ(TextsRunningOut(), "") << "on the screen " << name;
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
    ASSERT_TRUE(window.SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace startroad
