// The desktop's stand-in for the store's review sheet: a ticket is always given, and
// "launching" hands the store page link to the system (through the engine's link opener).
// A link that cannot be opened is logged and reported as the store not being found.
#pragma once

#include <string>

#include "platform/review/ReviewService.h"

namespace engine {

class Engine;

class DesktopReviewService final : public ReviewService {
public:
    // `storeLink` is the page a rating leads to; the engine must outlive the service.
    DesktopReviewService(Engine& engine, std::string storeLink) : engine_(engine), storeLink_(std::move(storeLink)) {}

    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(const ReviewTicket& ticket, LaunchDone done) override;

private:
    Engine& engine_;
    std::string storeLink_;
    int ticketsGiven_ = 0;
};

}  // namespace engine
