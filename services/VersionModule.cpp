/*
 * Fetches the manifest in a routine and leaves the outcome in public fields: Inited with the
 * address on success, Error with ErrorText on failure.
 */
#include "services/VersionModule.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/NetTools.h"
#include "services/ChannelConfigs.h"

namespace KoroGame {

namespace {

// A value of the manifest as text: a text as it is, anything else as its JSON form.
std::string AsText(const nlohmann::json& value) {
    // The number 5 gives 5; dumping a text as well would keep its JSON quotes.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void VersionModule::LoadVersion() {
    StartRoutine(KoroFramework::NetTools::GetRemoteContent(
        ChannelConfigs::OSSURLJSON(),
        [this](bool success, const std::string& text) { ReadManifest(success, text); }));
}

void VersionModule::ReadManifest(bool success, const std::string& text) {
    if (!success) {
        ErrorText = "OSS连接失败";
        engine::Log::Error(text);
        Error = true;
        return;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is caught by the test below.
    nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("gameurl")) {
        ErrorText = "无法解析服务器地址";
        Error = true;
        return;
    }
    URL = AsText(manifest["gameurl"]);
    if (manifest.contains("urgentmsg")) UrgentNotice = AsText(manifest["urgentmsg"]);
    // Written out again from the parsed object, so spacing and key order can differ from the
    // fetched text.
    verJson = manifest.dump();
    Inited = true;
}

}  // namespace KoroGame
