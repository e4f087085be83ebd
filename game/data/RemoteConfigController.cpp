#include "game/data/RemoteConfigController.h"

#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "platform/engine/Log.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

engine::RemoteConfig* current = nullptr;

// Every launch fetches anew: a cached answer is good for one second only.
constexpr std::chrono::milliseconds kCacheExpiration{1000};

// The ranges the game can live with. Anything outside is a typing mistake of the operator's,
// and a wrong value here would stall or break a screen, so the default is used instead.
struct SettingLimits {
    static constexpr float kMaxSecondsBetweenAds = 86400.0f;  // a day; more means "never" by accident
    static constexpr int kMaxListPieces = 64;                 // rate list and reminder list entries
    static constexpr std::size_t kMaxListLength = 512;        // characters of such a list
    static constexpr int kMaxReminderHours = 8760;            // a year
    static constexpr int kMaxVideosPerRevive = 100;
    static constexpr std::size_t kMaxMessageLength = 200;     // the free-coin popup's message
    static constexpr int kMaxBoostAfterRevive = 2;            // 0 never, 1 always, 2 in the first part
    static constexpr int kMaxTypeShowInter = 2;               // the three moments of a level end
};

template <typename Value>
std::string Text(const Value& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return TextRules::Shown(value);
    } else {
        std::string text = std::to_string(value);
        if constexpr (std::is_floating_point_v<Value>) {
            // "30.000000" reads worse than "30".
            while (text.size() > 1 && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
        }
        return text;
    }
}

void Reject(const std::string& key, const std::string& shownValue, const std::string& why,
            const std::string& shownDefault) {
    engine::Log::Warning("remote setting \"", key, "\": ", shownValue, " ", why, "; using the default ", shownDefault);
}

