#include "engine/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Error.h"

namespace engine {

namespace {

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

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
}

}  // namespace

Settings::Settings(std::vector<Key> schema) : schema_(std::move(schema)) {
    for (auto& k : schema_)
        if (!k.default_value.is_null()) values_[k.name] = k.default_value;
}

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
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(file.string() + ": settings file cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(buffer.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw Error(file.string() + ": settings file is not valid JSON (" + e.what() + ")");
    }
    if (!parsed.is_object()) throw Error(file.string() + ": settings file must hold one JSON object");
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
    Check(*key, value, "settings");
    values_[name] = std::move(value);
}

bool Settings::Has(const std::string& key) const {
    return values_.contains(key);
}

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
    for (auto& k : schema_)
        if (k.secret && shown.contains(k.name)) shown[k.name] = "(hidden)";
    return shown.dump();
}

std::filesystem::path Settings::DefaultFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : Home() / ".config";
    return base / "snoutfield" / "settings.json";
}

std::filesystem::path Settings::DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg) : Home() / ".local" / "share";
    return base / "snoutfield";
}

}  // namespace engine
