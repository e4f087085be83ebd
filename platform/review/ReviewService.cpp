/*
 * Maps each review error code to its name as fixed text, so the returned view stays valid.
 */
#include "platform/review/ReviewService.h"

namespace engine {

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::RequestTimedOut:
            return "RequestTimedOut";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unknown";
}

}  // namespace engine
