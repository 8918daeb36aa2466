#pragma once
#include "engine/Prefs.h"
#include "tests/support/EngineTest.h"

namespace snout::test {

// EngineTest plus the game's shared state, fresh for every test: default settings, an empty
// preferences store in DataDir() as the game's store, no module registry and no notice
// listeners. Whatever a test leaves behind is cleared again after it.
class GameTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The game's store (the one the save layer writes to).
    engine::Prefs& Store();

  private:
    static void ResetGameState();
};

}  // namespace snout::test
