// "TIMERSDIC" against a stream written by a real .NET binary formatter
// (tests/golden/state/timers_MakeGolden.cs): our decoder reads it, our encoder writes the same
// bytes, and TimerModule saves exactly those bytes after the same steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/TimerModule.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Clock;
using engine::DateTime;
using KoroGame::Timer;
using TimerDic = engine::OrderedDict<int, Timer>;

// Binary mode keeps the bytes untouched on platforms that translate line ends. A file that cannot
// be opened gives an empty vector and no exception, which SetUp turns into a failure.
std::vector<std::uint8_t> ReadGolden() {
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/timers_dic.bin",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DateTime Start() {
    return *DateTime::FromCivil(2026, 3, 14, 10, 0, 0);
}

// The dictionary the C# program builds.
TimerDic Expected() {
    // The order of these steps is part of the expectation. 22005 is added second and removed
    // before 402 is added, and 402 then takes its freed place, so the keys run 301, 402, 9001,
    // 17001. Another order would give other bytes.
    TimerDic dic;
    dic.Add(301, Timer(1001, Start(), 60, 3, true));
    dic.Add(22005, Timer(22005, Start().AddSeconds(-30), 600, 1, false));
    dic.Add(9001, Timer(0, Start(), 3600, 1, true));
    dic.Add(17001, Timer(3002, Start(), 45, 2, false));
    dic.Remove(22005);
    dic.Add(402, Timer(2002, Start(), 120, 5, true));
    // This is the state DeleteTimes(301) must reach 150 seconds after the start: two whole 60 s
    // cycles are used up, so count goes from 3 to 1 and the start moves by 120 s, not by 150.
    Timer& first = dic.At(301);
    first.count -= 2;
    first.deleteTimesCount += 2;
    first.timeStart = first.timeStart.AddSeconds(120);
    return dic;
}

// When one stream is a prefix of the other, the offset is the length of the shorter one. The size
// printed is that of the wanted stream.
std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    return "first difference at offset " + std::to_string(i) + " of " + std::to_string(want.size());
}

class TimersGoldenTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        golden_ = ReadGolden();
        // A fatal failure in SetUp keeps the test body from running on an empty stream.
        ASSERT_FALSE(golden_.empty()) << "tests/golden/state/timers_dic.bin is missing";
        // The module test stamps its timers with Clock::Now(), so the clock has to stand at
        // Start() for its dates to match those of Expected().
        Clock::Set(Start());
        Login();
    }
    std::vector<std::uint8_t> golden_;
};

TEST_F(TimersGoldenTest, TheStreamDecodesToTheDotNetDictionary) {
    auto decoded = engine::nrbf::Decode<TimerDic>(golden_);
    ASSERT_TRUE(decoded) << decoded.Error();
    const TimerDic want = Expected();
    EXPECT_EQ(decoded->Keys(), (std::vector<int>{301, 402, 9001, 17001}));
    EXPECT_TRUE(*decoded == want);
    // The version counts the changes made to the dictionary and is checked apart from the entries,
    // so Expected() has to make the same changes and not just end with the same content.
    EXPECT_EQ(decoded->Version(), want.Version());
    const Timer& first = decoded->At(301);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.deleteTimesCount, 2);
    EXPECT_EQ(first.timeStart.kind, engine::DateTimeKind::Local);
    EXPECT_FALSE(decoded->At(17001).auto_);

    auto rewritten = engine::nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, golden_) << FirstDifference(rewritten, golden_);
}

TEST_F(TimersGoldenTest, OurEncoderWritesTheSameBytes) {
    // Encodes a dictionary that never went through the decoder, so a mistake shared by both
    // directions cannot cancel itself out here.
    auto written = engine::nrbf::Encode(Expected());
    EXPECT_EQ(written, golden_) << FirstDifference(written, golden_);
}

TEST_F(TimersGoldenTest, TheModuleSavesTheSameBytesAndLoadsThem) {
    auto& timers = KoroGame::TimerModule::Instance();
    // The same order of adds and the same delete as in Expected(), this time through the module's
    // own methods.
    timers.AddTimer(301, 1001, Clock::Now(), 60, 3, true);
    timers.AddTimer(22005, 22005, Clock::Now().AddSeconds(-30), 600, 1, false);
    timers.AddTimer(9001, 0, Clock::Now(), 3600, 1, true);
    timers.AddTimer(17001, 3002, Clock::Now(), 45, 2, false);
    timers.DeleteTimer(22005);
    timers.AddTimer(402, 2002, Clock::Now(), 120, 5, true);
    Clock::Advance(150);
    timers.DeleteTimes(301);

    auto saved = engine::Base64Decode(Store().GetString("TIMERSDICu1"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden_) << FirstDifference(*saved, golden_);

    // The .NET stream in the store is what a new start of the game loads.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    // The stream has to be in the store after the old modules are gone and before the login that
    // loads it again.
    Store().SetString("TIMERSDICu1", engine::Base64Encode(golden_));
    Login();
    auto& loaded = KoroGame::TimerModule::Instance();
    EXPECT_EQ(loaded.GetKeys(), (std::vector<int>{301, 402, 9001, 17001}));
    EXPECT_EQ(loaded.GetTimes(301), 0);
    // 150 s have passed since the first start and 120 s of them are already booked, so 30 s of the
    // 60 s cycle remain.
    EXPECT_EQ(loaded.GetNextTime(301), 30);
    EXPECT_EQ(loaded.GetTimes(17001), 1) << "a non-auto timer's cycle waits";
}

}  // namespace
