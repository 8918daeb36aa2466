#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The app's own Android-side class "KoroExternAndroid", reached by class and static method name.
// The desktop has no Android part: this stand-in answers from the settings object
// services.android, and without "available": true every call fails as it does off Android (an
// engine::Error saying the class is not there). Its keys, all optional:
//   "available"   true: the class is there (default false)
//   "uid", "advertise_id", "mcc", "mnc", "os_country", "os_lang"   the texts of GetUid,
//                 GetAdvertiseID, GetMcc, GetMnc, GetOSCountry, GetOSLang (a missing one fails)
//   "join_group"  the answer of oneKeyGroupAndroid (default true)
//   "signature"   the app's signing certificate as hexadecimal digits, for the package manager
//                 (missing: the package has no signatures)
// Nothing of what is passed in is logged (the join key is a secret).
namespace KoroExternAndroid {

// CallStatic of a method without arguments that returns a text.
std::string CallText(const char* method);
bool OneKeyGroupAndroid(const std::string& androidKey);
void StartVibrator(const std::vector<std::int64_t>& pattern, int index);
// The first signature of the app's package (empty when there is none).
std::vector<std::uint8_t> FirstSignature();

}  // namespace KoroExternAndroid
