#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time with .NET's precision: ticks of 100 ns since 0001-01-01 00:00:00,
// plus the kind .NET records with it. Arithmetic is on ticks, so no time zone is involved.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    constexpr auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
    constexpr bool operator==(const DateTime& o) const { return ticks == o.ticks; }

    // Nothing when a field is out of range.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, DateTimeKind kind = DateTimeKind::Local);
    // "yyyy-MM-ddTHH:mm:ss" (fraction ".fffffff" optional); nothing for any other text.
    static std::optional<DateTime> ParseIso(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday, as .NET numbers it
    DateTime Date() const;  // midnight of the same day

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t t) const { return {ticks + t, kind}; }
    // The signed difference this - other, in seconds.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks - other.ticks) / kTicksPerSecond;
    }

    // "yyyy-MM-ddTHH:mm:ss", the invariant form saved in texts.
    std::string ToIso() const;
};

}  // namespace engine
