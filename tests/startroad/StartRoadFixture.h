#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "app/Test.h"
#include "engine/Box.h"
#include "engine/SceneLoader.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/GameSettings.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"
#include "tests/support/GameTest.h"

namespace startroad {

using FrameEnum = FrameData::FrameEnum;

// Writes down the notices of the ids it listens to, in the order they were broadcast.
class NoticeLog {
  public:
    explicit NoticeLog(std::vector<NoticeEnum> ids) : ids_(std::move(ids)) {
        for (NoticeEnum id : ids_)
            KoroFramework::NoticeTool::RegisterNotice(id, Listener());
    }
    ~NoticeLog() {
        for (NoticeEnum id : ids_)
            KoroFramework::NoticeTool::UnRegisterNotice(id, Listener());
    }
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    int Count(NoticeEnum id) const {
        int n = 0;
        for (const auto& name : names_)
            if (name == NoticeName(id)) ++n;
        return n;
    }
    void Clear() { names_.clear(); }

  private:
    KoroFramework::NoticeCall Listener() {
        return KoroFramework::NoticeCall::Bind(
            this, [this](NoticeEnum id, engine::Args&) { names_.emplace_back(NoticeName(id)); });
    }
    std::vector<NoticeEnum> ids_;
    std::vector<std::string> names_;
};

// The store's keys in `dataFolder` other than the global entries every user shares.
std::vector<std::string> PlayerKeysOf(const std::filesystem::path& dataFolder);

// Every text under `root` that breaks into more lines than its rectangle holds, or breaks inside
// a word of a language with spaces, with its path, its text and the sizes: empty when every text
// shows whole. Without a root: the screen canvas.
std::string TextsRunningOut(const engine::GameObject& root);
std::string TextsRunningOut();

// The shipped "home" scene on the shipped content, with a fresh store and settings.
class StartRoadTest : public snout::test::GameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads "home" and runs until its controller has started.
    void LoadHome();
    KoroGame::KoroFrameManager& Frames();
    bool IsOpen(FrameEnum id) { return Frames().HaveFrame(id); }
    ::Test& Controller();
    // The start window's login with this user id.
    void Login(const std::string& id);
    // The saved state of a player who has finished the guide and has seen the opening story.
    void SeedFinishedGuide(const std::string& id);
    // Every key of the store that is not one of the global entries every user shares.
    std::vector<std::string> PlayerKeys();
    // Steps frames until the one-second tick runs (at most `seconds`).
    bool RunUntilTicking(double seconds = 20);
    // A player past the guide whose home (the statue) is at level 5, so that every map is open,
    // logged in with the maps standing and home entered.
    void StartPlayingAtHomeLevel5(const std::string& id = "u1");
    // An offscreen SDL window over the engine, at a fixed step of 1/60 s, without sound.
    std::unique_ptr<engine::SdlPresenter> OffscreenWindow();
    // Draws `frames` frames in the offscreen window and writes them to "<name>.png" in
    // SNOUT_SCREENSHOT_DIR when set, else in the data folder.
    void Shoot(engine::SdlPresenter& window, const std::string& name, int frames = 60);

    static void SetFlavour(const std::string& flavour) { GameSettings::Current().Set("flavour", flavour); }
    static void SetDeveloperInputs(bool on) { GameSettings::Current().Set("developer_inputs", on); }
};

}  // namespace startroad
