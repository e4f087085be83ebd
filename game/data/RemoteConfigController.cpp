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
#include "platform/engine/DecimalText.h"

namespace game {
namespace {

// Borrowed: this code never deletes it, so the service has to outlive its use here. While it is
// null the getters return their defaults without logging.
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
        // Only floating values are trimmed: an int 10 must not lose its zero. 0.5f goes from
        // "0.500000" to "0.5"; 30.0f goes to "30." and then loses the point.
        if constexpr (std::is_floating_point_v<Value>) {
            // "30.000000" reads worse than "30".
            while (text.size() > 1 && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
        }
        return text;
    }
}

// One reading of the settings, from the active remote values or from a document being
// checked before it may become active. It only collects what it refuses, so it can run on
// a background thread.
struct Reading {
    struct Refusal {
        std::string text;   // `remote setting "key": value why`
        std::string shownDefault;
    };

    std::function<std::optional<std::string>(const std::string& key)> lookup;
    std::vector<Refusal> refused;

    void Refuse(const std::string& key, const std::string& shownValue, const std::string& why,
                const std::string& shownDefault) {
        refused.push_back({"remote setting \"" + key + "\": " + shownValue + " " + why, shownDefault});
    }
};

// The active values, where the getters and the stored settings come from.
Reading ActiveValues() {
    return Reading{[](const std::string& key) -> std::optional<std::string> {
                       if (current == nullptr || !current->HasKey(key)) return std::nullopt;
                       return current->GetValue(key);
                   },
                   {}};
}

void LogRefusals(const Reading& reading) {
    for (const Reading::Refusal& refusal : reading.refused) {
        engine::Log::Warning(refusal.text, "; using the default ", refusal.shownDefault);
    }
}

std::optional<long long> WholeNumber(const std::string& text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be used up: "3.5" stops at the point and is refused, as is a trailing
    // space. Numbers beyond long long fail through `error`.
    if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> Number(const std::string& text) { return engine::ParseDecimal(text); }

std::string StringValue(Reading& reading, const std::string& key, const std::string& defaultValue) {
    return reading.lookup(key).value_or(defaultValue);
}

int IntValue(Reading& reading, const std::string& key, int defaultValue) {
    const std::optional<std::string> text = reading.lookup(key);
    if (!text) return defaultValue;
    const std::optional<long long> value = WholeNumber(*text);
    if (!value) {
        reading.Refuse(key, TextRules::Shown(*text), "is not a whole number", Text(defaultValue));
        return defaultValue;
    }
    if (*value < INT_MIN || *value > INT_MAX) {
        reading.Refuse(key, *text, "does not fit 32 bits", Text(defaultValue));
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float FloatValue(Reading& reading, const std::string& key, float defaultValue) {
    const std::optional<std::string> text = reading.lookup(key);
    if (!text) return defaultValue;
    const std::optional<double> value = Number(*text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > static_cast<double>(FLT_MAX)) {
        reading.Refuse(key, TextRules::Shown(*text), "is not a number", Text(defaultValue));
        return defaultValue;
    }
    return static_cast<float>(*value);
}

// The value of `key` within [min, max], else (refused) the default.
template <typename Value>
Value InRange(Reading& reading, const std::string& key, Value defaultValue, Value min, Value max,
              Value (*getter)(Reading&, const std::string&, Value)) {
    const Value value = getter(reading, key, defaultValue);
    if (value >= min && value <= max) return value;
    reading.Refuse(key, Text(value), "is outside " + Text(min) + " to " + Text(max), Text(defaultValue));
    return defaultValue;
}

// The value of `key` when `problem` finds nothing wrong with it, else (refused) the default.
std::string Checked(Reading& reading, const std::string& key, const std::string& defaultValue,
                    const std::function<std::string(const std::string&)>& problem) {
    const std::string value = StringValue(reading, key, defaultValue);
    const std::string why = problem(value);
    if (why.empty()) return value;
    reading.Refuse(key, TextRules::Shown(value), why, TextRules::Shown(defaultValue));
    return defaultValue;
}

std::string ListProblem(const std::string& value) {
    // Length is tested before splitting, which bounds the work for a huge value. Only size is
    // checked here: the pieces need not be numbers.
    if (value.size() > SettingLimits::kMaxListLength) return "is too long";
    if (TextRules::Split(value, ':').size() > static_cast<std::size_t>(SettingLimits::kMaxListPieces)) {
        return "has too many entries";
    }
    return {};
}

std::string ReminderHoursProblem(const std::string& value) {
    if (std::string why = ListProblem(value); !why.empty()) return why;
    // Split gives one empty piece for "", and ParseInt32 refuses empty text, so an empty list and
    // "24::72" are both rejected, while "24:36:72:120" passes.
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
        // Without the cast, a signed char would make bytes from 0x80 up negative and refuse
        // non-ASCII UTF-8 text.
        if (static_cast<unsigned char>(c) < 0x20) return "holds control characters";
    }
    return {};
}

std::string ReviveProblem(const std::string& value) {
    if (value.empty()) return {};  // empty means "leave the revives as they are"
    const std::vector<std::string_view> pieces = TextRules::Split(value, ':');
    // One piece stands for one revive, so "1:2" asks for two.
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

// Every setting, in the order they are stored, each checked: what the game takes.
struct Settings {
    float timeShowAds;
    std::string rateIndex;
    std::string timeLocalNoti;
    int typeShowRate;
    std::string freeCoinConfirm;
    std::string configContinue;  // empty: the revives stay as they are
    int typeBoostAfterRevive;
    float percentBoostRevive;
    int typeShowInter;
    int numberShowAppOpen;
};

Settings ReadSettings(Reading& reading) {
    using Limits = SettingLimits;
    Settings settings{};
    settings.timeShowAds = InRange(reading, "TimeShowAds", 30.0f, 0.0f, Limits::kMaxSecondsBetweenAds, FloatValue);
    settings.rateIndex = Checked(reading, "RateIndex", "3:6:9:12:15:18", ListProblem);
    settings.timeLocalNoti = Checked(reading, "TimeLocalNoti", "24:36:72:120", ReminderHoursProblem);
    settings.typeShowRate = IntValue(reading, "TypeShowRate", 0);
    settings.freeCoinConfirm =
        Checked(reading, "FreeCoinConfirm", "Watch a video to get up to 150 coins", MessageProblem);
    settings.configContinue = Checked(reading, "ConfigContinue", "1:2", ReviveProblem);
    settings.typeBoostAfterRevive =
        InRange(reading, "TypeBoostAfterRevive", 0, 0, Limits::kMaxBoostAfterRevive, IntValue);
    settings.percentBoostRevive = InRange(reading, "PercentBoostRevive", 0.5f, 0.0f, 1.0f, FloatValue);
    settings.typeShowInter = InRange(reading, "TypeShowInter", 0, 0, Limits::kMaxTypeShowInter, IntValue);
    settings.numberShowAppOpen = InRange(reading, "NumberShowAppOpen", 3, 0, INT_MAX, IntValue);
    return settings;
}

}  // namespace

void RemoteConfigController::Use(engine::RemoteConfig* config) {
    current = config;
    if (config != nullptr) config->SetValuesCheck(DocumentProblems);
}

std::vector<std::string> RemoteConfigController::DocumentProblems(const engine::RemoteConfig::Values& values) {
    Reading reading{[&values](const std::string& key) -> std::optional<std::string> {
                        const auto found = values.find(key);
                        if (found == values.end()) return std::nullopt;
                        return found->second;
                    },
                    {}};
    ReadSettings(reading);
    std::vector<std::string> problems;
    for (const Reading::Refusal& refusal : reading.refused) problems.push_back(refusal.text);
    return problems;
}

std::string RemoteConfigController::GetStringValue(const std::string& key, const std::string& defaultValue) {
    Reading reading = ActiveValues();
    return StringValue(reading, key, defaultValue);
}

int RemoteConfigController::GetIntValue(const std::string& key, int defaultValue) {
    Reading reading = ActiveValues();
    const int value = IntValue(reading, key, defaultValue);
    LogRefusals(reading);
    return value;
}

float RemoteConfigController::GetFloatValue(const std::string& key, float defaultValue) {
    Reading reading = ActiveValues();
    const float value = FloatValue(reading, key, defaultValue);
    LogRefusals(reading);
    return value;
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
    // Activation depends on the service's own last status, not on the task's flags, which only
    // feed the log above.
    if (config == nullptr || config->info().lastFetchStatus != engine::LastFetchStatus::Success) return;
    config->ActivateAsync([config](bool /*activated*/) {
        engine::Log::Debug("Remote data loaded and ready (last fetch time ",
                           engine::RemoteConfig::FormatTime(config->info().fetchTime), ").");
    });
}

void RemoteConfigController::ApplySettings() {
    // The active values passed these checks when their document was fetched; values kept
    // from before (a cache an older game wrote) are checked again here.
    Reading reading = ActiveValues();
    const Settings settings = ReadSettings(reading);
    LogRefusals(reading);

    DataManager::SetTimeShowAds(settings.timeShowAds);
    DataManager::SetRateIndex(settings.rateIndex);
    Context::SetIndexRate(DataManager::RateIndex());
    DataManager::SetTimeLocalNoti(settings.timeLocalNoti);
    DataManager::SetTypeShowRate(settings.typeShowRate);
    DataManager::SetFreeCoinConfirm(settings.freeCoinConfirm);
    if (!settings.configContinue.empty()) {
        // Also for the level being played: its continue panel reads the live list.
        GameData::reviveConfig = GameData::DecodeReviveConfig(settings.configContinue);
        DataManager::SetReviveConfig(GameData::EncodeReviveConfig(GameData::reviveConfig));
    }
    DataManager::SetTypeBoostAfterRevive(settings.typeBoostAfterRevive);
    DataManager::SetPercentBoostRevive(settings.percentBoostRevive);
    DataManager::SetTypeShowInter(settings.typeShowInter);
    DataManager::SetNumberShowAppOpen(settings.numberShowAppOpen);
}

}  // namespace game
