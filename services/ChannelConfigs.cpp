#include "services/ChannelConfigs.h"

#include "framework/GameSettings.h"

std::string ChannelConfigs::OSSPath() {
    const nlohmann::json& services = GameSettings::Current().GetObject("services");
    std::string host;
    if (auto it = services.find("oss_host"); it != services.end() && it->is_string())
        host = it->get<std::string>();
    return host + "/" + ChannelName;
}

std::string ChannelConfigs::OSSURLJSON() {
    return OSSPath() + "/" + "version.json";
}
