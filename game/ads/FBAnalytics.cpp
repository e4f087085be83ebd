/*
 * Forwards named events to one borrowed service pointer, file-level state that every operation
 * shares. The named helpers build their event name and go through the two LogEvent overloads,
 * which check the pointer on each call, so an event sent before Use or after Release is dropped,
 * not queued for later.
 */
#include "game/ads/FBAnalytics.h"

#include "platform/analytics/Analytics.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

engine::Analytics* current = nullptr;

}  // namespace

void FBAnalytics::Use(engine::Analytics& analytics) { current = &analytics; }

void FBAnalytics::Release(const engine::Analytics& analytics) {
    // Releasing a service that a later Use has already replaced leaves the newer one in place.
    if (current == &analytics) current = nullptr;
}

void FBAnalytics::LogEvent(const std::string& name) {
    if (current == nullptr) {
        engine::Log::Debug("analytics event \"", name, "\" dropped: analytics not started");
        return;
    }
    current->LogEvent(name);
}

void FBAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (current == nullptr) {
        engine::Log::Debug("analytics event \"", name, "\" dropped: analytics not started");
        return;
    }
    current->LogEvent(name, parameter, value);
}

void FBAnalytics::LogVideoAd(const std::string& reason) { LogEvent("video_" + reason); }

void FBAnalytics::LogCompleteGame() { LogEvent("complete_game"); }

void FBAnalytics::LogGameOver() { LogEvent("game_over"); }

void FBAnalytics::LogClaimDailyLogin(int index) { LogEvent("claim_daily_login", "index", index); }

}  // namespace game
