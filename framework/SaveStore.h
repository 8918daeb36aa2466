#pragma once
#include <filesystem>
#include <memory>

#include "engine/Prefs.h"

namespace KoroFramework {

// The one preferences store of the game, in the data folder: everything saved goes through it.
// The launcher opens it for the user's data folder before the first scene; tests open one in
// their temporary folder.
class SaveStore {
  public:
    // Opens the store of `data_folder` (closing any open one). Throws engine::Error when the
    // store cannot be opened at all.
    static void Open(const std::filesystem::path& data_folder);
    static void Close();
    static bool IsOpen() { return static_cast<bool>(Slot()); }
    // The open store; engine::Error when none is open.
    static engine::Prefs& Prefs();

  private:
    static std::unique_ptr<engine::Prefs>& Slot();
};

}  // namespace KoroFramework
