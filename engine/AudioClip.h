#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What a sound file holds, as far as playing it needs: its length and format.
struct AudioClipInfo {
    double seconds = 0;
    int channels = 0;
    int sample_rate = 0;
    int bits_per_sample = 0;
};

// Sound clips are WAV files at "audio/<path>.wav" under the asset root (a path that already ends
// in ".wav" or ".ogg" is kept).
class AudioClip {
  public:
    static std::string File(const std::string& clip_path);
    // Reads a WAV file's header (RIFF "WAVE" with "fmt " and "data" chunks). Nothing, with the
    // reason in `why`, when the file cannot be read or is not such a file.
    static std::optional<AudioClipInfo> Probe(const std::filesystem::path& file, std::string* why = nullptr);
};

}  // namespace engine
