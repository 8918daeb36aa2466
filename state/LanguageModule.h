#pragma once
#include <string>
#include <string_view>
#include <unordered_set>

#include "state/StateModule.h"

class LanguageData;

namespace KoroGame {

// The player's language and the translation of the game's texts. Every text shown to the player
// is written in the code as its Simplified Chinese source string; the rows of LanguageData are
// keyed by that string and hold the text in seven languages.
//
// Language codes: 0 Simplified Chinese (column zh), 1 English (en), 2 Traditional Chinese (zhTW),
// 3 Japanese (ja), 4 Korean (ko), 5 Spanish (es), 6 Portuguese (pt); any other code reads en.
//
// The code is a global setting ("LANGUAGESAVE", no user id): every login on the device shares it,
// and the module may be read before the login. On the first start it is derived from the
// system's language.
class LanguageModule : public StateModule<LanguageModule> {
  public:
    static constexpr std::string_view save = "LANGUAGESAVE";
    // The languages of the text table: codes 0 to kLanguageCount - 1.
    static constexpr int kLanguageCount = 7;

    // What the system's language is on this device, as far as the game cares.
    struct SystemLanguage {
        std::string name;  // "ChineseTraditional", "French", "Unknown", ...
        int code = 1;      // the language code it maps to
    };

    int languageState = 0;

    // Reads the stored code; on the first start (no entry) derives it from the system language,
    // logs the detection and saves it. An entry that is not an integer, or a code outside 0 to 6,
    // is logged and kept aside under "LANGUAGESAVE.unreadable", and the code is derived again as
    // on a first start.
    void LoadMessage();
    // Logs "save <code>" and stores the code.
    void SaveMessage();
    // Does nothing: the language is not part of any wipe of the player's state.
    void ClearAll() {}

    int GetLanguageState() const { return languageState; }
    // Sets and saves the code. Nothing else is told: the language window broadcasts
    // CHANGELANGUAGESTATE itself.
    void SetLanguageState(int state);

    // The text of the current language for the source text `language`. A source text without a
    // row is logged ("Data中不存在" followed by it) and returned unchanged; an empty cell is
    // returned as it is.
    std::string GetLanguage(const std::string& language);

    // The cell of `row` that the language code reads (en for an unknown code).
    static const std::string& Column(const LanguageData& row, int state);
    // Whether the code is one of the seven languages.
    static bool IsKnownState(int state) { return state >= 0 && state <= 6; }

    // The system's locale text on the desktop: the first non-empty one of LC_ALL, LC_MESSAGES and
    // LANG ("zh_TW.UTF-8"); empty when none is set.
    static std::string SystemLocale();
    // The language of a locale text such as "zh_TW.UTF-8", "pt_BR", "zh_Hant_HK" or "C".
    static SystemLanguage Detect(std::string_view locale);

  private:
    // The keys of LanguageData, read once per module, so that the test for a row does not log
    // the table's missing-key error.
    const std::unordered_set<std::string>& Keys();

    bool keys_read_ = false;
    std::unordered_set<std::string> keys_;
};

}  // namespace KoroGame
