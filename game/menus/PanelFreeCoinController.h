// The free-coin roulette after a level clear: the game stops behind it, an arrow hops along
// a row of coin frames (a coin sound per hop) and stops on the prize, which is granted; a
// video then triples the prize, so that the player gets seven times the frame's amount in
// all. Closing leads on to the world-complete panel (GamePlayController::CompleteWorld).
// Opened by GamePlayController::ShowPanelBonus; built by the template "Panels/PanelFreeCoin".
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelFreeCoinController final : public engine::Component {
public:
    static constexpr const char* kVideoReason = "double_coin";
    static constexpr float kHopSeconds = 0.15f;  // real seconds per hop
    static constexpr float kDoubleDelay = 0.5f;  // real seconds from the result to the video offer
    static constexpr float kCloseDelay = 1.0f;   // and from the offer to the close button and the grant
    static constexpr int kVideoMultiplier = 3;   // the frame shows this many times its amount after the video

    engine::GameObject* arrow = nullptr;
    std::vector<engine::Image*> imageFrameCoin;  // left to right
    std::vector<engine::Text*> textCoinBonus;    // the amount label of each frame
    std::vector<int> amountCoin;                 // the amount of each frame
    engine::Button* buttonDouble = nullptr;
    engine::Button* buttonClose = nullptr;             // before the video
    engine::Button* buttonCloseAfterDouble = nullptr;  // after it
    std::string spriteActive;                          // the winning frame's look
    engine::Vector2 rangeRandom{12, 18};               // hops: from x up to but not including y
    int coinBonus = 0;                                 // the prize
    int temp = 0;                                      // hops drawn
    engine::Vector3 pos;                               // the arrow's start; only x changes

    // The frame the arrow stops on after `hops` hops over `frames` frames.
    static int WinningFrame(int hops, int frames);

    void OnClickDouble();
    // The video was watched to its end.
    void OnDoubleCoin();
    void OnClickClose();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Sequence IERoulette();
    void MoveArrowTo(int frame);
    // The prize as it stands goes into the run, once.
    void GrantPrize();

    int winningFrame_ = -1;
    bool isGranted_ = false;  // the frame's amount is in the run
    bool isDoubled_ = false;  // the video's extra is in the run
};

}  // namespace game
