#include "services/KoroExtern.h"

#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/Crypto.h"
#include "engine/Log.h"
#include "framework/SaveStore.h"

namespace {

constexpr std::size_t kIdDigits = 32;

bool IsId(const std::string& text) {
    if (text.size() != kIdDigits) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

std::string KoroExtern::DeviceBundleID() {
    // No Android class on the desktop: the bridge's answer is never there, so the engine's
    // identifier stands in for it (a stored "deviceID" is only taken together with the bridge).
    return DeviceUniqueIdentifier();
}

std::string KoroExtern::ReadId(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    if (in) std::getline(in, text);
    return IsId(text) ? text : std::string();
}

std::string KoroExtern::DeviceUniqueIdentifier() {
    static std::string runOnly;  // when the file cannot be written
    if (!KoroFramework::SaveStore::IsOpen()) {
        engine::Log::Error("KoroExtern: no data folder is open; the device id holds for this run only");
        if (runOnly.empty()) runOnly = engine::Crypto::ToHex(engine::Crypto::RandomBytes(kIdDigits / 2));
        return runOnly;
    }
    const std::filesystem::path folder = KoroFramework::SaveStore::Prefs().Path().parent_path();
    const std::filesystem::path file = folder / kDeviceIdFile;
    if (std::string id = ReadId(file); !id.empty()) return id;

    std::string id = engine::Crypto::ToHex(engine::Crypto::RandomBytes(kIdDigits / 2));
    // Written beside and renamed into place, so that a crash leaves either no file or a whole one.
    const std::filesystem::path part = folder / (std::string(kDeviceIdFile) + ".part");
    bool written = false;
    {
        std::ofstream out(part, std::ios::trunc);
        written = static_cast<bool>(out << id << '\n');
    }
    std::error_code ec;
    if (written) std::filesystem::rename(part, file, ec);
    if (!written || ec) {
        std::filesystem::remove(part, ec);
        engine::Log::Error("KoroExtern: the device id cannot be kept in " + file.string() +
                           "; it holds for this run only");
        if (runOnly.empty()) runOnly = id;
        return runOnly;
    }
    engine::Log::Info("KoroExtern: a new device id is kept in " + file.string());
    return id;
}
