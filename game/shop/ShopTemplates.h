// The shop panels as object-pool templates, built in the house style for the 1280 x 720
// screen: "Panels/PanelShop" (the item shop, in-level by default), "Panels/PanelShopMenu" (the
// main menu's shop with item, weapon and skin tabs), "Panels/PanelCharacterShop" (the main
// menu's character shop) with its skin button "Panels/ButtonCharacter". Each panel's root
// stretches over its parent and has no canvas of its own: it is shown inside the scene's
// canvas (the HUD's, the menu's), the way the HUD manager places its template panels.
#pragma once

#include <optional>

#include "game/player/HeroRig.h"
#include "game/shop/ShopTuning.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class CharacterSkinManager;
class GUIManager;

class ShopTemplates final {
public:
    ShopTemplates() = delete;

    static constexpr const char* kPanelShop = "Panels/PanelShop";
    static constexpr const char* kPanelShopMenu = "Panels/PanelShopMenu";
    static constexpr const char* kPanelCharacterShop = "Panels/PanelCharacterShop";
    static constexpr const char* kButtonCharacter = "Panels/ButtonCharacter";

    // Registers the four templates. The skin catalogue (the game's own when none is given)
    // must outlive the engine's use of them; without a rig the preview's parts stand at
    // its centre, which headless runs do not mind.
    static void Register(engine::Engine& engine, std::optional<HeroRig> rig = std::nullopt,
                         CharacterSkinManager* catalogue = nullptr, ShopTuning tuning = {});

    // What the HUD manager does to the world-start panel's shop when it makes it
    // (GUIManager::setShopStart): in the level, opened from the world start.
    static void SetShopStart(engine::GameObject& shop);
    // Gives the game scene's HUD its shops: the in-level shop made at once under the HUD,
    // hidden (unless the HUD has one), and the world-start panel's shop as a template with
    // SetShopStart. The templates must be registered.
    static void ConnectHud(GUIManager& gui);

    static void BuildPanelShop(engine::GameObject& root, const ShopTuning& tuning);
    static void BuildPanelShopMenu(engine::GameObject& root, const ShopTuning& tuning, CharacterSkinManager& catalogue);
};

}  // namespace game
