/*
 * Holds a moment as ticks of its own wall clock, counted from the start of the year 1, plus the
 * offset of that clock from UTC. Parse and FromUnixSeconds build on FromCalendar; the calendar
 * getters and ToString read the ticks as they are, while comparing and SecondsSince go through
 * Utc. AddSeconds keeps the ticks between 0 and LastTick.
 */
#include "engine/core/date_time.h"

#include "engine/core/numbers.h"
#include "engine/core/text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr int64_t TicksPerDay = 24 * 60 * TicksPerMinute;
constexpr int64_t DaysBefore1970 = 719'162;
// The last tick of the year 9999: day 3,652,059, counted from 0, is the first of the year 10000.
constexpr int64_t LastTick = 3'652'059 * TicksPerDay - 1;

std::chrono::year_month_day CalendarDay(int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - DaysBefore1970));
}

} // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month runs on, so 31 April becomes 1 May. Parse rules such dates
    // out before it comes here.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    DateTime result;
    result.ticks = (date.time_since_epoch().count() + DaysBefore1970) * TicksPerDay;
    return result.AddSeconds(hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromUnixSeconds(double seconds, std::optional<int> offsetMinutes)
{
    DateTime result = FromCalendar(1970, 1, 1).AddSeconds(seconds + offsetMinutes.value_or(0) * 60);
    result.zone = offsetMinutes ? Zone::Local : Zone::Utc;
    result.offsetMinutes = offsetMinutes.value_or(0);
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    int year, month, day, hour, minute, second, length = 0;
    // %n does not count towards the six fields; it stores how many characters they took, so that
    // the rest can be read on.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute,
                    &second, &length) != 6 ||
        year < 1 || !(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    DateTime result = FromCalendar(year, month, day, hour, minute, second);
    text.remove_prefix(length);

    if (text.starts_with('.')) {
        text.remove_prefix(1);
        // Each digit is worth a tenth of the one before: ".5" adds 5,000,000 ticks. After the
        // seventh digit the unit is 0, so further digits are passed over without effect.
        for (int64_t unit = TicksPerSecond; !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1))
            result.ticks += (text[0] - '0') * (unit /= 10);
    }
    if (text == "Z") {
        result.zone = Zone::Utc;
    } else if (text.size() == 6 && (text[0] == '+' || text[0] == '-')) {
        const auto hours = ParseInteger(text.substr(1, 2));
        const auto minutes = ParseInteger(text.substr(4));
        if (!hours || !minutes)
            return std::nullopt;
        result.zone = Zone::Local;
        result.offsetMinutes = static_cast<int>(*hours * 60 + *minutes) * (text[0] == '-' ? -1 : 1);
    } else if (!text.empty()) {
        return std::nullopt;
    }
    return result;
}

std::string DateTime::ToString() const
{
    const int offset = std::abs(offsetMinutes);
    const std::string local = fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", Year(), Month(), Day(), Hour(), Minute(),
                       Second(), ticks % TicksPerSecond,
                       zone == Zone::Local ? local
                       : zone == Zone::Utc ? "Z"
                                           : "");
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const
{
    return static_cast<unsigned>(CalendarDay(ticks).month());
}

int DateTime::Day() const
{
    return static_cast<unsigned>(CalendarDay(ticks).day());
}

int DateTime::Hour() const
{
    return ticks / TicksPerMinute / 60 % 24;
}

int DateTime::Minute() const
{
    return ticks / TicksPerMinute % 60;
}

int DateTime::Second() const
{
    return ticks / TicksPerSecond % 60;
}

DateTime DateTime::Date() const
{
    DateTime result = *this;
    result.ticks -= ticks % TicksPerDay;
    return result;
}

DateTime DateTime::AddSeconds(double seconds) const
{
    DateTime result = *this;
    result.ticks = std::clamp<int64_t>(SaturatingAdd(ticks, ToInt64(seconds * TicksPerSecond)), 0, LastTick);
    return result;
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    // Subtracted as whole ticks first, because a double cannot hold every tick count of this size
    // exactly.
    return static_cast<double>(Utc() - earlier.Utc()) / TicksPerSecond;
}

int64_t DateTime::Utc() const
{
    // 14:00 at an offset of 120 is 12:00 here. A moment in no zone has offset 0 and so compares as
    // UTC.
    return ticks - offsetMinutes * TicksPerMinute;
}

} // namespace engine
