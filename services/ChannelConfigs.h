#pragma once
#include <string>
#include <vector>

// The release channel's configuration: its name and id, its version text and the address of
// the version manifest. The object-storage host is the setting services.oss_host (an https
// address without a trailing "/"); without it the manifest address has no host and a fetch of
// it fails.
class ChannelConfigs {
  public:
    static constexpr const char* ChannelName = "PublicationNumberReview";
    static constexpr int ChannelID = 0;
    static constexpr const char* version = "1.2.1";
    static constexpr const char* AdVendor = "AdMob";
    static constexpr const char* a = "MQ==";
    static constexpr const char* b = "Mg==";
    static constexpr const char* c = "MQ==";

    // The object-storage folder of the channel: host + "/" + ChannelName.
    static std::string OSSPath();
    // The manifest: OSSPath() + "/" + "version.json".
    static std::string OSSURLJSON();
    static int GetChannelID() { return ChannelID; }
    // The makers' app id at AdMob and the rewarded-ad units: the settings secrets.admob_app_id
    // and secrets.ad_unit_id (one unit). Nothing reads them in this build.
    static std::string AdMobAppID();
    static std::vector<std::string> AdUnitIDArray();
};
