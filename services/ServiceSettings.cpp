/*
 * Reads typed values from two objects of the current game settings and puts a fallback in place of
 * what is missing or of the wrong type. Service picks the object of one service and the three
 * typed readers look a key up in it, while the secret readers go to their own object directly.
 * Nothing is cached here, so each call asks the settings again.
 */
#include "services/ServiceSettings.h"

#include "engine/Log.h"
#include "framework/GameSettings.h"

namespace ServiceSettings {

namespace {

const nlohmann::json& Empty() {
    // Static because Service returns a reference, which would dangle if the object were local to
    // the call.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// The result points into the given object, so it must not be kept beyond it. A JSON null counts as
// found and then fails the callers' type tests.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void WrongKind(const std::string& where, const char* kind) {
    engine::Log::Warning("ServiceSettings: " + where + " is not " + kind + "; it is not used");
}

}  // namespace

const nlohmann::json& Service(const char* service) {
    const nlohmann::json* value = Member(GameSettings::Current().GetObject("services"), service);
    if (!value) return Empty();
    if (!value->is_object()) {
        WrongKind(std::string("services.") + service, "an object");
        // Every lookup in the empty object misses, so the typed readers return their fallback
        // without a second warning for the key.
        return Empty();
    }
    return *value;
}

std::string Text(const char* service, const char* key, const std::string& fallback) {
    const nlohmann::json* value = Member(Service(service), key);
    if (!value) return fallback;
    if (!value->is_string()) {
        WrongKind(std::string("services.") + service + "." + key, "a text");
        return fallback;
    }
    return value->get<std::string>();
}

double Number(const char* service, const char* key, double fallback) {
    const nlohmann::json* value = Member(Service(service), key);
    if (!value) return fallback;
    // Integers and fractions both pass, so 500 and 0.2 are fine, while the text "500" is refused.
    if (!value->is_number()) {
        WrongKind(std::string("services.") + service + "." + key, "a number");
        return fallback;
    }
    return value->get<double>();
}

bool Flag(const char* service, const char* key, bool fallback) {
    const nlohmann::json* value = Member(Service(service), key);
    if (!value) return fallback;
    if (!value->is_boolean()) {
        WrongKind(std::string("services.") + service + "." + key, "true or false");
        return fallback;
    }
    return value->get<bool>();
}

std::string Secret(const char* key) {
    const nlohmann::json* value = Member(GameSettings::Current().GetObject("secrets"), key);
    if (!value) return {};
    if (!value->is_string()) {
        WrongKind(std::string("secrets.") + key, "a text");
        return {};
    }
    return value->get<std::string>();
}

std::vector<std::string> SecretList(const char* key) {
    const nlohmann::json* value = Member(GameSettings::Current().GetObject("secrets"), key);
    if (!value) return {};
    std::vector<std::string> out;
    if (value->is_array())
        for (const auto& item : *value)
            if (item.is_string()) out.push_back(item.get<std::string>());
    // The list is all or nothing: ["a", 3] collects one text from two entries, the sizes differ
    // and the result is empty. An empty array passes without a warning.
    if (!value->is_array() || out.size() != value->size()) {
        WrongKind(std::string("secrets.") + key, "a list of texts");
        return {};
    }
    return out;
}

}  // namespace ServiceSettings
