// What the desktop test network shows for a full-screen ad: a panel over the whole game
// (also over the loading of the next scene, as it lives beside the scenes) with a title,
// the ad unit, a countdown and one button. The countdown runs on real time, so a paused
// game does not hold it up.
//   Interstitial: "Close in N" until the countdown ends, then a Close button.
//   Rewarded: a Skip button at once; at the end of the countdown the reward is earned and
//   the button becomes Close.
//   App-open ad and an advertiser's page (a tapped banner): a button that leads back at once.
// Touches on the panel never reach the game below. While the panel is up the game is covered
// as a phone's ad covers an app: its scaled time and its sound stand still and keys, pad
// buttons and the stick do not reach it (Time, Audio and Input hold), whatever is pressed.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class Button;
class Engine;
class Text;

class TestAdOverlay final : public Component {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen, AdvertiserPage };

    struct Setup {
        Kind kind = Kind::Interstitial;
        std::string adUnitId;
        double countdownSeconds = 5.0;  // real seconds; interstitial and rewarded only
        std::string font;
        int sortingOrder = 1000;
        std::function<void()> onRewardEarned;  // rewarded: the countdown ended
        std::function<void()> onClosed;        // the button was pressed
    };

    // Builds the panel beside the scenes, shown at once.
    static TestAdOverlay& Open(Engine& engine, Setup setup);

    // Presses the panel's button as the player would; nothing while it is not there yet.
    void PressButton();
    // Takes the panel away without a word to anyone (the ad was destroyed).
    void Dismiss();

    Kind kind() const { return setup_.kind; }
    bool buttonShown() const;
    std::string buttonLabel() const;
    bool rewardEarned() const { return rewardEarned_; }
    double secondsLeft() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Cover(bool covered);
    void Build();
    void Refresh();
    void OnButton();

    Setup setup_;
    double openedAt_ = 0.0;
    bool rewardEarned_ = false;
    bool closed_ = false;
    bool covering_ = false;
    Text* countdown_ = nullptr;
    Text* buttonText_ = nullptr;
    Button* button_ = nullptr;
};

}  // namespace engine
