/*
 * Runs the app's start-up once and keeps the state that outlives a scene. Init connects the clock,
 * analytics and remote settings before it creates the ads, counts the launch and loads the saved
 * run; the dependency check then reports to OnDependencyCheck, which starts the remaining
 * services. A rewarded video passes from ShowVideoAds to HandleVideoReward through the two stored
 * callbacks. The daily gift rests on a saved date and index, which ClaimDailyReward writes and
 * GetLastTimeClaimed reads back. Reset undoes Init, so that it can run again.
 */
#include "game/data/Context.h"

#include "game/player/KeyBindings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>

#include "game/ads/AdsManager.h"
#include "game/ads/FBAnalytics.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/RemoteConfigController.h"
#include "game/data/TextRules.h"
#include "platform/analytics/Analytics.h"
#include "platform/clock/TrustedTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace game {
namespace {

std::chrono::year_month_day SystemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 2 is March 2024.
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

Context::TodaySource& Today() {
    // A function-local static is built on first use, so the source is ready even for a call made
    // during static initialisation.
    static Context::TodaySource source = SystemToday;
    return source;
}

// The start-up's wish for frames per second: as smooth as the screen allows.
constexpr int kTargetFrameRate = 300;
// A rate-list piece that is not a number.
constexpr int kDefaultRateIndex = 3;

// The analytics service start-up handed to the game, to let go of at Reset.
engine::Analytics* usedAnalytics = nullptr;

void ShowNotice(const Context::Notice& notice) {
    if (Context::showNotice) {
        Context::showNotice(notice);
        return;
    }
    engine::Log::Debug("notice \"", notice.title, "\": ", notice.message);
}

void OnDependencyCheck(engine::DependencyStatus status) {
    // The status is recorded whatever it is, but only Available goes on to start the services.
    Context::dependencyStatus = static_cast<int>(status);
    if (status == engine::DependencyStatus::Available) {
        Context::InitializeServices();
    } else {
        engine::Log::Warning("Could not resolve all analytics dependencies: ", engine::DependencyStatusName(status));
    }
}

// The number made of the decimal digits in `text`, or nothing at the first other character, signs
// and spaces included. ParseClaimDate passes at most four digits, so the sum cannot overflow.
std::optional<unsigned> Digits(std::string_view text) {
    unsigned value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

// An empty source brings back the system date, so Today() can be called without a check.
void Context::SetTodaySource(TodaySource source) { Today() = source ? std::move(source) : SystemToday; }

std::optional<std::chrono::year_month_day> Context::ParseClaimDate(std::string_view text) {
    // The length is tested first; the indexing and the fixed substr positions below depend on it.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    const auto dayValue = Digits(text.substr(0, 2));
    const auto monthValue = Digits(text.substr(3, 2));
    const auto yearValue = Digits(text.substr(6, 4));
    if (!dayValue || !monthValue || !yearValue) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*yearValue)},
                                           std::chrono::month{*monthValue}, std::chrono::day{*dayValue}};
    // Digits alone do not make a date: "31/02/2024" gets this far and is refused here.
    if (!date.ok()) return std::nullopt;
    return date;
}

void Context::GetLastTimeClaimed() {
    hasDailyReward = false;
    const std::optional<std::chrono::year_month_day> last =
        ParseClaimDate(DataManager::GetString(PreferenceKeys::LastTimeClaimed));
    // The value-initialised date has month 0 and day 0, so ok() is false for it.
    lastTimeClaimReward = last.value_or(std::chrono::year_month_day{});
    const int storedIndex = DataManager::GetInt(PreferenceKeys::IndexDailyGift);
    // No readable claim counts as one long ago.
    const bool newDay = !last || (std::chrono::sys_days{Today()()} - std::chrono::sys_days{*last}).count() >= 1;
    // The difference is in calendar days, not hours: a claim at 23:59 is one day old two minutes
    // later. If the clock has gone back behind the claim, the count is negative and no reward is
    // offered.
    if (newDay) {
        hasDailyReward = true;
        indexDailyGift = storedIndex;
    } else {
        // A claim saves the index of the next gift, so today's is one back: a stored 3 means gift
        // 2 was taken. At 0 there is nothing to step back to.
        indexDailyGift = storedIndex > 0 ? storedIndex - 1 : 0;
    }
}

}  // namespace game

