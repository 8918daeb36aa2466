/*
 * Reads plain entries by their stored kind and sets unreadable ones aside before an owner can save
 * over them. The loaders pass an entry of the wrong kind to KeepUnreadable, which takes its text
 * from RawText and looks for a free key to hold the copy. WipeAll ends the modules before it
 * empties the store and announces the reload last.
 */
#include "framework/DataTools.h"

#include <cstdio>

#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "tables/RootModule.h"

namespace KoroFramework {

namespace {
using Kind = engine::Prefs::Kind;
}

std::int32_t DataTools::LoadInt(std::string_view key) {
    engine::Prefs& store = Store();
    Kind kind = store.KindOf(key);
    // A missing key takes this path too, so it gives 0 without an error or a copy.
    if (kind == Kind::Int || kind == Kind::None) return store.GetInt(key, 0);
    KeepUnreadable(key, "the entry is not an integer");
    return 0;
}

float DataTools::LoadFloat(std::string_view key) {
    engine::Prefs& store = Store();
    Kind kind = store.KindOf(key);
    if (kind == Kind::Float || kind == Kind::None) return store.GetFloat(key, 0.0f);
    KeepUnreadable(key, "the entry is not a float");
    return 0.0f;
}

std::string DataTools::LoadString(std::string_view key) {
    engine::Prefs& store = Store();
    Kind kind = store.KindOf(key);
    if (kind == Kind::String || kind == Kind::None) return store.GetString(key);
    KeepUnreadable(key, "the entry is not a text");
    return {};
}

void DataTools::WipeAll() {
    RootModule::DestroyInstance();
    Store().DeleteAll();
    NoticeTool::Broadcast(NoticeEnum::RELOADGAME);
}

void DataTools::KeepUnreadable(std::string_view key, const std::string& why) {
    engine::Prefs& store = Store();
    const std::string text = RawText(key);
    const std::string base = std::string(key) + std::string(kUnreadableSuffix);
    std::string aside = base;
    // For the key "gold" the names tried are "gold.unreadable", "gold.unreadable.2",
    // "gold.unreadable.3" and so on. The search stops at the first free name, or earlier at a copy
    // with the same text, so repeated loads of one bad entry do not pile up copies.
    for (int n = 2; store.HasKey(aside); ++n) {
        if (store.GetRaw(aside) == text) {
            engine::Log::Error(Unreadable(key, why) + "; its text is kept as \"" + aside +
                               "\" already, and the default is used");
            return;
        }
        aside = base + "." + std::to_string(n);
    }
    engine::Log::Error(Unreadable(key, why) + "; its text is kept as \"" + aside +
                       "\" and the default is used");
    store.SetString(aside, text);
}

std::string DataTools::TooLarge(std::size_t bytes) {
    return "the entry holds " + std::to_string(bytes) + " bytes, more than the " +
           std::to_string(kMaxEntryBytes) + " a saved value may hold";
}

std::string DataTools::Unreadable(std::string_view key, const std::string& why) {
    return "saved value \"" + std::string(key) + "\" cannot be read: " + why;
}

std::string DataTools::RawText(std::string_view key) {
    engine::Prefs& store = Store();
    switch (store.KindOf(key)) {
        case Kind::Int:
            return std::to_string(store.GetInt(key));
        case Kind::Float: {
            char text[32];
            // Nine significant digits are enough to tell any two floats apart, so the kept text
            // still identifies the exact value.
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(store.GetFloat(key)));
            return text;
        }
        case Kind::String:
            return store.GetString(key);
        case Kind::Other:
            return store.GetRaw(key);
        case Kind::None:
            break;
    }
    return {};
}

}  // namespace KoroFramework
