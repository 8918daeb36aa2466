#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tables/Module.h"

namespace KoroFramework {

// The game's texts in one language: a copy of one column of LanguageData, made when the module is
// created, in the language that is current then. A later change of language does not rebuild it;
// a game reload (which makes the module anew) does. It serves the localised UI components
// (TextEx, LocalImage); other code translates through LanguageModule.GetLanguage, which follows a
// change at once.
//
// A module of the registry: made on the first read of Instance.
class LocalModule : public Module<LocalModule> {
  public:
    // Text key (LanguageData.MessageID) to its text; filled by Init.
    std::unordered_map<std::string, std::string> dic;

    // Copies the column of the current language (LanguageModule's code) for every row, in the
    // table's order. An unknown code takes English, with the warning
    // "未知语言状态: <code>，已回退英语" once for every row.
    void Init() override;

    // The text of the key; for a key without a row `def`, or the key itself when there is no
    // default.
    std::string GetValue(std::string_view key, const std::optional<std::string>& def = std::nullopt) const;
    // Instance().GetValue(key, def).
    static std::string Local(std::string_view key, const std::optional<std::string>& def = std::nullopt);
};

}  // namespace KoroFramework
