#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "engine/Prefs.h"
#include "framework/NoticeEnum.h"
#include "tables/FrameData.h"
#include "tests/support/EngineTest.h"

namespace snout::test {

// EngineTest plus the game's shared state, fresh for every test: default settings, an empty
// preferences store in DataDir() as the game's store, no module registry and no notice
// listeners. Whatever a test leaves behind is cleared again after it.
//
// It also plays the player: Login, Restart over the same store, the saved values of the
// logged-in player, and a recorder of notices and of the windows asked for.
class GameTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The game's store (the one the save layer writes to).
    static engine::Prefs& Store();

    // The player logs in: the save layer reads and writes this user's keys from now on.
    static void Login(const std::string& user = "u1");
    // A new start of the game over the same store: every module and listener goes, the same
    // player logs in again and the recorder listens again to what it recorded before.
    static void Restart();

    // The stored text under the logged-in player's key ("" when missing), whether it is there,
    // and forgetting it (so a test sees whether the next step writes it again).
    static std::string Saved(std::string_view key);
    static bool IsSaved(std::string_view key);
    static void Unsave(std::string_view key);

    // One broadcast heard by the recorder, with its argument array as it was delivered.
    struct Heard {
        NoticeEnum id;
        engine::Args args;
    };
    // Records every broadcast of the id from now on, across restarts.
    static void Record(NoticeEnum id);
    // What the recorder heard, in order; Notices(id) keeps the broadcasts of one id.
    static std::vector<Heard>& Notices();
    static std::vector<Heard> Notices(NoticeEnum id);
    // The windows asked for (the FRAME_ADD broadcasts, once Record(NoticeEnum::FRAME_ADD) runs):
    // their arguments, or those of the requests of one window, and the window a request names.
    static std::vector<engine::Args> Windows();
    static std::vector<engine::Args> Windows(FrameData::FrameEnum id);
    static FrameData::FrameEnum WindowOf(const engine::Args& args);

  private:
    static void ResetGameState();
    static void Relisten();
    static void OnHeard(NoticeEnum id, engine::Args& args);
};

}  // namespace snout::test
