/*
 * Chooses the game's language code and turns text keys into text of that language. Loading takes a
 * stored code when it is an integer in range; otherwise the system locale is read from the
 * environment, matched to a code and saved for later loads. GetLanguage then looks the key up in
 * LanguageData, and Column picks the field for the current code, with English for a code that has
 * no case of its own.
 */
#include "state/LanguageModule.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"
#include "framework/DataTools.h"
#include "framework/SaveStore.h"
#include "tables/LanguageData.h"

namespace KoroGame {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // for which its behaviour is undefined.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// ISO 639-1 codes and the names the system gives those languages. Languages missing here are
// "Unknown"; all of them but the six below read English.
struct NamedLanguage {
    std::string_view iso;
    std::string_view name;
    int code;
};
// Chinese is absent because Detect settles it first from script and territory. The iso codes must
// stay in lower case, as Detect compares them with lowered parts.
constexpr NamedLanguage kLanguages[] = {
    {"af", "Afrikaans", 1},     {"ar", "Arabic", 1},        {"eu", "Basque", 1},
    {"be", "Belarusian", 1},    {"bg", "Bulgarian", 1},     {"ca", "Catalan", 1},
    {"cs", "Czech", 1},         {"da", "Danish", 1},        {"nl", "Dutch", 1},
    {"en", "English", 1},       {"et", "Estonian", 1},      {"fo", "Faroese", 1},
    {"fi", "Finnish", 1},       {"fr", "French", 1},        {"de", "German", 1},
    {"el", "Greek", 1},         {"he", "Hebrew", 1},        {"hi", "Hindi", 1},
    {"hu", "Hungarian", 1},     {"is", "Icelandic", 1},     {"id", "Indonesian", 1},
    {"it", "Italian", 1},       {"ja", "Japanese", 3},      {"ko", "Korean", 4},
    {"lv", "Latvian", 1},       {"lt", "Lithuanian", 1},    {"nb", "Norwegian", 1},
    {"nn", "Norwegian", 1},     {"no", "Norwegian", 1},     {"pl", "Polish", 1},
    {"pt", "Portuguese", 6},    {"ro", "Romanian", 1},      {"ru", "Russian", 1},
    {"sh", "SerboCroatian", 1}, {"sr", "SerboCroatian", 1}, {"hr", "SerboCroatian", 1},
    {"sk", "Slovak", 1},        {"sl", "Slovenian", 1},     {"es", "Spanish", 5},
    {"sv", "Swedish", 1},       {"th", "Thai", 1},          {"tr", "Turkish", 1},
    {"uk", "Ukrainian", 1},     {"vi", "Vietnamese", 1},
};

std::string Format(std::string text, std::string_view a, std::string_view b = {}) {
    auto put = [&text](std::string_view mark, std::string_view value) {
        // Replaces the first occurrence only and does nothing when the mark is absent, so a text
        // with just {0} can be formatted with one value.
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    };
    put("{0}", a);
    put("{1}", b);
    return text;
}

}  // namespace

void LanguageModule::LoadMessage() {
    using KoroFramework::DataTools;
    const std::string_view key = KoroFramework::GlobalKey::LanguageSave;
    engine::Prefs& store = KoroFramework::SaveStore::Prefs();
    if (store.HasKey(key)) {
        // The kind is tested before LoadInt reads the entry. Both bad cases go to KeepUnreadable
        // and fall through to detection, whose SaveMessage then writes the same key.
        if (store.KindOf(key) != engine::Prefs::Kind::Int) {
            DataTools::KeepUnreadable(key, "the entry is not an integer");
        } else if (int code = DataTools::LoadInt(key); code >= 0 && code < kLanguageCount) {
            languageState = code;
            return;
        } else {
            DataTools::KeepUnreadable(key, "the language code " + std::to_string(code) + " is none of 0 to " +
                                               std::to_string(kLanguageCount - 1));
        }
    }
    SystemLanguage system = Detect(SystemLocale());
    languageState = system.code;
    engine::Log::Info(
        Format("检测到系统语言: {0}, 自动设置语言码: {1}", system.name, std::to_string(system.code)));
    SaveMessage();
}

void LanguageModule::SaveMessage() {
    engine::Log::Info(Format("save {0}", std::to_string(languageState)));
    KoroFramework::DataTools::SaveInt(KoroFramework::GlobalKey::LanguageSave, languageState);
}

// Callers must pass 0 to kLanguageCount - 1: any other saved code is rejected at the next load and
// replaced by the detected language.
void LanguageModule::SetLanguageState(int state) {
    languageState = state;
    SaveMessage();
}

const std::unordered_set<std::string>& LanguageModule::Keys() {
    if (!keys_read_) {
        // Marked first: when the table cannot be loaded, its error reaches this caller once and
        // later lookups find no rows.
        keys_read_ = true;
        for (std::string& k : LanguageData::GetKeys())
            keys_.insert(std::move(k));
    }
    return keys_;
}

std::string LanguageModule::GetLanguage(const std::string& language) {
    std::shared_ptr<const LanguageData> row;
    // The key set is checked first, so GetData is asked only for keys the table lists; a key
    // without a row comes back as its own text.
    if (Keys().count(language)) row = LanguageData::GetData(language);
    if (!row) {
        // Logged as it is: a text holding "{0}" stays "{0}".
        engine::Log::Warning("Data中不存在" + language);
        return language;
    }
    return Column(*row, languageState);
}

// The reference points into the row and lives only as long as it does; GetLanguage copies the text
// before its shared_ptr lets go.
const std::string& LanguageModule::Column(const LanguageData& row, int state) {
    switch (state) {
        case 0:
            return row.zh;
        case 2:
            return row.zhTW;
        case 3:
            return row.ja;
        case 4:
            return row.ko;
        case 5:
            return row.es;
        case 6:
            return row.pt;
        default:
            return row.en;
    }
}

std::string LanguageModule::SystemLocale() {
    // This is the POSIX order of precedence, where LC_ALL overrides the category and LANG is the
    // fallback; an empty value counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

LanguageModule::SystemLanguage LanguageModule::Detect(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; a script may stand between the language and the
    // territory ("zh_Hant_TW"), and "-" separates the parts as well as "_" ("zh-TW").
    std::string_view head = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    // By here zh_Hant_TW.UTF-8 has lost its codeset, and it splits into zh, hant and tw; the last
    // part has no separator after it, which empties head and ends the loop.
    while (!head.empty()) {
        std::size_t cut = head.find_first_of("_-");
        parts.push_back(Lower(head.substr(0, cut)));
        head = cut == std::string_view::npos ? std::string_view{} : head.substr(cut + 1);
    }
    if (parts.empty()) return {"Unknown", 1};
    const std::string& iso = parts[0];
    if (iso == "zh") {
        auto has = [&](std::initializer_list<std::string_view> names) {
            return std::any_of(parts.begin() + 1, parts.end(), [&](const std::string& p) {
                return std::find(names.begin(), names.end(), p) != names.end();
            });
        };
        // zh_TW names no script but matches tw and gives 2; plain zh matches neither list and
        // gives 0.
        if (has({"hant", "tw", "hk", "mo"})) return {"ChineseTraditional", 2};
        if (has({"hans", "cn", "sg"})) return {"ChineseSimplified", 0};
        return {"Chinese", 0};
    }
    for (const NamedLanguage& l : kLanguages)
        if (l.iso == iso) return {std::string(l.name), l.code};
    // The locales C and POSIX end here too, as their lowered names match no entry of the table.
    return {"Unknown", 1};
}

}  // namespace KoroGame
