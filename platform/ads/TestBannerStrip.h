// The desktop test network's banner: a strip across the full width of the screen at its top
// or bottom edge, naming its ad unit. Tapping it is tapping the ad.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/engine/Component.h"

namespace engine {

class Engine;

class TestBannerStrip final : public Component {
public:
    struct Setup {
        std::string adUnitId;
        BannerPosition position = BannerPosition::Bottom;
        float height = 64.0f;  // canvas pixels of the 720 high screen
        std::string font;
        int sortingOrder = 900;
        std::function<void()> onClicked;
    };

    // Builds the strip beside the scenes, hidden until SetShown(true).
    static TestBannerStrip& Open(Engine& engine, Setup setup);

    void SetShown(bool shown);
    bool shown() const;
    // Taps the strip as the player would.
    void Tap();
    void Remove();

private:
    void Build();

    Setup setup_;
};

}  // namespace engine
