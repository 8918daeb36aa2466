/*
 * Builds and takes down the surroundings of one test: a data folder of its own, a log capture as
 * the only sink, a fixed clock and seed, then the engine with the presenter and the UI driver on
 * top. Log, clock and random generator are global to the process, so SetUp() sets them before the
 * engine is made and TearDown() puts the sinks and the clock back after it is gone. The seed is
 * recorded as a test property, so a failing draw can be repeated through the environment.
 */
#include "tests/support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace snout::test {

namespace {

// The seed of the engine's generator in every test: the one in SNOUT_TEST_SEED when set (to try
// a test under other draws), else a fixed one, so that a run repeats whatever ran before it.
std::uint64_t TestSeed() {
    constexpr std::uint64_t kFixedSeed = 20260314;
    const char* text = std::getenv("SNOUT_TEST_SEED");
    if (!text || !*text) return kFixedSeed;
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(text, &end, 10);
    // strtoull stops at the first character it cannot use, so "12x" leaves end at the x. It also
    // accepts a minus sign and wraps the value round, so "-5" needs its own check.
    if (*end != '\0' || *text == '-') {
        ADD_FAILURE() << "SNOUT_TEST_SEED \"" << text << "\" is not a whole number; the fixed seed is used";
        return kFixedSeed;
    }
    return seed;
}

}  // namespace

void EngineTest::SetUp() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs that run side by side apart, and the counter keeps the
    // tests of one process apart.
    data_dir_ = std::filesystem::temp_directory_path() /
                ("snout-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that ended without TearDown() may have left a folder of
    // this name with old saves in it.
    std::filesystem::remove_all(data_dir_);
    std::filesystem::create_directories(data_dir_);
    log_ = std::make_shared<engine::LogCapture>();
    engine::Log::ClearSinks();
    engine::Log::AddSink(log_);
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
    const std::uint64_t seed = TestSeed();
    engine::Random::Seed(seed);
    RecordProperty("random_seed", std::to_string(seed));
    engine_ = std::make_unique<engine::Engine>();
    engine_->SetAssetRoot(BuildAssets());
    presenter_ = std::make_unique<engine::HeadlessPresenter>(*engine_);
    ui_ = std::make_unique<UiDriver>(*presenter_);
}

void EngineTest::TearDown() {
    // The reverse of the order in SetUp(): the driver holds a reference to the presenter, which
    // was built on the engine.
    ui_.reset();
    presenter_.reset();
    engine_.reset();
    engine::Log::ClearSinks();
    engine::Clock::UseSystem();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of
    // TearDown().
    std::filesystem::remove_all(data_dir_, ec);
}

std::string EngineTest::ErrorText() const {
    std::string out;
    for (auto& e : log_->Entries())
        if (e.level == engine::LogLevel::Error) out += e.text + "\n";
    return out;
}

std::filesystem::path EngineTest::BuildAssets() {
    return std::filesystem::path(SNOUT_BINARY_DIR) / "assets";
}

std::filesystem::path EngineTest::SourceDir() {
    return SNOUT_SOURCE_DIR;
}

}  // namespace snout::test
