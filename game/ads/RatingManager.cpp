/*
 * Runs one store review at a time as a coroutine and passes star ratings on to RatingPanel.
 * ShowRateNative stores the callbacks and starts IEShowReview, which requests a ticket, waits for
 * it, launches the sheet, waits again and ends in Report. The service's callbacks write into a
 * shared ReviewStep that the coroutine polls, so a late answer never touches the coroutine itself.
 */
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

void LogReviewError(const char* step, engine::ReviewErrorCode error) {
    engine::Log::Debug("review ", step, " failed: ", engine::ReviewErrorName(error));
}

}  // namespace

RatingManager* RatingManager::instance = nullptr;

RatingManager& RatingManager::Create(engine::Engine& engine, engine::ReviewService* reviewService) {
    if (instance != nullptr) return *instance;
    engine::GameObject& object = engine.CreateObject("RatingManager");
    // The object stays inactive while the component is added, so Awake waits until the service is
    // set. SetActive(true) then runs Awake, which fills instance; the final return depends on
    // that.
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
    // A rejected duplicate is destroyed too, and without this check it would clear the pointer to
    // the manager that stays.
    if (instance == this) instance = nullptr;
}

void RatingManager::ShowRateIngame(std::function<void()> OnRatingClose, std::function<void(int)> OnRatingCompleted) {
    RatingPanel::instance(engine()).Init(std::move(OnRatingClose), std::move(OnRatingCompleted));
}

void RatingManager::ShowRateNative(std::function<void()> callbackStart, std::function<void(bool)> completed) {
    callbackStartRating = std::move(callbackStart);
    callbackCompleted = std::move(completed);
    if (callbackStartRating) callbackStartRating();
    // The old sequence must stop before the new one starts, since both would read the same
    // ticketStep_ and launchStep_ members.
    if (review_) StopSequence(review_);
    review_ = StartSequence(IEShowReview());
}

void RatingManager::Report(bool launched) {
    // The sequence ends right after this; a new request made by the callback must not stop it.
    review_ = {};
    // The member is emptied before the call, so one request reports once, and a request made
    // inside the callback can store its own there.
    if (std::function<void(bool)> completed = std::exchange(callbackCompleted, {})) completed(launched);
}

struct RatingManager::ReviewStep {
    bool answered = false;
    engine::ReviewErrorCode error = engine::ReviewErrorCode::NoError;
    engine::ReviewTicket ticket;
};

// The service calls stay out of the review sequence, which holds no shared pointer itself:
// GCC 12 destroyed a shared step of the sequence's frame once too often, so a store that
// answered after the flow had ended wrote into freed memory.
void RatingManager::RequestTicket() {
    // Each request gets a new step: an answer to an earlier request lands in the old step, which
    // its lambda still holds, and cannot pass for this one's.
    ticketStep_ = std::make_shared<ReviewStep>();
    try {
        reviewManager->RequestReviewFlow(
            [step = ticketStep_](engine::ReviewErrorCode error, const engine::ReviewTicket& ticket) {
                if (step->answered) return;
                *step = {true, error, ticket};
            });
    } catch (const std::exception& failure) {
        // A throw is recorded as an answer, so the wait in IEShowReview ends and takes its usual
        // error path, and a callback arriving later is ignored.
        engine::Log::Error("review: the ticket request threw: ", failure.what());
        *ticketStep_ = {true, engine::ReviewErrorCode::InternalError, {}};
    }
}

// Needs a ticket in playReviewInfo, which is dereferenced unchecked; IEShowReview stores it just
// before the call.
void RatingManager::LaunchSheet() {
    launchStep_ = std::make_shared<ReviewStep>();
    try {
        reviewManager->LaunchReviewFlow(*playReviewInfo, [step = launchStep_](engine::ReviewErrorCode error) {
            if (step->answered) return;
            step->answered = true;
            step->error = error;
        });
    } catch (const std::exception& failure) {
        engine::Log::Error("review: launching the review sheet threw: ", failure.what());
        launchStep_->answered = true;
        launchStep_->error = engine::ReviewErrorCode::InternalError;
    }
}

engine::Sequence RatingManager::IEShowReview() {
    if (reviewManager == nullptr) {
        engine::Log::Debug("review: no in-app review service in this build");
        Report(false);
        co_return;
    }
    RequestTicket();
    // Fixed before the wait: with 50 s on the real-time clock and the default 10 s limit, the flow
    // gives up at the first check at or after 60 s.
    const double deadline = engine().time().realtimeSinceStartup() + static_cast<double>(tuning.ticketTimeout);
    co_await engine::WaitUntil([this, deadline] {
        return ticketStep_->answered || engine().time().realtimeSinceStartup() >= deadline;
    });
    // An answer seen at the same check as the deadline still counts, because only an unanswered
    // step becomes a timeout.
    if (!ticketStep_->answered) ticketStep_->error = engine::ReviewErrorCode::RequestTimedOut;
    if (ticketStep_->error != engine::ReviewErrorCode::NoError) {
        LogReviewError("ticket request", ticketStep_->error);
        Report(false);
        co_return;
    }

    playReviewInfo = ticketStep_->ticket;
    LaunchSheet();
    co_await engine::WaitUntil([this] { return launchStep_->answered; });
    playReviewInfo.reset();
    if (launchStep_->error != engine::ReviewErrorCode::NoError) {
        LogReviewError("launch", launchStep_->error);
        Report(false);
        co_return;
    }
    co_await engine::WaitForSecondsRealtime(tuning.delayAfterReview);
    Report(true);
}

}  // namespace game
