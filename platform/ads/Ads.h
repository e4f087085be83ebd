// The ad network as an engine service, found with Ads::Of(engine). Without a network
// nothing ever loads: the game then simply has no ads.
#pragma once

#include <memory>

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Services.h"

namespace engine {

class Engine;

class Ads final : public Service {
public:
    static Ads& Of(Engine& engine);

    void SetNetwork(std::shared_ptr<AdNetwork> network) { network_ = std::move(network); }
    AdNetwork* network() const { return network_.get(); }

    void BeginFrame() override {
        if (network_) network_->DispatchEvents();
    }

private:
    std::shared_ptr<AdNetwork> network_;
};

}  // namespace engine
