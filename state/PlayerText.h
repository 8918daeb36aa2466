#pragma once
#include <string>
#include <string_view>

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "state/LanguageModule.h"

// The player's texts as the modules build them: a source string in the player's language, and a
// composite format filled with its values.
namespace KoroGame::playertext {

// The text of a Simplified Chinese source string in the player's language.
inline std::string Tr(const std::string& text) {
    return LanguageModule::Instance().GetLanguage(text);
}

// A composite format filled with its values. A text whose placeholders do not fit the values
// (a translation with a stray brace or a placeholder too many) is logged under `who` and shown
// unformatted rather than failing the caller.
template <typename... A>
std::string Format(std::string_view who, const std::string& format, const A&... args) {
    try {
        return engine::NumberText::Format(format, args...);
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string(who) + ": " + e.what());
        return format;
    }
}

}  // namespace KoroGame::playertext
