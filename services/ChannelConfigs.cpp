/*
 * Builds the channel's storage addresses and reads its ad ids from the settings at each call.
 */
#include "services/ChannelConfigs.h"

#include "framework/GameSettings.h"
#include "services/ServiceSettings.h"

std::string ChannelConfigs::OSSPath() {
    const nlohmann::json& services = GameSettings::Current().GetObject("services");
    std::string host;
    // A missing key or a value that is not a string leaves host empty, giving
    // "/PublicationNumberReview".
    if (auto it = services.find("oss_host"); it != services.end() && it->is_string())
        host = it->get<std::string>();
    return host + "/" + ChannelName;
}

std::string ChannelConfigs::OSSURLJSON() {
    return OSSPath() + "/" + "version.json";
}

std::string ChannelConfigs::AdMobAppID() {
    return ServiceSettings::Secret("admob_app_id");
}

std::vector<std::string> ChannelConfigs::AdUnitIDArray() {
    return {ServiceSettings::Secret("ad_unit_id")};
}
