// The video gift: a small prize wheel shown in a level after a rewarded video for the gift
// box. An arrow runs along the row of prize frames, two full rounds and then on to a prize
// drawn by weight, with a coin sound at every stop; the prize is granted at once and a close
// button appears. The game stays frozen while it is open; closing lets it run again. Built
// by the template "Panels/PanelVideoGift", opened by GUIManager::ShowPanelVideoGift.
#pragma once

#include <string>
#include <vector>

#include "game/gameplay/ItemVideoConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Random;
}  // namespace engine

namespace game {

class PanelVideoGift final : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.15f;  // real seconds the arrow rests on a frame
    static constexpr float kCloseDelay = 0.5f;    // real seconds from the prize to the close button
    static constexpr int kRounds = 2;             // full rounds before the arrow heads for the prize

    engine::GameObject* arrow = nullptr;
    std::vector<engine::Image*> imageFrameCoin;  // one frame per prize, left to right
    engine::Button* buttonClose = nullptr;       // hidden in the layout until the prize is granted
    std::string spriteActive;                    // the won frame's look
    std::vector<ItemVideoConfig> items;
    std::vector<int> listItem;  // the weighted draw list
    int indexItem = -1;         // the arrow's last stop: kRounds x prizes + the drawn prize
    engine::Vector3 pos;        // the arrow's position; only x changes

    // Every prize index once per point of weight, in the order of `items`.
    static std::vector<int> WeightedList(const std::vector<ItemVideoConfig>& prizes);
    // Fisher-Yates from the back.
    static void Shuffle(std::vector<int>& list, engine::Random& random);
    void Shuffle(std::vector<int>& list);
    // The weighted draw: fills `list` with the shuffled weighted list and returns the prize
    // picked from it, or -1 when no prize has a positive weight.
    static int DrawPrize(const std::vector<ItemVideoConfig>& prizes, std::vector<int>& list, engine::Random& random);

    // Grants the drawn prize.
    void ActiveItem();
    void OnClickClose();

protected:
    void Start() override;

private:
    // Fills listItem and indexItem; false (logged) when no prize can be drawn.
    bool Draw();
    engine::Sequence IERun();
    void MoveArrowTo(int frame);
};

}  // namespace game
