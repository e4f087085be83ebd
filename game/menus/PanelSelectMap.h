// The world map of the game scene: one tab per world and, for the shown world, a button per
// level and per bonus sub-area. Unlocked levels come from the saved "ListWorldUnlock"; the
// player picks one, and closing the map makes it the level the next attempt starts from
// (not saved here). Made from its template by the HUD on first use and kept for the scene;
// the unlock list is read once per panel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/menus/BonusMapConfig.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

class CharacterSkinManager;
class PanelWorldController;

class PanelSelectMap final : public engine::Component {
public:
    static constexpr const char* path = "Panels/PanelSelectMap";

    // Connected by the game scene to the world-start panel's RefreshData, whose title shows
    // the level about to start.
    static inline std::function<void()> refreshPanelStartWorld;

    engine::Button* buttonClose = nullptr;
    std::vector<PanelWorldController*> panelWorld;       // button i: level i + 1
    std::vector<PanelWorldController*> panelBonusWorld;  // button j: sub-area j + 1
    BonusMapConfig bonusMapConfig;
    CharacterSkinManager* characterSkinManager = nullptr;
    std::vector<engine::Toggle*> toggleMap;  // toggle i: world i + 1, one exclusive group
    std::string listWorld;                   // the unlock list as read; empty until first needed
    PanelWorldController* currentWorld = nullptr;
    std::string currentMap;

    // The world number of a level id: the part before "_", or the first digit of a bonus
    // sub-area id; 1 (logged) for anything else.
    static int WorldNumber(const std::string& id);

    void RefreshData() { GetListWorld(); }
    void OnValueChanged(bool isOn);
    void SelectWorld(int world);
    void GetListWorld();
    void SelectMap(PanelWorldController* button, const std::string& id);
    void OnClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
