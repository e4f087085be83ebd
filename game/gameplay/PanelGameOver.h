// The game-over panel: the last life is lost. It sells one more life for coins (the same
// level again) or sends the player to the main menu with the run reset, coins kept. Built
// by the template "Panels/PanelGameOver"; both buttons leave the scene.
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PanelGameOver final : public engine::Component {
public:
    static constexpr int kLifePrice = 300;  // coins, unless the layout sets another price

    engine::Button* buttonReturn = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::GameObject* textNotEnoughCoin = nullptr;  // hidden until a purchase fails
    int numberCoinContinue = kLifePrice;

    // Buys a life: the level again with one life; too few coins only shows the notice.
    void OnClickContinue();
    // A new run (coins kept) from the main menu.
    void OnClickReturn();

protected:
    void Start() override;

private:
    // Both buttons change the scene; a second press while it changes does nothing.
    bool isLeaving_ = false;
};

}  // namespace game
