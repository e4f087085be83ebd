#include "game/data/Context.h"

#include <ctime>

#include "game/data/DataManager.h"

namespace game {
namespace {

std::chrono::year_month_day SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

Context::TodaySource& Today() {
    static Context::TodaySource source = SystemToday;
    return source;
}

std::optional<unsigned> Digits(std::string_view text) {
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

void Context::SetTodaySource(TodaySource source) { Today() = source ? std::move(source) : SystemToday; }

std::optional<std::chrono::year_month_day> Context::ParseClaimDate(std::string_view text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const auto dayValue = Digits(text.substr(0, 2));
    const auto monthValue = Digits(text.substr(3, 2));
    const auto yearValue = Digits(text.substr(6, 4));
    if (!dayValue || !monthValue || !yearValue) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*yearValue)},
                                           std::chrono::month{*monthValue}, std::chrono::day{*dayValue}};
    if (!date.ok()) return std::nullopt;
    return date;
}

void Context::GetLastTimeClaimed() {
    hasDailyReward = false;
    const std::optional<std::chrono::year_month_day> last =
        ParseClaimDate(DataManager::GetString(PreferenceKeys::LastTimeClaimed));
    lastTimeClaimReward = last.value_or(std::chrono::year_month_day{});
    const int storedIndex = DataManager::GetInt(PreferenceKeys::IndexDailyGift);
    // No readable claim counts as one long ago.
    const bool newDay = !last || (std::chrono::sys_days{Today()()} - std::chrono::sys_days{*last}).count() >= 1;
    if (newDay) {
        hasDailyReward = true;
        indexDailyGift = storedIndex;
    } else {
        indexDailyGift = storedIndex > 0 ? storedIndex - 1 : 0;
    }
}

}  // namespace game
