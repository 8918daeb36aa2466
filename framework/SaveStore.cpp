/*
 * Holds the single preferences store in a static slot that opening fills, closing empties and
 * access checks.
 */
#include "framework/SaveStore.h"

#include "engine/Error.h"

namespace KoroFramework {

std::unique_ptr<engine::Prefs>& SaveStore::Slot() {
    static std::unique_ptr<engine::Prefs> store;
    return store;
}

void SaveStore::Open(const std::filesystem::path& data_folder) {
    // The old store goes before the new one is built; if that throws, none is open.
    Slot().reset();
    Slot() = std::make_unique<engine::Prefs>(data_folder);
}

void SaveStore::Close() {
    Slot().reset();
}

engine::Prefs& SaveStore::Prefs() {
    auto& store = Slot();
    if (!store) throw engine::Error("the preferences store is not open");
    return *store;
}

}  // namespace KoroFramework
