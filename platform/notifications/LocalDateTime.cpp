/*
 * Converts between a local date-time and its fixed 19-character text. Formatting splits the time
 * into a calendar day and a time of day; parsing checks the layout, then the digits, then the
 * ranges, and only then builds the value, so a bad text gives none rather than an adjusted date.
 */
#include "platform/notifications/LocalDateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Accepts only '0' to '9', so a sign or space inside a field is refused. Callers pass at most four
// characters, which an int holds easily.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string FormatLocalDateTime(LocalDateTime time) {
    // Floor rounds towards the earlier day, so times before 1970 work too: one second before the
    // epoch gives day -1 and 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
    // The length test must come first, since the index tests after it rely on it.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text.substr(0, 4));
    const auto month = Digits(text.substr(5, 2));
    const auto day = Digits(text.substr(8, 2));
    const auto hour = Digits(text.substr(11, 2));
    const auto minute = Digits(text.substr(14, 2));
    const auto second = Digits(text.substr(17, 2));
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // Refuses dates the calendar lacks, such as 2023-02-29 or month 00.
    if (!date.ok()) return std::nullopt;
    return LocalDateTime{std::chrono::local_days{date}.time_since_epoch()} + std::chrono::hours{*hour} +
           std::chrono::minutes{*minute} + std::chrono::seconds{*second};
}

}  // namespace engine
