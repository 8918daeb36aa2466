/*
 * Stands in for the Android class by answering its calls from the "android" service settings. The
 * public functions call RequireClass first, so without the "available" flag they throw before any
 * other setting is read.
 */
#include "services/KoroExternAndroid.h"

#include <map>

#include "engine/Crypto.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "services/ServiceSettings.h"

namespace KoroExternAndroid {

namespace {

constexpr const char* kService = "android";

// The method name serves only the error text, which tells the log which call failed.
void RequireClass(const char* method) {
    if (!ServiceSettings::Flag(kService, "available", false))
        throw engine::Error(std::string("KoroExternAndroid.") + method +
                            ": the Android class KoroExternAndroid is not there");
}

}  // namespace

std::string CallText(const char* method) {
    RequireClass(method);
    // Maps method names to settings keys: "GetMcc" reads "mcc". A name outside the table throws,
    // even when the class is available.
    static const std::map<std::string, const char*> kKeys = {
        {"GetUid", "uid"}, {"GetAdvertiseID", "advertise_id"}, {"GetMcc", "mcc"},
        {"GetMnc", "mnc"}, {"GetOSCountry", "os_country"},     {"GetOSLang", "os_lang"},
    };
    auto it = kKeys.find(method);
    if (it == kKeys.end()) throw engine::Error(std::string("KoroExternAndroid has no method ") + method);
    const nlohmann::json& service = ServiceSettings::Service(kService);
    // Tested separately so that a missing key is a failure, which the callers in KoroExtern
    // replace with their own substitutes.
    if (!service.contains(it->second))
        throw engine::Error(std::string("KoroExternAndroid.") + method + " failed");
    return ServiceSettings::Text(kService, it->second);
}

// The key parameter is unnamed because the answer comes from the settings alone.
bool OneKeyGroupAndroid(const std::string&) {
    RequireClass("oneKeyGroupAndroid");
    return ServiceSettings::Flag(kService, "join_group", true);
}

void StartVibrator(const std::vector<std::int64_t>& pattern, int index) {
    RequireClass("StartVibrator");
    engine::Log::Info("KoroExternAndroid.StartVibrator: " + std::to_string(pattern.size()) +
                      " steps, repeat from " + std::to_string(index));
}

std::vector<std::uint8_t> FirstSignature() {
    RequireClass("getPackageInfo");
    const std::string hex = ServiceSettings::Text(kService, "signature");
    // No signature is a valid answer and gives an empty vector; malformed digits throw.
    if (hex.empty()) return {};
    auto bytes = engine::Crypto::FromHex(hex);
    if (!bytes) throw engine::Error("KoroExternAndroid: services.android.signature is not hexadecimal");
    return *bytes;
}

}  // namespace KoroExternAndroid
