/*
 * Turns clip paths into file names and works out a WAV's length from its headers, without decoding
 * samples. Probe walks the RIFF chunks one after another, keeps the format from "fmt " and returns
 * as soon as it meets "data", whose byte count divided by the byte rate gives the seconds. Every
 * failure leaves through one lambda that fills in the reason and returns no value.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

// WAV numbers are little-endian: bytes 44 AC 00 00 (hex) give 44100. Each byte is widened before
// its shift so that the top one cannot overflow a signed int.
std::uint32_t Le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    // The size test comes first; without it the subtraction would wrap for a string shorter than
    // the tail.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

std::string AudioClip::File(const std::string& clip_path) {
    std::string file = "audio/" + clip_path;
    // "hit" gives "audio/hit.wav". The match is case-sensitive, so "hit.WAV" gives
    // "audio/hit.WAV.wav".
    if (!EndsWith(file, ".wav") && !EndsWith(file, ".ogg")) file += ".wav";
    return file;
}

std::optional<AudioClipInfo> AudioClip::Probe(const std::filesystem::path& file, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<AudioClipInfo> {
        if (why) *why = file.string() + ": " + reason;
        return std::nullopt;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be read");
    std::error_code ec;
    const std::uintmax_t file_size = std::filesystem::file_size(file, ec);
    if (ec) return fail("cannot be read");

    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12)) return fail("too short for a WAV header");
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head + 8), 4) != "WAVE")
        return fail("not a RIFF WAVE file");

    AudioClipInfo info;
    std::uint32_t byte_rate = 0;
    bool have_format = false;
    std::uintmax_t at = 12;
    // Walk the chunks; every size is checked against what is left of the file.
    for (int chunks = 0; chunks < 64 && at + 8 <= file_size; ++chunks) {
        unsigned char chunk[8];
        // Seek on every turn, since the "fmt " branch reads only 16 bytes of a body that may be
        // longer.
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        std::string id(reinterpret_cast<char*>(chunk), 4);
        std::uint32_t size = Le32(chunk + 4);
        std::uintmax_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + size > file_size) return fail("\"fmt \" chunk is cut short");
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return fail("\"fmt \" chunk is cut short");
            info.channels = Le16(fmt + 2);
            info.sample_rate = static_cast<int>(Le32(fmt + 4));
            byte_rate = Le32(fmt + 8);
            info.bits_per_sample = Le16(fmt + 14);
            if (info.channels == 0 || info.sample_rate == 0 || byte_rate == 0)
                return fail("\"fmt \" chunk gives no channels, rate or byte rate");
            have_format = true;
        } else if (id == "data") {
            if (!have_format) return fail("\"data\" comes before \"fmt \"");
            // A data size past the end (a file still being written) counts what is there.
            std::uintmax_t bytes = std::min<std::uintmax_t>(size, file_size - body);
            // With 176400 bytes a second, 441000 bytes last 2.5 seconds. The rate cannot be zero
            // here, because have_format is set only after that check.
            info.seconds = static_cast<double>(bytes) / static_cast<double>(byte_rate);
            return info;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next starts at 26.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    return fail(have_format ? "no \"data\" chunk" : "no \"fmt \" chunk");
}

}  // namespace engine
