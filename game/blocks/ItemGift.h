// The video gift box: the first touch of anything sets it falling (when it has a body), and a
// tap on it during play offers a rewarded video; a video watched to the end takes the box
// away and opens the video-gift panel. A component of the gift template; never returned to
// the pool.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace game {

class BaseObjectController;

class ItemGift final : public engine::Component {
public:
    static constexpr const char* kVideoReason = "free_gift_ingame";

    using Callback = std::function<void()>;
    // Where the rewarded video and the video-gift panel come in; the game scene sets them
    // (the video request goes to Context::ShowVideoAds). Without showVideoAds a tap is logged
    // and nothing is offered; without showPanelVideoGift the box only goes away.
    static inline std::function<void(const std::string& reason, Callback onSuccess, Callback onFailure)> showVideoAds;
    static inline Callback showPanelVideoGift;

    BaseObjectController* baseObjectController = nullptr;  // may be absent: the gift then stays put
    bool isActive = false;                                 // touched: falling and moving

    // A tap on the gift (its own Update finds the taps that land on it).
    void OnTap();

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void Update() override;

private:
    void Touched();
    bool TapLandsOnGift() const;
    void OnVideoFinished();
};

}  // namespace game
