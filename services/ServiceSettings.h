#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the platform services read from the settings: the stand-ins of the outside services
// (the `services` object: one object per service, each key optional) and the deployment secrets
// (the `secrets` object). A value of the wrong kind counts as absent and is logged once per read,
// by its key only, never with its value.
namespace ServiceSettings {

// services.<service>, or an empty object.
const nlohmann::json& Service(const char* service);
// services.<service>.<key> as text / number / bool, or the fallback.
std::string Text(const char* service, const char* key, const std::string& fallback = {});
double Number(const char* service, const char* key, double fallback);
bool Flag(const char* service, const char* key, bool fallback);

// secrets.<key> as text ("" when absent), and a list of texts (empty when absent).
std::string Secret(const char* key);
std::vector<std::string> SecretList(const char* key);

}  // namespace ServiceSettings
