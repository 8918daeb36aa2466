#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A settings file: one JSON object whose keys are all optional and declared up front with
// their kind and default. An unknown key or a value of the wrong kind is refused with the key
// and the file named, so a typo never silently falls back to a default.
class Settings {
  public:
    enum class Kind { Bool, Int, Number, String, Object };
    struct Key {
        std::string name;
        Kind kind;
        nlohmann::json default_value;      // null: no default (absent unless set)
        std::vector<std::string> choices;  // for texts: the allowed values, empty = any
        bool secret = false;               // never printed
    };

    // Bounds on a settings file: its size, and how deep its arrays and objects may nest.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    static constexpr int kMaxDepth = 32;

    explicit Settings(std::vector<Key> schema);

    // Reads `file`; a missing file leaves every default. Throws engine::Error naming the file
    // and the key on any fault (a file over a bound names the bound; a syntax error gives line and
    // column, never the text there), and then changes nothing.
    void Load(const std::filesystem::path& file);
    // Sets one value (tests, command line), with the same checks.
    void Set(const std::string& key, nlohmann::json value);

    bool Has(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    long long GetInt(const std::string& key) const;
    double GetNumber(const std::string& key) const;
    std::string GetString(const std::string& key) const;
    const nlohmann::json& GetObject(const std::string& key) const;

    // The values with secrets masked, for a start-up log line.
    std::string Describe() const;

    // $XDG_CONFIG_HOME/snoutfield/settings.json, or ~/.config/snoutfield/settings.json, where ~
    // is $HOME or, without it, the account's home folder. Throws engine::Error when there is no
    // home folder at all (never a shared temporary folder).
    static std::filesystem::path DefaultFile();
    // $XDG_DATA_HOME/snoutfield, or ~/.local/share/snoutfield; the same fallback and error.
    static std::filesystem::path DefaultDataFolder();

  private:
    const Key* Find(const std::string& key) const;
    void Check(const Key& key, const nlohmann::json& value, const std::string& where) const;
    const nlohmann::json& Value(const std::string& key) const;

    std::vector<Key> schema_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
