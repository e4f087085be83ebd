// A date and time on the player's wall clock (no time zone), to the second: when a reminder
// is to arrive. Written as "yyyy-MM-dd HH:mm:ss" wherever it is stored or shown.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using LocalDateTime = std::chrono::local_seconds;

// "2024-03-15 09:05:00".
std::string FormatLocalDateTime(LocalDateTime time);
// The exact form FormatLocalDateTime writes, with a real calendar date; none otherwise.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);

}  // namespace engine
