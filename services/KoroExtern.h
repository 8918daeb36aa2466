#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The game's bridge to the device. The phone build reaches its own Android-side class through
// it; the desktop has no such class, so every question is answered from the desktop itself.
// The game's static bridge to its own Android-side class KoroExternAndroid (see there: on the
// desktop a stand-in that fails unless the settings make it available), with the MD5 helpers of
// the app's signing certificate.
class KoroExtern {
  public:
    // The device's id, the overseas build's user id: the stored global "deviceID" preference
    // when there is one, else the bridge's "GetUid"; when the bridge fails (always off Android,
    // so on the desktop) the engine's device identifier, also when "deviceID" is stored.
    static std::string DeviceBundleID();

    // The engine's device identifier: 32 lower-case hexadecimal digits of secure random bytes,
    // made once and kept in the file "device-id" of the data folder (the folder of the game's
    // store), so that the same desktop logs in as the same player at every start. When the file
    // cannot be written the id holds for this run only (logged). A file that holds something
    // else is never overwritten: it is renamed to "device-id.unreadable" (or ".unreadable.2" and
    // on), and an error names both files and says that the entries saved under the old id stay
    // in the store; then a new id is made.
    static std::string DeviceUniqueIdentifier();

    // The bridge's information calls; "null" when the bridge fails.
    static std::string AdvertiseID();
    static std::string MCC();
    static std::string MNC();
    static std::string OSCOUNTRY();
    static std::string OSLANG();

    // Joins the players' QQ group: the bridge's "oneKeyGroupAndroid" with the Android join key
    // alone (the group number and the iOS key are not forwarded). A failing bridge throws.
    static bool OneKeyGroup(const std::string& group, const std::string& iosKey,
                            const std::string& androidKey);
    // OneKeyGroup with the deployment settings (secrets "qq_group", "qq_ios_key",
    // "qq_android_key"); a failing bridge (always on the desktop) is logged, never the keys.
    static void JoinGroupFromSettings();
    // Starts a vibration pattern through the bridge; a failing bridge throws.
    static void StartVibrator(const std::vector<std::int64_t>& pattern, int index);

    // The MD5 fingerprint of the app's signing certificate: 16 upper-case hexadecimal pairs
    // joined by colons (47 characters); "null" without a signature or on any failure.
    static std::string SignatureMD5();
    // MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string GetMD5Hash(const std::vector<std::uint8_t>& bytedata);
    // The colon form of a hexadecimal text: upper case, ":" before every even position but 0.
    static std::string ColonPairs(const std::string& hex);

    static std::string ReadSdid() { return {}; }
    static void SaveSdid(const std::string&) {}

    static constexpr const char* kDeviceIdFile = "device-id";
    static constexpr const char* kDeviceIdPreference = "deviceID";

  private:
    // The id in `file`; empty when there is no file, or when it held no id (then kept aside).
    static std::string ReadId(const std::filesystem::path& file);
};
