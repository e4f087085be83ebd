// The boost panel: before a level starts, and after a revive, it offers a mushroom, a fire
// power-up and a shield for the coming life (FrameBoostItem each). Its start button starts
// the level or lets the revived hero go on with the power state chosen. The HUD shows it
// (GUIManager::ShowPanelBoost) after telling it which of the two it follows.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Button;
}

namespace game {

class FrameBoostItem;
class GUIManager;

class PanelBoostItem : public engine::Component {
public:
    static constexpr const char* path = "Panels/PanelBoostItem";

    bool isBoostRevive = false;                   // opened after a revive rather than before a level start
    std::vector<FrameBoostItem*> frameBoostItem;  // [0] mushroom, [1] fire, [2] shield
    engine::Button* buttonStart = nullptr;

    // Lets `gui` tell the boost panel it holds whether it follows a revive.
    static void Connect(GUIManager& gui);

    // Frame `i`, or null (logged) when the layout has fewer.
    FrameBoostItem* Frame(std::size_t i) const;
    virtual void OnClickStart();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
