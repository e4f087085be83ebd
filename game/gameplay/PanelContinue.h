// The continue panel of the game scene: after a death or a time-out, while the attempt has
// revives left, it sells the next revive for rewarded videos (the revive configuration says
// how many), free for the wearer of skin 6 at the first offer. A revive may be followed by
// the boost panel ("BoostAfterRevive"); declining costs a life. Built by the template
// "Panels/PanelContinue"; shown and hidden by switching its object.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PanelContinue final : public engine::Component {
public:
    // The skin whose wearer gets the first revive of every attempt without a video.
    static constexpr int kFreeReviveSkin = 6;
    static constexpr const char* kVideoReason = "revive";

    engine::Text* textNumber = nullptr;    // revives left / revives in all
    engine::Text* textWatchAds = nullptr;  // caption of the watch button
    engine::Button* buttonNo = nullptr;
    engine::Button* buttonWatchAds = nullptr;
    int numberVideo = 0;  // videos watched for the pending revive since the panel opened

    // No: a life less, then the level again or the game-over panel.
    void ClosePanel();
    void OnClickWatchAds();
    // A rewarded video was watched to its end.
    void OnVideoCompleted();
    // Enough videos: the revive, then maybe the boost panel.
    void OnRevive();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The revive the panel offers: videos it costs, from the gameplay controller's count.
    int numberRevive() const;
    int VideosLeft() const;
    void Hide();
    bool IsOpen() const;
};

}  // namespace game
