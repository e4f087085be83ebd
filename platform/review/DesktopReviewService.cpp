/*
 * Answers both review steps at once, calling `done` before the method returns, so callers must be
 * ready for the callback within their own call.
 */
#include "platform/review/DesktopReviewService.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

void DesktopReviewService::RequestReviewFlow(RequestDone done) {
    ++ticketsGiven_;
    // The count is raised first, so the tokens run "desktop-1", "desktop-2" and are never empty,
    // which LaunchReviewFlow requires.
    if (done) done(ReviewErrorCode::NoError, ReviewTicket{"desktop-" + std::to_string(ticketsGiven_)});
}

void DesktopReviewService::LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) {
    if (ticket.token.empty()) {
        Log::Error("review: launched without a ticket");
        if (done) done(ReviewErrorCode::InvalidRequest);
        return;
    }
    Log::Debug("review: no review sheet on the desktop; opening ", storeLink_);
    // OpenURL has logged why the link did not open.
    const bool opened = engine_.OpenURL(storeLink_);
    if (done) done(opened ? ReviewErrorCode::NoError : ReviewErrorCode::PlayStoreNotFound);
}

}  // namespace engine
