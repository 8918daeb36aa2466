/*
 * Keeps a set of named values in one JSON object and checks each change against a schema fixed at
 * construction. The constructor fills in the defaults; after that Load and Set look the key up
 * with Find and pass the value through Check before they write it. The typed getters all read
 * through Value, which throws for a key that is undeclared or has no value. The two static
 * functions work out paths from the environment and neither read nor create anything there, so the
 * caller passes the result on to Load.
 */
#include "engine/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "engine/BoundedFile.h"
#include "engine/Error.h"
#include "engine/Json.h"

namespace engine {

namespace {

// Each phrase completes the sentence "setting ... must be ..." that Check builds, so a new kind
// needs a phrase that fits there.
const char* KindName(Settings::Kind kind) {
    switch (kind) {
        case Settings::Kind::Bool:
            return "true or false";
        case Settings::Kind::Int:
            return "a whole number";
        case Settings::Kind::Number:
            return "a number";
        case Settings::Kind::String:
            return "a text";
        case Settings::Kind::Object:
            return "an object";
    }
    return "?";
}

// The user's home folder: $HOME, or the home of the user's account when HOME is unset. Never a
// shared folder such as /tmp, where anyone could place settings or read the saves.
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // A relative or empty HOME is passed over just like an unset one, because a path built on it
    // would depend on the working directory.
    if (home && home[0] == '/') return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with `found` still null when the user has no account entry, so both are
    // tested. pw_dir points into `buffer`; the return copies it into a path before the buffer is
    // destroyed.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    throw Error(
        "no home folder: HOME is not set and the account has none; set XDG_CONFIG_HOME and XDG_DATA_HOME, or "
        "HOME");
}

// An XDG base folder: only an absolute path counts, as the XDG base-directory rules say.
std::optional<std::filesystem::path> XdgFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return std::filesystem::path(value);
    return std::nullopt;
}

}  // namespace

Settings::Settings(std::vector<Key> schema) : schema_(std::move(schema)) {
    // A null default leaves the key out of values_, so Has answers false and Value throws until
    // Load or Set supplies a value. Defaults do not go through Check, so the schema itself must
    // give them the right kind.
    for (auto& k : schema_)
        if (!k.default_value.is_null()) values_[k.name] = k.default_value;
}

// The pointer refers to an element of schema_, which stays valid because the schema is not changed
// after construction. Null means the key is undeclared, and callers turn that into an error with
// their own wording.
const Settings::Key* Settings::Find(const std::string& key) const {
    for (auto& k : schema_)
        if (k.name == key) return &k;
    return nullptr;
}

void Settings::Check(const Key& key, const nlohmann::json& value, const std::string& where) const {
    bool ok = false;
    switch (key.kind) {
        case Kind::Bool:
            ok = value.is_boolean();
            break;
        case Kind::Int:
            // A number written as 3.0 is refused here because the JSON library stores it as a
            // floating-point value, while Number accepts both 3 and 3.5. A JSON null matches none
            // of the kinds, so a file cannot unset a key with it.
            ok = value.is_number_integer();
            break;
        case Kind::Number:
            ok = value.is_number();
            break;
        case Kind::String:
            ok = value.is_string();
            break;
        case Kind::Object:
            ok = value.is_object();
            break;
    }
    if (!ok) throw Error(where + ": setting \"" + key.name + "\" must be " + KindName(key.kind));
    if (key.kind == Kind::String && !key.choices.empty()) {
        std::string v = value.get<std::string>();
        // The list is gathered for the error message while searching, and a match returns before
        // it is used. With the choices "low" and "high", the value "mid" ends in "must be one of
        // low, high".
        std::string list;
        for (auto& c : key.choices) {
            if (c == v) return;
            list += (list.empty() ? "" : ", ") + c;
        }
        throw Error(where + ": setting \"" + key.name + "\" must be one of " + list);
    }
}

void Settings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself and does not follow it, so a link whose target is
    // gone counts as present and goes on to the read instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;
    std::string text;
    try {
        text = BoundedFile::Read(file, kMaxFileBytes, "a settings file");
    } catch (const Error& e) {
        throw Error("settings file " + std::string(e.what()));
    }
    std::string error;
    std::optional<nlohmann::json> read = TryParsePlainJson(text, file.string(), error, kMaxDepth);
    if (!read) throw Error(error + " (the settings file is not valid JSON)");
    nlohmann::json parsed = std::move(*read);
    if (!parsed.is_object()) throw Error(file.string() + ": settings file must hold one JSON object");
    // The changes go into a copy that replaces values_ after the last key has passed, so a good
    // first key followed by a bad second one changes nothing. The copy starts from the current
    // values, not the defaults: keys the file does not name keep what an earlier Load or Set gave
    // them.
    nlohmann::json next = values_;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const Key* key = Find(it.key());
        if (!key) throw Error(file.string() + ": unknown setting \"" + it.key() + "\"");
        Check(*key, it.value(), file.string());
        next[it.key()] = it.value();
    }
    values_ = std::move(next);
}

void Settings::Set(const std::string& name, nlohmann::json value) {
    const Key* key = Find(name);
    if (!key) throw Error("unknown setting \"" + name + "\"");
    // The check comes before the write, so a refused value leaves the old one in place. The word
    // "settings" stands in the message where Load puts the file name.
    Check(*key, value, "settings");
    values_[name] = std::move(value);
}

bool Settings::Has(const std::string& key) const {
    return values_.contains(key);
}

// Tells an undeclared key from a declared one without a value, each with its own error. The
// reference points into values_, so it must not be kept across a later Load, which replaces that
// object.
const nlohmann::json& Settings::Value(const std::string& key) const {
    if (!Find(key)) throw Error("unknown setting \"" + key + "\"");
    auto it = values_.find(key);
    if (it == values_.end()) throw Error("setting \"" + key + "\" is not set");
    return *it;
}

bool Settings::GetBool(const std::string& key) const {
    return Value(key).get<bool>();
}
long long Settings::GetInt(const std::string& key) const {
    // The conversion follows the stored value, not the declared kind: a Number key that holds 2.5
    // comes back as 2.
    return Value(key).get<long long>();
}
double Settings::GetNumber(const std::string& key) const {
    return Value(key).get<double>();
}
std::string Settings::GetString(const std::string& key) const {
    return Value(key).get<std::string>();
}
const nlohmann::json& Settings::GetObject(const std::string& key) const {
    return Value(key);
}

std::string Settings::Describe() const {
    nlohmann::json shown = values_;
    // The masking is done on a copy, so the real values stay readable through the getters. The
    // contains test matters because operator[] would insert the key and make an unset secret look
    // set.
    for (auto& k : schema_)
        if (k.secret && shown.contains(k.name)) shown[k.name] = "(hidden)";
    return shown.dump();
}

std::filesystem::path Settings::DefaultFile() {
    std::filesystem::path base = XdgFolder("XDG_CONFIG_HOME").value_or(Home() / ".config");
    return base / "snoutfield" / "settings.json";
}

std::filesystem::path Settings::DefaultDataFolder() {
    std::filesystem::path base = XdgFolder("XDG_DATA_HOME").value_or(Home() / ".local" / "share");
    return base / "snoutfield";
}

}  // namespace engine
