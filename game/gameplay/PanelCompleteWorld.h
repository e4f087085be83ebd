// The world-complete panel that closes a finished level: the coins picked up since the app
// started, an offer to double them for a rewarded video (half as much again for the wearer
// of skin 5), and on continue perhaps the rate prompt, then the next level. Opened by
// GamePlayController::CompleteWorld; built by the template "Panels/PanelCompleteWorld".
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelCompleteWorld final : public engine::Component {
public:
    // The skin whose wearer gets half the collected coins on top.
    static constexpr int kBonusSkin = 5;
    static constexpr const char* kVideoReason = "double_coin_collect";

    engine::Text* textCoin = nullptr;
    engine::Button* buttonDoubleCoin = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::GameObject* panelBonus = nullptr;  // the skin bonus line, shown to skin 5 only
    engine::Text* textBonus = nullptr;

    void OnClickDouble();
    void OnCompleteVideo();
    void OnVideoFailed();
    void OnClickContinue();
    // The next level, after an interstitial offer when "TypeShowInter" is 0.
    void ClosePanel();
    void OnCancelRate();
    void OnConfirmRate();
    // The star panel's result.
    void OnRate(int currentStar);
    void OnPanelRateClose();
    void OnStartRating();
    // The native review flow's result: true when the review sheet was shown.
    void OnRateCompleted(bool result);

protected:
    void Start() override;

private:
    static int Bonus(int coins) { return coins / 2; }
    void LoadNextLevel();

    bool isDoubled_ = false;  // the double-coin offer is used once
    bool isLeaving_ = false;  // the next level is on its way; later answers change nothing
};

}  // namespace game
