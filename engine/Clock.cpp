/*
 * Answers local and UTC time from one process-wide state that is either a fixed time or the system
 * clock plus a shift. Set fixes the time, Advance moves whichever of the two is in force, and
 * UseSystem drops both, all under one mutex. UTC is derived by subtracting a zone offset from the
 * local time.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    bool set = false;
    DateTime fixed;
    std::int64_t offset_ticks = 0;
    std::int64_t utc_offset_ticks = 0;  // local - utc at the moment of Set
};

ClockState& State() {
    static ClockState s;
    return s;
}

// Ticks of 1970-01-01T00:00:00.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

std::int64_t LocalOffsetTicks(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
}

}  // namespace

DateTime Clock::SystemLocalNow() {
    auto now = std::chrono::system_clock::now();
    auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(since / 1'000'000'000);
    // A tick is 100 ns, hence the division by 100. A zone two hours ahead of UTC adds 7200
    // seconds' worth of ticks.
    std::int64_t ticks = kUnixEpochTicks + since / 100 + LocalOffsetTicks(secs);
    return {ticks, DateTimeKind::Local};
}

DateTime Clock::Now() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.set) return s.fixed;
    DateTime now = SystemLocalNow();
    return {now.ticks + s.offset_ticks, DateTimeKind::Local};
}

DateTime Clock::UtcNow() {
    auto& s = State();
    {
        // The lock must end with this block: Now takes the same non-recursive mutex and would
        // deadlock under it.
        std::lock_guard lock(s.mutex);
        if (s.set) return {s.fixed.ticks - s.utc_offset_ticks, DateTimeKind::Utc};
    }
    DateTime local = Now();
    std::time_t t = std::time(nullptr);
    return {local.ticks - LocalOffsetTicks(t), DateTimeKind::Utc};
}

void Clock::Set(DateTime local) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.set = true;
    s.fixed = {local.ticks, DateTimeKind::Local};
    // Kept beside the fixed time so that UtcNow stays at the same distance from it even if the
    // device's zone offset changes later.
    s.utc_offset_ticks = LocalOffsetTicks(std::time(nullptr));
}

void Clock::Advance(double seconds) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto delta = static_cast<std::int64_t>(seconds * DateTime::kTicksPerSecond);
    if (s.set)
        s.fixed.ticks += delta;
    else
        s.offset_ticks += delta;
}

void Clock::UseSystem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.set = false;
    s.offset_ticks = 0;
}

bool Clock::IsSet() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.set;
}

}  // namespace engine
