/*
 * Answers questions about the device through KoroExternAndroid and supplies a substitute when that
 * bridge throws: the text "null" for the information calls, an identifier of its own for the
 * device id. That identifier is random, kept in a file beside the preferences, and checked by
 * ReadId before it is used again. DeviceUniqueIdentifier relies on ReadId to move an unusable file
 * aside before a new one is written. When nothing can be stored, an id held in memory serves until
 * the process ends.
 */
#include "services/KoroExtern.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/BoundedFile.h"
#include "engine/Crypto.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "framework/SaveStore.h"
#include "services/KoroExternAndroid.h"
#include "services/ServiceSettings.h"

namespace {

// Two digits for each random byte, so an id is made from 32 / 2 = 16 bytes.
constexpr std::size_t kIdDigits = 32;

// Accepts only the lower-case form described for the stored id. isxdigit alone would let A to F
// through, hence the isupper test; the casts keep negative char values out of both functions,
// where they are undefined.
bool IsId(const std::string& text) {
    if (text.size() != kIdDigits) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

std::string KoroExtern::DeviceBundleID() {
    try {
        // Asked before the preference is looked at, so a throw goes straight to the catch and a
        // stored "deviceID" counts only where the bridge answers.
        const std::string uid = KoroExternAndroid::CallText("GetUid");
        if (KoroFramework::SaveStore::IsOpen() &&
            KoroFramework::SaveStore::Prefs().HasKey(kDeviceIdPreference))
            return KoroFramework::SaveStore::Prefs().GetString(kDeviceIdPreference);
        return uid;
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("KoroExtern.DeviceBundleID: ") + e.what() +
                          "; the device identifier is used");
        return DeviceUniqueIdentifier();
    }
}

namespace {

// Failure becomes the four-letter text "null", not an empty string, so callers of the information
// calls need no try of their own.
std::string TextOrNull(const char* method) {
    try {
        return KoroExternAndroid::CallText(method);
    } catch (const std::exception&) {
        return "null";
    }
}

}  // namespace

std::string KoroExtern::AdvertiseID() {
    return TextOrNull("GetAdvertiseID");
}
std::string KoroExtern::MCC() {
    return TextOrNull("GetMcc");
}
std::string KoroExtern::MNC() {
    return TextOrNull("GetMnc");
}
std::string KoroExtern::OSCOUNTRY() {
    return TextOrNull("GetOSCountry");
}
std::string KoroExtern::OSLANG() {
    return TextOrNull("GetOSLang");
}

void KoroExtern::StartVibrator(const std::vector<std::int64_t>& pattern, int index) {
    KoroExternAndroid::StartVibrator(pattern, index);
}

std::string KoroExtern::GetMD5Hash(const std::vector<std::uint8_t>& bytedata) {
    try {
        return engine::Crypto::Md5Hex(engine::ByteView(bytedata));
    } catch (const std::exception& e) {
        // Rethrown as engine::Error with the method's name in front; SignatureMD5 turns it into
        // "null".
        throw engine::Error(std::string("GetMD5Hash() fail,error:") + e.what());
    }
}

// "a1b2c3" becomes "A1:B2:C3": the colon goes before positions 2 and 4, and position 0 is excluded
// so the text does not start with one.
std::string KoroExtern::ColonPairs(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (i != 0 && i % 2 == 0) out += ':';
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(hex[i])));
    }
    return out;
}

std::string KoroExtern::SignatureMD5() {
    try {
        const std::vector<std::uint8_t> signature = KoroExternAndroid::FirstSignature();
        if (signature.empty()) return "null";
        return ColonPairs(GetMD5Hash(signature));
    } catch (const std::exception&) {
        return "null";
    }
}

