#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment, to a ten-millionth of a second, with the zone in which it is read.
class DateTime {
public:
    // The first moment of the year 1, in no zone.
    DateTime() = default;

    // A calendar day and time: in no zone, or that many minutes east of Greenwich.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(double seconds, std::optional<int> offsetMinutes = std::nullopt);

    // ISO 8601 with seven fraction digits, then "Z", an offset or nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Midnight of the same day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    double SecondsSince(const DateTime& earlier) const;

    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.Utc() <=> b.Utc(); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.Utc() == b.Utc(); }

private:
    enum class Zone { None, Utc, Local };

    int64_t Utc() const;

    int64_t ticks = 0;
    Zone zone = Zone::None;
    int offsetMinutes = 0;
};

} // namespace engine
