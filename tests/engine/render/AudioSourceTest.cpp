/*
 * Plays clips through an AudioSource into a NullAudioBackend, whose history, volumes and playing
 * count show what would have been heard. SetUp writes two silent WAV files under the asset root,
 * installs the backend and then adds the source; the tests step the engine's time and look at what
 * the backend recorded. The header tests leave the source aside and hand files straight to
 * AudioClip::Probe.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;

namespace {

// Gives the low `bytes` bytes of v, lowest first, as RIFF numbers are stored: Le(8000, 4) is 40 1F
// 00 00 in hex.
std::string Le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// A WAV file of `seconds` of silence: 8000 samples a second, one channel, 16 bits.
std::string Wav(double seconds, bool with_format = true) {
    // Two bytes a sample: 0.25 seconds make 0.25 * 8000 * 2 = 4000 bytes.
    const std::uint32_t rate = 8000, bytes = static_cast<std::uint32_t>(seconds * rate * 2);
    std::string fmt =
        "fmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) + Le(2, 2) + Le(16, 2);
    // The size says 3 though four bytes follow, so a reader that forgets the padding misses the
    // start of "data".
    std::string list = "LIST" + Le(3, 4) + "abc" + std::string(1, '\0');  // an odd chunk, padded
    std::string data = "data" + Le(bytes, 4) + std::string(bytes, '\0');
    std::string body = "WAVE" + (with_format ? fmt : "") + list + data;
    // The RIFF size counts from "WAVE" on, without the eight bytes before it.
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

class AudioSourceTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = DataDir() / "assets";
        engine().SetAssetRoot(root_);
        Write("audio/music/home.wav", Wav(2.0));
        Write("audio/click.wav", Wav(0.25));
        auto backend = std::make_unique<NullAudioBackend>();
        // The pointer is taken before the move, since Install receives the ownership; it is only
        // borrowed here for looking at the history.
        null_ = backend.get();
        engine::AudioBackend::Install(std::move(backend));
        source_ = &GameObject::Create("SoundManager")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        engine::AudioBackend::Install(nullptr);
        EngineTest::TearDown();
    }
    void Write(const std::string& relative, const std::string& bytes) {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the bytes as they are, and the temporary stream closes at the end of
        // the statement, so the file is complete before anything reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
    NullAudioBackend* null_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForTheLengthItsWavHeaderGives) {
    source_->clip = "music/home";
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    // Stops one frame short of the clip's two seconds; the single frame after it brings the end.
    StepSeconds(2.0 - 1.0 / 60);
    EXPECT_TRUE(source_->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(source_->IsPlaying());
    ASSERT_EQ(null_->History().size(), 1u);
    EXPECT_EQ(null_->History()[0].clip, "music/home");
    EXPECT_DOUBLE_EQ(null_->History()[0].seconds, 2.0);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndTheGamesTimeScaleDoesNotStopIt) {
    source_->clip = "music/home";
    source_->loop = true;
    source_->Play();
    engine().SetTimeScale(0);
    // Ten seconds are five times the clip's length, stepped with the game's time scale at zero.
    StepSeconds(10);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, AMutedSourcePlaysOnSilentlyAndComesBackWhereItHasGot) {
    source_->clip = "music/home";
    source_->loop = true;
    source_->SetVolume(0);
    source_->Play();
    StepSeconds(1);
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_FLOAT_EQ(null_->VolumeOf(null_->History().back().voice), 0);
    source_->SetVolume(1);
    EXPECT_FLOAT_EQ(null_->VolumeOf(null_->History().back().voice), 1);
    // A restart would have added a second entry; one entry means the volume changed on the voice
    // already running.
    EXPECT_EQ(null_->History().size(), 1u) << "not restarted";
}

TEST_F(AudioSourceTest, OneShotsEndByThemselvesAndDisablingStopsEverything) {
    source_->clip = "music/home";
    source_->Play();
    source_->PlayOneShot("click", 0.5f);
    AudioSource::PlayClipAtPoint("click", {1, 2, 0});
    // The source's own clip, its one-shot and the clip at a point each have a voice. After 0.25
    // seconds both clicks are over and the music alone is left.
    EXPECT_EQ(null_->PlayingCount(), 3);
    EXPECT_FLOAT_EQ(null_->History()[1].volume, 0.5f);
    EXPECT_TRUE(null_->History()[1].one_shot);
    StepSeconds(0.25);
    EXPECT_EQ(null_->PlayingCount(), 1);

    // With the music still running, this makes two voices for the disabling to stop.
    source_->PlayOneShot("click");
    source_->gameObject().SetActive(false);
    EXPECT_EQ(null_->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndIsLogged) {
    source_->clip = "music/none";
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(null_->History().empty());
    EXPECT_TRUE(Logs().Contains("audio/music/none.wav"));

    // A name that climbs out of the audio folder is refused with an error, and the backend is not
    // asked to play it.
    source_->clip = "../outside";
    source_->Play();
    EXPECT_TRUE(null_->History().empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused"));
}

TEST_F(AudioSourceTest, AClipWithoutAReadableLengthEndsAtOnceWithAWarning) {
    Write("audio/broken.wav", "RIFF....WAVEjunk");
    source_->clip = "broken";
    source_->Play();
    EXPECT_FALSE(source_->IsPlaying());
    // Unlike a missing clip, this one does reach the backend, and so has a history entry, but it
    // is over at once.
    EXPECT_EQ(null_->History().size(), 1u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "sound broken has no readable length"));
}

// A file's content and a part of the message that Probe must give for it.
struct Header {
    std::string bytes;
    const char* why;
};

class WavHeaderTest : public AudioSourceTest, public ::testing::WithParamInterface<Header> {};

TEST_P(WavHeaderTest, AFileThatIsNoWavIsRefusedWithItsReason) {
    Write("audio/x.wav", GetParam().bytes);
    std::string why;
    EXPECT_FALSE(engine::AudioClip::Probe(root_ / "audio/x.wav", &why));
    EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

// The literals with zero bytes inside need their lengths, 16 and 12, or the string would end at
// the first zero. Cutting at 30 leaves 10 of the 16 format bytes: 12 go to the RIFF header and 8
// to the chunk's own.
INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaderTest,
    ::testing::Values(Header{"RIFF", "too short for a WAV header"},
                      Header{std::string("RIFX\x10\0\0\0WAVEfmt ", 16), "not a RIFF WAVE file"},
                      Header{Wav(0.1, false), "\"data\" comes before \"fmt \""},
                      Header{Wav(0.5).substr(0, 30), "\"fmt \" chunk is cut short"},
                      Header{std::string("RIFF\x04\0\0\0WAVE", 12), "no \"fmt \" chunk"}));

TEST_F(AudioSourceTest, AWavHeaderGivesLengthAndFormat) {
    auto info = engine::AudioClip::Probe(root_ / "audio/click.wav");
    ASSERT_TRUE(info);
    EXPECT_DOUBLE_EQ(info->seconds, 0.25);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sample_rate, 8000);
    EXPECT_EQ(info->bits_per_sample, 16);
    // A name without an extension gets ".wav"; one that has an extension keeps it.
    EXPECT_EQ(engine::AudioClip::File("click"), "audio/click.wav");
    EXPECT_EQ(engine::AudioClip::File("music/a.ogg"), "audio/music/a.ogg");
}

}  // namespace