namespace game {

void Context::Init(engine::Engine& engine) {
    if (isInit) return;
    // Set before the work starts, so a call to Init from within any of the steps below returns at
    // once.
    isInit = true;
    // The services the context and its helpers reach for from now on.
    const std::shared_ptr<const engine::TrustedClock> clock = engine::TrustedTime::Of(engine).clock();
    // The lambda holds a share of the clock, which keeps it alive for as long as it is the date
    // source.
    SetTodaySource([clock] { return clock->Today(); });
    // Remembered so that Reset can release the same service from FBAnalytics.
    usedAnalytics = &engine::Analytics::Of(engine);
    FBAnalytics::Use(*usedAnalytics);
    RemoteConfigController::Use(&engine::RemoteConfig::Of(engine));

    AdsManager::Create(engine).LoadAd();
    const int launches = DataManager::NumberPlay();
    // Stays at INT_MAX, because adding 1 there would be signed overflow.
    DataManager::SetNumberPlay(launches < INT_MAX ? launches + 1 : launches);
    usedAnalytics->CheckAndFixDependenciesAsync(OnDependencyCheck);
    engine.time().SetTargetFrameRate(kTargetFrameRate);
    GameData::LoadData();
    KeyBindings::Apply(engine);
}

void Context::InitializeServices() {
    servicesInitialized = true;
    RemoteConfigController::FetchData();
}

void Context::SetIndexRate(const std::string& value) {
    std::vector<int> rates;
    for (const std::string_view piece : TextRules::Split(value, ':')) {
        const int rate = TextRules::ParseInt32(piece).value_or(kDefaultRateIndex);
        // The order of first appearance is kept: "6:x:3:6" becomes 6, 3, since x counts as 3 and
        // both later repeats are dropped.
        if (std::find(rates.begin(), rates.end(), rate) == rates.end()) rates.push_back(rate);
    }
    indexRate = std::move(rates);
}

void Context::ShowVideoAds(const std::string& reason, Callback callbackSuccess, Callback callbackFailed) {
    AdsManager* ads = AdsManager::instance;
    // Returning here leaves the callbacks of an earlier request untouched.
    if (ads == nullptr || !ads->CheckVideoRewardReady()) {
        ShowNotice({"Notice", "No video is ready right now. Wait a moment and try again!", ""});
        return;
    }
    FBAnalytics::LogVideoAd(reason);
    // Both are stored before the video is asked for, so HandleVideoReward finds the right pair
    // even if the result comes back immediately.
    CallbackVideoSuccess = std::move(callbackSuccess);
    CallbackVideoFailed = std::move(callbackFailed);
    ads->ShowVideoReward(HandleVideoReward);
}

void Context::HandleVideoReward(ShowResult result) {
    // Copied before they run: a callback may ask for the next video, replacing the pair.
    switch (result) {
        case ShowResult::Finished:
            // An empty callback tests false and is skipped, so callers may pass nullptr.
            if (const Callback success = CallbackVideoSuccess) success();
            break;
        case ShowResult::Skipped:
            ShowNotice({"Notice", "Watch the video to the end to get the reward", "OK"});
            if (const Callback failed = CallbackVideoFailed) failed();
            break;
        case ShowResult::Failed:
            ShowNotice({"Error", "The video did not play. Try again!", "OK"});
            if (const Callback failed = CallbackVideoFailed) failed();
            break;
        default:
            break;
    }
}

// Index and date are saved together because GetLastTimeClaimed needs both: the date tells whether
// the day has changed, the index which gift comes next. The index is a BoundedCount, so it stops
// at the end of its range.
void Context::ClaimDailyReward() {
    hasDailyReward = false;
    indexDailyGift += 1;
    DataManager::SetInt(PreferenceKeys::IndexDailyGift, indexDailyGift);
    DataManager::SetString(PreferenceKeys::LastTimeClaimed, FormatClaimDate(Today()()));
}

std::string Context::FormatClaimDate(std::chrono::year_month_day date) {
    char text[40];
    // Zero padding gives the ten characters ParseClaimDate insists on: 5 March 2024 is written
    // "05/03/2024".
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

void Context::Reset() {
    isOutPipe = false;
    pipeString.clear();
    coinCollect = 0;
    nextTimeFreeCoin = 0.0f;
    indexRate = {3, 6, 9, 12, 15, 18};
    isInit = false;
    dependencyStatus = 0;
    servicesInitialized = false;
    isRate = false;
    CallbackVideoSuccess = nullptr;
    CallbackVideoFailed = nullptr;
    lastTimeClaimReward = {};
    hasDailyReward = false;
    indexDailyGift = 0;
    showNotice = nullptr;
    // Also destroys the lambda set by Init, and with it the share of the engine's clock.
    SetTodaySource(nullptr);
    // The pointer is null when Init has not run since the last Reset, so a repeated Reset releases
    // nothing twice.
    if (usedAnalytics != nullptr) FBAnalytics::Release(*usedAnalytics);
    usedAnalytics = nullptr;
    RemoteConfigController::Use(nullptr);
}

}  // namespace game
