#pragma once
#include <filesystem>
#include <string>

// The game's bridge to the device. The phone build reaches its own Android-side class through
// it; the desktop has no such class, so every question is answered from the desktop itself.
class KoroExtern {
  public:
    // The device's id, the overseas build's user id. With the Android class it would be its uid
    // (or the stored global "deviceID" preference); without it, as on the desktop, always the
    // engine's device identifier.
    static std::string DeviceBundleID();

    // The engine's device identifier: 32 lower-case hexadecimal digits of secure random bytes,
    // made once and kept in the file "device-id" of the data folder (the folder of the game's
    // store), so that the same desktop logs in as the same player at every start. When the file
    // cannot be written the id holds for this run only (logged). A file that holds something
    // else is never overwritten: it is renamed to "device-id.unreadable" (or ".unreadable.2" and
    // on), and an error names both files and says that the entries saved under the old id stay
    // in the store; then a new id is made.
    static std::string DeviceUniqueIdentifier();

    // The answers of the information calls without the Android class.
    static std::string AdvertiseID() { return "null"; }
    static std::string MCC() { return "null"; }
    static std::string MNC() { return "null"; }
    static std::string OSCOUNTRY() { return "null"; }
    static std::string OSLANG() { return "null"; }

    // Joins the players' QQ group with the group number and the two join keys (deployment
    // settings: secrets "qq_group", "qq_ios_key", "qq_android_key"). The desktop has no group
    // client: it logs that the join is not available, and never the keys.
    static void OneKeyGroup(const std::string& group, const std::string& iosKey,
                            const std::string& androidKey);
    // OneKeyGroup with the deployment settings.
    static void JoinGroupFromSettings();

    static constexpr const char* kDeviceIdFile = "device-id";

  private:
    // The id in `file`; empty when there is no file, or when it held no id (then kept aside).
    static std::string ReadId(const std::filesystem::path& file);
};
