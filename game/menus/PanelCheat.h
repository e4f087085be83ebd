// The testers' panel of the main menu: sets the coins to 100000 and picks the level the next
// run starts from, one step at a time through 1_1 .. 8_4, over the levels this build has a
// file for. Only the main menu's "cheat" button
// opens it, and the menu has that button only when the game was started with --cheats.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "game/data/PreferenceKeys.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PanelCheat final : public engine::Component {
public:
    static constexpr int kWorlds = 8;
    static constexpr int kLevelsPerWorld = 4;
    // As many coins as the count holds: the 100000 a tester might expect has six digits,
    // one more than the coin count keeps.
    static constexpr int kCheatCoins = PreferenceKeys::kMaxCoins;

    engine::Button* buttonAddCoin = nullptr;
    engine::Button* buttonIncreaseWord = nullptr;   // next level
    engine::Button* buttonDecreaseWorld = nullptr;  // previous level
    engine::Text* textWorld = nullptr;
    engine::Button* buttonSave = nullptr;
    std::string worldString;
    int world = 1;
    int level = 1;

    void Refresh();
    void OnClickIncreaseWorld();
    void OnClickDecreaseWorld();
    void OnClickAddCoin();
    void OnClickSave();

protected:
    void Awake() override;
    void Start() override;

private:
    // (world, level) one step from the choice, or none at either end of the levels there are.
    std::optional<std::pair<int, int>> Following(int step) const;
    void StepBy(int step);
};

}  // namespace game
