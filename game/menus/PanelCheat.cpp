/*
 * Lets a tester max out the coins and choose a starting level. Awake connects the buttons, Start
 * loads the saved choice into `world` and `level`, and the arrows move that pair through StepBy,
 * which redraws the panel with Refresh. Stepping changes just this panel; the choice reaches
 * GameData and the preferences when Save is clicked.
 */
#include "game/menus/PanelCheat.h"

#include <tuple>

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/level/LevelFiles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

void PanelCheat::Awake() {
    if (buttonAddCoin != nullptr) buttonAddCoin->AddListener([this] { OnClickAddCoin(); });
    if (buttonIncreaseWord != nullptr) buttonIncreaseWord->AddListener([this] { OnClickIncreaseWorld(); });
    if (buttonDecreaseWorld != nullptr) buttonDecreaseWorld->AddListener([this] { OnClickDecreaseWorld(); });
    if (buttonSave != nullptr) buttonSave->AddListener([this] { OnClickSave(); });
}

void PanelCheat::Start() {
    worldString = DataManager::GetString(PreferenceKeys::Cheat_World);
    // Only a main level can be stepped through; anything else in the save starts at 1_1.
    if (!WorldId::IsMainLevel(worldString) || !LevelFiles::Exists(worldString)) {
        engine::Log::Warning("PanelCheat: saved \"Cheat_World\" ", TextRules::Shown(worldString),
                             " is not a main level with a level file; starting from ", WorldId::kFirst);
        worldString = std::string(WorldId::kFirst);
    }
    // Reads single digits by position, "3_2" giving world 3 and level 2, so the check above must
    // come first: a shorter or differently built name would break this.
    world = worldString[0] - '0';
    level = worldString[2] - '0';
    Refresh();
}

void PanelCheat::Refresh() {
    if (textWorld != nullptr) textWorld->text = "World " + std::to_string(world) + "_" + std::to_string(level);
    // Asks Following the same question a click would, so an arrow is greyed out exactly when its
    // step would lead nowhere.
    if (buttonIncreaseWord != nullptr) buttonIncreaseWord->interactable = Following(1).has_value();
    if (buttonDecreaseWorld != nullptr) buttonDecreaseWorld->interactable = Following(-1).has_value();
}

// The level one step forward (+1) or back (-1) from the choice, four levels a world from 1_1
// to 8_4, when this build has its file: a tester can pick only a level that can be played.
std::optional<std::pair<int, int>> PanelCheat::Following(int step) const {
    // Steps carry over between worlds: 1_4 forward is 2_1 and 2_1 back is 1_4. From 8_4 forward
    // the world becomes 9, and from 1_1 back 0, so both give none. A level without a file also
    // gives none; it is not skipped.
    int nextWorld = world;
    int nextLevel = level + step;
    if (nextLevel > kLevelsPerWorld) {
        nextWorld += 1;
        nextLevel = 1;
    } else if (nextLevel < 1) {
        nextWorld -= 1;
        nextLevel = kLevelsPerWorld;
    }
    if (nextWorld < 1 || nextWorld > kWorlds) return std::nullopt;
    if (!LevelFiles::Exists(std::to_string(nextWorld) + "_" + std::to_string(nextLevel))) return std::nullopt;
    return std::pair{nextWorld, nextLevel};
}

void PanelCheat::OnClickIncreaseWorld() { StepBy(1); }

void PanelCheat::OnClickDecreaseWorld() { StepBy(-1); }

void PanelCheat::StepBy(int step) {
    if (const auto next = Following(step)) std::tie(world, level) = *next;
    Refresh();
}

void PanelCheat::OnClickAddCoin() {
    // Sets the count to the maximum instead of adding to it, so repeated clicks change nothing
    // more.
    GameData::coin = kCheatCoins;
    GameData::SaveCoin();
}

void PanelCheat::OnClickSave() {
    gameObject().SetActive(false);
    GameData::world = std::to_string(world) + "_" + std::to_string(level);
    // The key that Start reads, so the choice is offered again on the next run.
    DataManager::SetString(PreferenceKeys::Cheat_World, GameData::world);
    worldString = GameData::world;
    GameData::SaveData();
}

}  // namespace game
