// The store's in-app review: first a ticket is asked for, then the review sheet is launched
// with it. The service says only whether each step went without error, never whether the
// player rated. Each step answers exactly once, on the main thread, possibly frames later.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, RequestTimedOut, InternalError };

// The code's own name ("PlayStoreNotFound"), for the log.
std::string_view ReviewErrorName(ReviewErrorCode code);

// What the store handed out for one review sheet.
struct ReviewTicket {
    std::string token;
};

class ReviewService {
public:
    using RequestDone = std::function<void(ReviewErrorCode error, const ReviewTicket& ticket)>;
    using LaunchDone = std::function<void(ReviewErrorCode error)>;

    virtual ~ReviewService() = default;

    // Asks the store for a ticket; the ticket given to `done` is meaningful only without error.
    virtual void RequestReviewFlow(RequestDone done) = 0;
    // Shows the review sheet; `done` runs when it has been dismissed.
    virtual void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) = 0;
};

}  // namespace engine