std::string KoroExtern::ReadId(const std::filesystem::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as a
    // file and is moved aside, not taken for an absent id.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    std::string why;
    try {
        std::string text = engine::BoundedFile::Read(file, 4096, "a device id file");
        // Only the first line is the id. Without a line break find gives npos and substr takes the
        // whole text.
        std::string id = text.substr(0, text.find('\n'));
        if (IsId(id)) return id;
        why = "it does not hold 32 lower-case hexadecimal digits";
    } catch (const engine::Error& e) {
        why = e.what();
    }
    std::filesystem::path aside = file;
    aside += ".unreadable";
    // Looks for a free name, ".unreadable" first, then ".unreadable.2", ".unreadable.3" and on,
    // because a rename onto an existing file could replace one kept earlier.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = file;
        aside += ".unreadable." + std::to_string(n);
    }
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        // Nothing is written over a file that cannot be kept aside: this run gets an id of its own.
        throw engine::Error("the device id file " + file.string() + " cannot be used (" + why +
                            ") nor moved aside: " + ec.message());
    }
    engine::Log::Error("KoroExtern: the device id file " + file.string() + " cannot be used (" + why +
                       "); it is kept as " + aside.string() +
                       " and a new id is made; the entries saved under the old id stay in the store");
    return {};
}

std::string KoroExtern::DeviceUniqueIdentifier() {
    // Static, so once an id has been handed out for this run, later calls that cannot use the file
    // return the same one.
    static std::string runOnly;  // when the file cannot be written
    if (!KoroFramework::SaveStore::IsOpen()) {
        engine::Log::Error("KoroExtern: no data folder is open; the device id holds for this run only");
        if (runOnly.empty()) runOnly = engine::Crypto::ToHex(engine::Crypto::RandomBytes(kIdDigits / 2));
        return runOnly;
    }
    const std::filesystem::path folder = KoroFramework::SaveStore::Prefs().Path().parent_path();
    const std::filesystem::path file = folder / kDeviceIdFile;
    try {
        // An empty result means the place is free, either because there was no file or because
        // ReadId moved it aside, so a new id may be written below.
        if (std::string id = ReadId(file); !id.empty()) return id;
    } catch (const engine::Error& e) {
        // ReadId throws when the unusable file could not be moved. Returning here keeps the code
        // below from renaming a new file over it.
        engine::Log::Error(std::string("KoroExtern: ") + e.what() +
                           "; the device id holds for this run only");
        if (runOnly.empty()) runOnly = engine::Crypto::ToHex(engine::Crypto::RandomBytes(kIdDigits / 2));
        return runOnly;
    }

    std::string id = engine::Crypto::ToHex(engine::Crypto::RandomBytes(kIdDigits / 2));
    // Written beside and renamed into place, so that a crash leaves either no file or a whole one.
    const std::filesystem::path part = folder / (std::string(kDeviceIdFile) + ".part");
    bool written = false;
    {
        // The inner block closes the stream before the rename, which some platforms refuse for an
        // open file.
        std::ofstream out(part, std::ios::trunc);
        written = static_cast<bool>(out << id << '\n');
    }
    std::error_code ec;
    if (written) std::filesystem::rename(part, file, ec);
    if (!written || ec) {
        // Clears away the partial file, if there is one, so that a failed attempt leaves nothing
        // beside the store.
        std::filesystem::remove(part, ec);
        engine::Log::Error("KoroExtern: the device id cannot be kept in " + file.string() +
                           "; it holds for this run only");
        // An id already given out in this run wins over the one just made, so callers do not see
        // it change.
        if (runOnly.empty()) runOnly = id;
        return runOnly;
    }
    engine::Log::Info("KoroExtern: a new device id is kept in " + file.string());
    return id;
}

bool KoroExtern::OneKeyGroup(const std::string&, const std::string&, const std::string& androidKey) {
    return KoroExternAndroid::OneKeyGroupAndroid(androidKey);
}

void KoroExtern::JoinGroupFromSettings() {
    try {
        // The secrets are read inside the try, so an exception from a setting is handled like one
        // from the bridge. Only the outcome is logged here.
        const bool joined =
            OneKeyGroup(ServiceSettings::Secret("qq_group"), ServiceSettings::Secret("qq_ios_key"),
                        ServiceSettings::Secret("qq_android_key"));
        engine::Log::Info(std::string("KoroExtern.OneKeyGroup: ") +
                          (joined ? "the join is open" : "the join was refused"));
    } catch (const std::exception& e) {
        engine::Log::Info(
            std::string("KoroExtern.OneKeyGroup: joining the players' group is not available (") + e.what() +
            ")");
    }
}
