#pragma once
#include "engine/Settings.h"

// The game's settings file (every key optional):
//   flavour           "overseas" (default) or "taptap"
//   developer_inputs  true turns on the developer panel, test account and debug keys
//   test_account_id   the account the developer test button logs in with
//   asset_root        folder of the shipped assets (default: next to the executable)
//   font              font file for texts
//   window_width, window_height  size of the desktop window
//   seed              seed of the random generator (default: from the clock)
//   services          stand-ins of the outside services and their scripts
//   secrets           deployment secrets; never logged
class GameSettings {
  public:
    // The settings of this run; defaults until Load.
    static engine::Settings& Current();
    // A fresh settings object with every default, for tests.
    static void Reset();
    static std::vector<engine::Settings::Key> Schema();
};
