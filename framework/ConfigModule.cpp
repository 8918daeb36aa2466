/*
 * Fills the module's group keys and ad unit from the settings' secrets object. SetData reads the
 * texts through Secret, checks the form of the two join keys with AllOf, and turns any exception
 * into a logged error and a false result.
 */
#include "framework/ConfigModule.h"

#include <cctype>

#include "engine/Error.h"
#include "engine/Log.h"
#include "framework/GameSettings.h"

namespace KoroFramework {

namespace {

std::string Secret(const nlohmann::json& secrets, const char* name) {
    // A missing entry and one that is not a text both come back as an empty string, which SetData
    // accepts as not set.
    auto it = secrets.find(name);
    return it != secrets.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool AllOf(const std::string& text, std::size_t length, int (*ok)(int)) {
    if (text.size() != length) return false;
    // The unsigned type matters: isdigit and isalnum are undefined for negative values other than
    // EOF, which a plain char could yield.
    for (unsigned char c : text)
        if (!ok(c)) return false;
    return true;
}

int LowerHex(int c) {
    return std::isdigit(c) || (c >= 'a' && c <= 'f');
}

}  // namespace

bool ConfigModule::SetData(const std::string&) {
    engine::Log::Info("LOGICMODULE SETDATA");
    try {
        const nlohmann::json& secrets = GameSettings::Current().GetObject("secrets");
        OneKeyStruct key;
        key.QQGroupUin = Secret(secrets, "qq_group");
        key.QQGroupiOSKey = Secret(secrets, "qq_ios_key");
        key.QQGroupAndroidKey = Secret(secrets, "qq_android_key");
        key.Show = true;
        if (!key.QQGroupiOSKey.empty() && !AllOf(key.QQGroupiOSKey, 64, &LowerHex))
            throw engine::Error("secrets.qq_ios_key is not 64 lower-case hexadecimal digits");
        if (!key.QQGroupAndroidKey.empty() && !AllOf(key.QQGroupAndroidKey, 32, &std::isalnum))
            throw engine::Error("secrets.qq_android_key is not 32 letters and digits");
        // Assigned only after both checks, so a badly formed key never reaches OneKey.
        OneKey = key;
        AdUnit = Secret(secrets, "ad_unit_id");
        engine::Log::Error(std::string("Init AdUnit ") + (AdUnit.empty() ? "(not set)" : "(set)"));
        Inited = true;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ConfigModule.SetData: ") + e.what());
        OneKey.reset();
        return false;
    }
}

}  // namespace KoroFramework
