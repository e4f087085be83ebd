// Starts the two rating flows and reports their outcome to the caller: the store's own
// review sheet (through the platform's review service) or the in-game star panel. One per
// process, kept across scenes.
//
//   RatingManager::Create(engine, &reviewService);
//   RatingManager::instance->ShowRateNative([] { ... }, [](bool launched) { ... });
//   RatingManager::instance->ShowRateIngame([] { ... }, [](int stars) { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/review/ReviewService.h"

namespace engine {
class Engine;
}

namespace game {

struct RatingTuning {
    // Real seconds between the review sheet's return and the report, as the store needs a
    // moment to hand the app back.
    float delayAfterReview = 1.0f;
    // Real seconds a review ticket may take before the flow gives up; a store that never
    // answers must not leave the level's end waiting for ever.
    float ticketTimeout = 10.0f;
};

class RatingManager final : public engine::Component {
public:
    // The live instance, or none before Create and after it is destroyed.
    static RatingManager* instance;

    // Makes the persistent rating object unless there is one; the service may be none (the
    // native flow then reports false) and must outlive the manager.
    static RatingManager& Create(engine::Engine& engine, engine::ReviewService* reviewService);

    engine::ReviewService* reviewManager = nullptr;
    std::optional<engine::ReviewTicket> playReviewInfo;
    std::function<void()> callbackStartRating;
    std::function<void(bool)> callbackCompleted;
    RatingTuning tuning;

    // Opens the star panel with these callbacks.
    void ShowRateIngame(std::function<void()> OnRatingClose, std::function<void(int)> OnRatingCompleted);
    // Runs callbackStart, then the store's review sheet; callbackCompleted hears true once
    // the sheet was shown without error, false on any error. A newer request replaces an
    // earlier one still running, whose result is then never reported.
    void ShowRateNative(std::function<void()> callbackStart, std::function<void(bool)> callbackCompleted);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct ReviewStep;

    engine::Sequence IEShowReview();
    void Report(bool launched);
    void RequestTicket();
    void LaunchSheet();

    // The answers of the current request, shared with the service's callbacks, which may
    // come after the flow has ended; kept here rather than in the sequence (see the .cpp).
    std::shared_ptr<ReviewStep> ticketStep_;
    std::shared_ptr<ReviewStep> launchStep_;

    engine::SequenceId review_;  // the native flow under way, if any
};

}  // namespace game