std::optional<long long> WholeNumber(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> Number(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The value of `key` within [min, max], else (logged) the default.
template <typename Value, typename Getter>
Value InRange(const std::string& key, Value defaultValue, Value min, Value max, Getter getter) {
    const Value value = getter(key, defaultValue);
    if (value >= min && value <= max) return value;
    Reject(key, Text(value), "is outside " + Text(min) + " to " + Text(max), Text(defaultValue));
    return defaultValue;
}

// The value of `key` when `problem` finds nothing wrong with it, else (logged) the default.
std::string Checked(const std::string& key, const std::string& defaultValue,
                    const std::function<std::string(const std::string&)>& problem) {
    const std::string value = RemoteConfigController::GetStringValue(key, defaultValue);
    const std::string why = problem(value);
    if (why.empty()) return value;
    Reject(key, TextRules::Shown(value), why, TextRules::Shown(defaultValue));
    return defaultValue;
}

std::string ListProblem(const std::string& value) {
    if (value.size() > SettingLimits::kMaxListLength) return "is too long";
    if (TextRules::Split(value, ':').size() > static_cast<std::size_t>(SettingLimits::kMaxListPieces)) {
        return "has too many entries";
    }
    return {};
}

std::string ReminderHoursProblem(const std::string& value) {
    if (std::string why = ListProblem(value); !why.empty()) return why;
    for (const std::string_view piece : TextRules::Split(value, ':')) {
        const std::optional<int> hours = TextRules::ParseInt32(piece);
        if (!hours || *hours < 1 || *hours > SettingLimits::kMaxReminderHours) {
            return "needs whole hours from 1 to " + std::to_string(SettingLimits::kMaxReminderHours) +
                   " joined by \":\"";
        }
    }
    return {};
}

std::string MessageProblem(const std::string& value) {
    if (value.empty()) return "is empty";
    if (value.size() > SettingLimits::kMaxMessageLength) return "is too long for the popup";
    for (const char c : value) {
        if (static_cast<unsigned char>(c) < 0x20) return "holds control characters";
    }
    return {};
}

std::string ReviveProblem(const std::string& value) {
    if (value.empty()) return {};  // empty means "leave the revives as they are"
    const std::vector<std::string_view> pieces = TextRules::Split(value, ':');
    if (pieces.size() > GameData::kMaxRevives) return "has more revives than " + std::to_string(GameData::kMaxRevives);
    for (const std::string_view piece : pieces) {
        // A piece that is no number costs one video, as in the saved form; a number must be
        // a sensible count of videos.
        const std::optional<int> videos = TextRules::ParseInt32(piece);
        if (videos && (*videos < 0 || *videos > SettingLimits::kMaxVideosPerRevive)) {
            return "needs video counts from 0 to " + std::to_string(SettingLimits::kMaxVideosPerRevive);
        }
    }
    return {};
}

}  // namespace

void RemoteConfigController::Use(engine::RemoteConfig* config) { current = config; }

std::string RemoteConfigController::GetStringValue(const std::string& key, const std::string& defaultValue) {
    if (current == nullptr || !current->HasKey(key)) return defaultValue;
    return current->GetValue(key).value_or(defaultValue);
}

int RemoteConfigController::GetIntValue(const std::string& key, int defaultValue) {
    if (current == nullptr || !current->HasKey(key)) return defaultValue;
    const std::string text = current->GetValue(key).value_or("");
    const std::optional<long long> value = WholeNumber(text);
    if (!value) {
        Reject(key, TextRules::Shown(text), "is not a whole number", Text(defaultValue));
        return defaultValue;
    }
    if (*value < INT_MIN || *value > INT_MAX) {
        Reject(key, text, "does not fit 32 bits", Text(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float RemoteConfigController::GetFloatValue(const std::string& key, float defaultValue) {
    if (current == nullptr || !current->HasKey(key)) return defaultValue;
    const std::string text = current->GetValue(key).value_or("");
    const std::optional<double> value = Number(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > static_cast<double>(FLT_MAX)) {
        Reject(key, TextRules::Shown(text), "is not a number", Text(defaultValue));
        return defaultValue;
    }
    return static_cast<float>(*value);
}

void RemoteConfigController::FetchData() {
    engine::Log::Debug("Fetch Data");
    if (current == nullptr) {
        engine::Log::Warning("remote settings: no remote configuration service; the saved settings stay");
        return;
    }
    current->FetchAsync(kCacheExpiration, [](const engine::FetchTask& task) {
        FetchCompleted(task);
        ApplySettings();
        engine::Log::Debug("Completed Fetch Data");
    });
}

void RemoteConfigController::FetchCompleted(const engine::FetchTask& taskFetch) {
    if (taskFetch.isCompleted) {
        engine::Log::Debug(taskFetch.isFaulted ? "Fetch encountered an error: " + taskFetch.error
                                               : std::string("Fetch completed successfully!"));
    }
    engine::RemoteConfig* config = current;
    if (config == nullptr || config->info().lastFetchStatus != engine::LastFetchStatus::Success) return;
    config->ActivateAsync([config](bool /*activated*/) {
        engine::Log::Debug("Remote data loaded and ready (last fetch time ",
                           engine::RemoteConfig::FormatTime(config->info().fetchTime), ").");
    });
}

void RemoteConfigController::ApplySettings() {
    using Limits = SettingLimits;
    DataManager::SetTimeShowAds(InRange("TimeShowAds", 30.0f, 0.0f, Limits::kMaxSecondsBetweenAds, GetFloatValue));

    DataManager::SetRateIndex(Checked("RateIndex", "3:6:9:12:15:18", ListProblem));
    Context::SetIndexRate(DataManager::RateIndex());

    DataManager::SetTimeLocalNoti(Checked("TimeLocalNoti", "24:36:72:120", ReminderHoursProblem));
    DataManager::SetTypeShowRate(GetIntValue("TypeShowRate", 0));
    DataManager::SetFreeCoinConfirm(
        Checked("FreeCoinConfirm", "Watch a video ads to get up to 150 coins", MessageProblem));

    const std::string configContinue = Checked("ConfigContinue", "1:2", ReviveProblem);
    if (!configContinue.empty()) {
        // Also for the level being played: its continue panel reads the live list.
        GameData::reviveConfig = GameData::DecodeReviveConfig(configContinue);
        DataManager::SetReviveConfig(GameData::EncodeReviveConfig(GameData::reviveConfig));
    }

    DataManager::SetTypeBoostAfterRevive(InRange("TypeBoostAfterRevive", 0, 0, Limits::kMaxBoostAfterRevive, GetIntValue));
    DataManager::SetPercentBoostRevive(InRange("PercentBoostRevive", 0.5f, 0.0f, 1.0f, GetFloatValue));
    DataManager::SetTypeShowInter(InRange("TypeShowInter", 0, 0, Limits::kMaxTypeShowInter, GetIntValue));
    DataManager::SetNumberShowAppOpen(InRange("NumberShowAppOpen", 3, 0, INT_MAX, GetIntValue));
}

}  // namespace game
