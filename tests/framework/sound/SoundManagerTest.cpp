/*
 * Drives the sound manager through broadcast notices and judges it by what the audio backend
 * recorded. The fixture writes a small sound table and generated WAV clips, installs a backend
 * that keeps its history, and each test then starts the manager, broadcasts sound ids and reads
 * the history, the sources and the log. The order matters: table, clips and stored switches have
 * to be in place before the manager's first frame. A second fixture at the end leaves the
 * generated data aside and goes through the real sound table and its clips.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "framework/CacheModule.h"
#include "framework/NoticeTool.h"
#include "framework/SoundManager.h"
#include "tables/SoundData.h"
#include "tables/TableCatalog.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using engine::NullAudioBackend;
using KoroFramework::NoticeTool;

// The lowest `bytes` bytes of v, least significant first, as RIFF numbers are stored: Le(22050, 4)
// is 0x5622 and gives 22 56 00 00.
std::string Le(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}
// A silent mono 16-bit PCM file. For 0.5 s there are 11025 samples, so 22050 data bytes; body is
// 36 header bytes plus the data, 22086, and that is the RIFF size because the first 8 bytes of the
// file do not count.
std::string Wav(double seconds) {
    // The sample count is cut to a whole number before it is doubled, so the data never ends in
    // half a sample.
    const std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::string body = "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(rate, 4) + Le(rate * 2, 4) +
                       Le(2, 2) + Le(16, 2) + "data" + Le(bytes, 4) + std::string(bytes, '\0');
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

SoundData Sound(int id, std::string path, int type) {
    SoundData row;
    row.SoundID = id;
    row.SoundName = "sound " + std::to_string(id);
    row.Path = std::move(path);
    row.Type = type;
    return row;
}

// The manager on a scene object, with sounds of every type; a NullAudioBackend keeps what plays.
class SoundManagerTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        // Types 1, 2 and 3 go to the music source, the second source and one-shots; type 0 plays
        // nothing. Row 9 shares the clip of row 3, so its silence can come from the type alone.
        WriteBlob<SoundData>({Sound(50, "music/home", 1), Sound(49, "music/adventure", 1),
                              Sound(56, "loops/pub", 2), Sound(3, "sfx/click", 3), Sound(7, "sfx/missing", 3),
                              Sound(8, "music/missing", 1), Sound(9, "sfx/click", 0)});
        // The paths of rows 7 and 8 get no file on purpose: they are the missing clips.
        for (const char* clip : {"music/home", "music/adventure", "loops/pub", "sfx/click"})
            Write(std::string("audio/") + clip + ".wav", Wav(0.5));
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, since the backend belongs to AudioBackend afterwards and the
        // tests still need to read it.
        null_ = backend.get();
        engine::AudioBackend::Install(std::move(backend));
    }
    // The base goes first, so the backend is still installed while the scene is taken down.
    void TearDown() override {
        TableTest::TearDown();
        engine::AudioBackend::Install(nullptr);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        auto file = Root() / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the sample and header bytes from being changed as line ends on
        // platforms that do so.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // The scene starts: the manager registers at once and reads its switches at its Start.
    SoundManager& Start() {
        SoundManager& manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        // One frame is what lets the manager's Start run; a test that presets the stored switches
        // must do it before this.
        StepFrames(1);
        return manager;
    }
    // Sounds are asked for by notice and not by a call on the manager, so its registration as a
    // listener is tested along the way.
    static void Play(int id) { NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, {id}); }
    static void StopSource(int number) { NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, {number}); }
    // How many sounds of the clip were started.
    int Started(const std::string& clip) const {
        int n = 0;
        for (auto& p : null_->History())
            if (p.clip == clip) ++n;
        return n;
    }
    // Needs at least one recorded play; the history must not be empty.
    const NullAudioBackend::Played& Last() const { return null_->History().back(); }

    NullAudioBackend* null_ = nullptr;
};

// State 0 means on and 1 means off, so a store without either key starts with everything audible.
TEST_F(SoundManagerTest, AFirstStartHasMusicAndEffectsOn) {
    SoundManager& manager = Start();
    EXPECT_EQ(SoundManager::instance.Get(), &manager);
    EXPECT_EQ(manager.musicState, 0);
    EXPECT_EQ(manager.soundState, 0);
    EXPECT_FLOAT_EQ(manager.audioSource->Volume(), 1);
    EXPECT_FLOAT_EQ(manager.audioSource2->Volume(), 1);
    EXPECT_NE(manager.audioSource.Get(), manager.audioSource2.Get());
}

TEST_F(SoundManagerTest, AMusicAlreadyHeldIsNotRestarted) {
    SoundManager& manager = Start();
    Play(50);
    // 0.2 s into a clip of 0.5 s, so the second request meets a music that is still playing.
    StepSeconds(0.2);
    Play(50);
    EXPECT_EQ(Started("music/home"), 1);
    EXPECT_TRUE(manager.audioSource->IsPlaying());
    EXPECT_TRUE(Last().loop);

    Play(49);  // another music takes the source
    EXPECT_EQ(manager.audioSource->clip, "music/adventure");
    // One voice and not two: the earlier music was stopped when the source changed its clip.
    EXPECT_EQ(null_->PlayingCount(), 1);
}

// Unlike the music source, this one starts the same clip again, and the new voice replaces the old
// one instead of joining it.
TEST_F(SoundManagerTest, TheSecondSourceRestartsEveryTime) {
    SoundManager& manager = Start();
    Play(56);
    Play(56);
    EXPECT_EQ(Started("loops/pub"), 2);
    EXPECT_EQ(null_->PlayingCount(), 1);
    EXPECT_EQ(manager.audioSource2->clip, "loops/pub");
}

TEST_F(SoundManagerTest, OneShotsPlayOnceAtFullVolumeUntilEffectsAreOff) {
    SoundManager& manager = Start();
    Play(3);
    ASSERT_EQ(Started("sfx/click"), 1);
    EXPECT_TRUE(Last().one_shot);
    EXPECT_FLOAT_EQ(Last().volume, 1);
    // Just past the 0.5 s length of the clip.
    StepSeconds(0.6);
    EXPECT_EQ(null_->PlayingCount(), 0) << "a one-shot ends by itself";

    // Music is started before effects go off, to show that the switch does not reach it.
    Play(50);
    manager.ChangeSoundState();
    EXPECT_EQ(manager.soundState, 1);
    EXPECT_EQ(Store().GetInt("SoundState"), 1);
    Play(3);
    EXPECT_EQ(Started("sfx/click"), 1) << "effects off silences one-shots";
    EXPECT_TRUE(manager.audioSource->IsPlaying()) << "and leaves the music alone";

    manager.ChangeSoundState();
    Play(3);
    EXPECT_EQ(Started("sfx/click"), 2);
}

TEST_F(SoundManagerTest, MusicOffKeepsTheSourcesPlayingSilently) {
    SoundManager& manager = Start();
    Play(50);
    manager.ChangeMusicState();
    EXPECT_EQ(manager.musicState, 1);
    EXPECT_EQ(Store().GetInt("MusicState"), 1);
    Play(49);
    // The voice is kept so that the volume can be read later from this very play and not from a
    // restarted one.
    const auto adventure = Last().voice;
    EXPECT_EQ(Last().clip, "music/adventure");
    EXPECT_FLOAT_EQ(Last().volume, 0) << "a new music starts silent";
    StepSeconds(0.2);
    manager.ChangeMusicState();
    EXPECT_FLOAT_EQ(null_->VolumeOf(adventure), 1) << "and is heard where it has got to";
    EXPECT_EQ(Started("music/adventure"), 1);
}

// The values are stored before Start(), because a manager that has started would not pick them up.
TEST_F(SoundManagerTest, TheSwitchesAreGlobalAndReadAgainAtTheNextStart) {
    Store().SetInt("MusicState", 1);
    Store().SetInt("SoundState", 1);
    SoundManager& manager = Start();
    EXPECT_EQ(manager.musicState, 1);
    EXPECT_EQ(manager.soundState, 1);
    EXPECT_FLOAT_EQ(manager.audioSource->Volume(), 0);
    EXPECT_FLOAT_EQ(manager.audioSource2->Volume(), 0);
}

TEST_F(SoundManagerTest, StopAudioSourceStopsTheNumberedSourceOnly) {
    SoundManager& manager = Start();
    Play(50);
    Play(56);
    // Sources are numbered from 1, so 3 and 0 name none and both voices go on.
    StopSource(3);
    StopSource(0);
    EXPECT_EQ(null_->PlayingCount(), 2);
    StopSource(2);
    EXPECT_FALSE(manager.audioSource2->IsPlaying());
    EXPECT_TRUE(manager.audioSource->IsPlaying());
    StopSource(1);
    EXPECT_EQ(null_->PlayingCount(), 0);
}

TEST_F(SoundManagerTest, AnUnknownIdIsLoggedAndPlaysNothing) {
    SoundManager& manager = Start();
    Play(50);
    Play(404);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 SoundData中没有找到ID404"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no SoundData row for the sound id 404"));
    // Still the one play of the music: a failed lookup starts nothing, and the music is not
    // interrupted either.
    EXPECT_EQ(null_->History().size(), 1u);
    EXPECT_TRUE(manager.audioSource->IsPlaying());
    Play(9);  // a type that plays nothing
    EXPECT_EQ(null_->History().size(), 1u);
}

TEST_F(SoundManagerTest, AMissingFileIsLoggedAndSilent) {
    SoundManager& manager = Start();
    // The missing one-shot comes first, while an empty history can still prove that nothing was
    // played.
    Play(7);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "sfx/missing未找到"));
    EXPECT_TRUE(null_->History().empty());

    Play(50);
    Play(8);  // a music that cannot be loaded leaves the music source without a clip
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "music/missing未找到"));
    EXPECT_FALSE(manager.audioSource->IsPlaying());
    EXPECT_EQ(manager.audioSource->clip, "");
}

TEST_F(SoundManagerTest, AnInactiveManagerHearsNothing) {
    SoundManager& manager = Start();
    manager.gameObject().SetActive(false);
    // Deactivating takes the listener away, so the notice reaches nobody; activating again has to
    // register it anew.
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::PLAYSOUND), 0);
    Play(3);
    EXPECT_TRUE(null_->History().empty());
    manager.gameObject().SetActive(true);
    Play(3);
    EXPECT_EQ(Started("sfx/click"), 1);
}

TEST_F(SoundManagerTest, TheSourcesOfATemplateAreUsed) {
    auto object = engine::GameObject::Create("SoundManager");
    auto& music = object->AddComponent<engine::AudioSource>();
    // On an active object the manager would set itself up as soon as it is added, before its
    // source could be assigned. Inactive, it waits until the template's source is in place.
    object->SetActive(false);
    SoundManager& manager = object->AddComponent<SoundManager>();
    manager.audioSource = &music;
    object->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(manager.audioSource.Get(), &music);
    EXPECT_EQ(object->GetComponents<engine::AudioSource>().size(), 2u) << "only the second source is made";
}

// The shipped content: every row of SoundData names a short clip that exists.
class ShippedSoundTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Cleared before and after, so rows loaded by other tests are not used here and the
        // shipped rows do not stay behind.
        tables::ResetAllTablesForTests();
    }
    void TearDown() override {
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }
};

TEST_F(ShippedSoundTest, EverySoundOfTheContentHasAShortClipOfItsType) {
    using KoroFramework::CacheModule;
    std::vector<int> ids = SoundData::GetKeys();
    // Without this an empty table would pass, since the loop would check nothing.
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        std::shared_ptr<const SoundData> row = SoundData::GetData(id);
        ASSERT_TRUE(row) << id;
        // 1 to 3 are the types that play something; a row outside them would be silent without an
        // error.
        EXPECT_GE(row->Type.Value(), 1) << id;
        EXPECT_LE(row->Type.Value(), 3) << id;
        auto clip = CacheModule::Instance().Load<CacheModule::Clip>(row->Path);
        ASSERT_TRUE(clip) << "sound " << id << ": " << row->Path << "\n" << ErrorText();
        EXPECT_EQ(clip->info.sample_rate, 22050) << row->Path;
        EXPECT_EQ(clip->info.channels, 1) << row->Path;
        EXPECT_GT(clip->info.seconds, 0) << row->Path;
        EXPECT_LT(clip->info.seconds, 1) << row->Path;
    }
}

}  // namespace
