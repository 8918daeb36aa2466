/*
 * Converts between tick counts since 0001-01-01 and calendar fields: dates go through whole-day
 * arithmetic, times of day through plain division and remainder. FromCivil checks the fields
 * before any month table is indexed, and ParseIso builds its result through FromCivil, so text
 * meets the same range checks. Year, Month, Day and ToIso each repeat the reverse walk in
 * CivilFromDays, as only the ticks are stored. The kind is carried along and changes no result.
 */
#include "engine/DateTime.h"

#include <cstdio>

namespace engine {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian), as .NET counts them.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Days before each month in a common year; m must be 1 to 12, which FromCivil has checked.
    static const int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Counts the whole years before y. For 2024-03-01, 2023 years give 738395 + 505 - 20 + 5 =
    // 738885 days, March adds 59 and the leap day 1: 738945.
    std::int64_t yy = y - 1;
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + kCumulative[m - 1] + (d - 1);
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (leap && m > 2) ++days;
    return days;
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Walk 400-, 100-, 4- and 1-year cycles as .NET's GetDatePart does.
    std::int64_t n = days;
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle has n = 146096, which divides to 4; it still belongs to the
    // fourth century, index 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // Same for 31 December of a leap year: n = 1460 divides to 4, and index 3 leaves n = 365, its
    // 366th day.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int m = 1;
    // n is now the zero-based day of the year. In a leap year 59 becomes 28 after January, which
    // is below 29, so the date is 29 February.
    while (n >= DaysInMonth(year, m)) {
        n -= DaysInMonth(year, m);
        ++m;
    }
    month = m;
    day = static_cast<int>(n) + 1;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // The month is tested before DaysInMonth runs, since that function indexes its table with it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::int64_t t = DaysFromCivil(year, month, day) * kTicksPerDay +
                     (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
    return DateTime{t, kind};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, DateTimeKind kind) {
    int y, mo, d, h, mi, s;
    // Every fixed position read up to the seconds lies below 19, so this one check covers them
    // all.
    if (text.size() < 19) return std::nullopt;
    auto digits = [&](std::size_t pos, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = pos; i < pos + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    if (!digits(0, 4, y) || text[4] != '-' || !digits(5, 2, mo) || text[7] != '-' || !digits(8, 2, d) ||
        text[10] != 'T' || !digits(11, 2, h) || text[13] != ':' || !digits(14, 2, mi) || text[16] != ':' ||
        !digits(17, 2, s))
        return std::nullopt;
    auto base = FromCivil(y, mo, d, h, mi, s, kind);
    if (!base) return std::nullopt;
    if (text.size() == 19) return base;
    // A point needs one to seven digits after it, and nothing may follow them, so a zone suffix is
    // refused.
    if (text[19] != '.' || text.size() < 21 || text.size() > 27) return std::nullopt;
    std::int64_t frac = 0;
    std::size_t n = text.size() - 20;
    for (std::size_t i = 20; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        frac = frac * 10 + (text[i] - '0');
    }
    // Scales the fraction to ticks: ".5" gives 5, and six more factors of ten make 5,000,000, half
    // a second.
    for (std::size_t i = n; i < 7; ++i)
        frac *= 10;
    return base->AddTicks(frac);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / (3600 * kTicksPerSecond) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / (60 * kTicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / kTicksPerSecond % 60);
}
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}
DateTime DateTime::Date() const {
    return {ticks - ticks % kTicksPerDay, kind};
}

DateTime DateTime::AddSeconds(double seconds) const {
    // .NET rounds the scaled value to whole milliseconds.
    double ms = seconds * 1000.0;
    // Halves round away from zero: 0.0625 s is 62.5 ms, becomes 63 ms and adds 630,000 ticks.
    std::int64_t whole = static_cast<std::int64_t>(ms >= 0 ? ms + 0.5 : ms - 0.5);
    return {ticks + whole * 10'000, kind};
}

std::string DateTime::ToIso() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

}  // namespace engine
