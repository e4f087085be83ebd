#include "game/ads/RatingManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "game/ads/RatingPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {
namespace {

// What one step of the review service answered, filled in when (and if) it answers.
struct ReviewStep {
    bool answered = false;
    engine::ReviewErrorCode error = engine::ReviewErrorCode::NoError;
    engine::ReviewTicket ticket;
};

void LogReviewError(const char* step, engine::ReviewErrorCode error) {
    engine::Log::Debug("review ", step, " failed: ", engine::ReviewErrorName(error));
}

}  // namespace

RatingManager* RatingManager::instance = nullptr;

RatingManager& RatingManager::Create(engine::Engine& engine, engine::ReviewService* reviewService) {
    if (instance != nullptr) return *instance;
    engine::GameObject& object = engine.CreateObject("RatingManager");
    object.SetActive(false);
    object.AddComponent<RatingManager>().reviewManager = reviewService;
    engine.scenes().DontDestroyOnLoad(object);
    object.SetActive(true);
    return *instance;
}

void RatingManager::Awake() {
    if (instance != nullptr && instance != this) {
        engine::Log::Error("a second RatingManager was made; it is removed");
        gameObject().Destroy();
        return;
    }
    instance = this;
}

void RatingManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RatingManager::ShowRateIngame(std::function<void()> OnRatingClose, std::function<void(int)> OnRatingCompleted) {
    RatingPanel::instance(engine()).Init(std::move(OnRatingClose), std::move(OnRatingCompleted));
}

void RatingManager::ShowRateNative(std::function<void()> callbackStart, std::function<void(bool)> completed) {
    callbackStartRating = std::move(callbackStart);
    callbackCompleted = std::move(completed);
    if (callbackStartRating) callbackStartRating();
    if (review_) StopSequence(review_);
    review_ = StartSequence(IEShowReview());
}

void RatingManager::Report(bool launched) {
    // The sequence ends right after this; a new request made by the callback must not stop it.
    review_ = {};
    if (std::function<void(bool)> completed = std::exchange(callbackCompleted, {})) completed(launched);
}

engine::Sequence RatingManager::IEShowReview() {
    if (reviewManager == nullptr) {
        engine::Log::Debug("review: no in-app review service in this build");
        Report(false);
        co_return;
    }
    // Shared with the service's callbacks, which may come after this sequence has ended.
    auto ticketStep = std::make_shared<ReviewStep>();
    try {
        reviewManager->RequestReviewFlow(
            [ticketStep](engine::ReviewErrorCode error, const engine::ReviewTicket& ticket) {
                if (ticketStep->answered) return;
                *ticketStep = {true, error, ticket};
            });
    } catch (const std::exception& failure) {
        engine::Log::Error("review: the ticket request threw: ", failure.what());
        *ticketStep = {true, engine::ReviewErrorCode::InternalError, {}};
    }
    const double deadline = engine().time().realtimeSinceStartup() + static_cast<double>(tuning.ticketTimeout);
    co_await engine::WaitUntil([this, ticketStep, deadline] {
        return ticketStep->answered || engine().time().realtimeSinceStartup() >= deadline;
    });
    if (!ticketStep->answered) ticketStep->error = engine::ReviewErrorCode::RequestTimedOut;
    if (ticketStep->error != engine::ReviewErrorCode::NoError) {
        LogReviewError("ticket request", ticketStep->error);
        Report(false);
        co_return;
    }

    playReviewInfo = ticketStep->ticket;
    auto launchStep = std::make_shared<ReviewStep>();
    try {
        reviewManager->LaunchReviewFlow(*playReviewInfo, [launchStep](engine::ReviewErrorCode error) {
            if (launchStep->answered) return;
            launchStep->answered = true;
            launchStep->error = error;
        });
    } catch (const std::exception& failure) {
        engine::Log::Error("review: launching the review sheet threw: ", failure.what());
        launchStep->answered = true;
        launchStep->error = engine::ReviewErrorCode::InternalError;
    }
    co_await engine::WaitUntil([launchStep] { return launchStep->answered; });
    playReviewInfo.reset();
    if (launchStep->error != engine::ReviewErrorCode::NoError) {
        LogReviewError("launch", launchStep->error);
        Report(false);
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(tuning.delayAfterReview);
    Report(true);
}

}  // namespace game
