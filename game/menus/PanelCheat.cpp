#include "game/menus/PanelCheat.h"

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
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
    if (!WorldId::IsMainLevel(worldString)) {
        engine::Log::Warning("PanelCheat: saved \"Cheat_World\" ", TextRules::Shown(worldString),
                             " is not a main level; starting from ", WorldId::kFirst);
        worldString = std::string(WorldId::kFirst);
    }
    world = worldString[0] - '0';
    level = worldString[2] - '0';
    Refresh();
}

void PanelCheat::Refresh() {
    if (textWorld != nullptr) textWorld->text = "World " + std::to_string(world) + "_" + std::to_string(level);
    if (buttonIncreaseWord != nullptr)
        buttonIncreaseWord->interactable = !(world == kWorlds && level == kLevelsPerWorld);
    if (buttonDecreaseWorld != nullptr) buttonDecreaseWorld->interactable = !(world == 1 && level == 1);
}

void PanelCheat::OnClickIncreaseWorld() {
    if (level < kLevelsPerWorld) {
        ++level;
    } else if (world <= kWorlds - 1) {
        ++world;
        level = 1;
    }
    Refresh();
}

void PanelCheat::OnClickDecreaseWorld() {
    if (level > 1) {
        --level;
    } else if (world > 1) {
        --world;
        level = kLevelsPerWorld;
    }
    Refresh();
}

void PanelCheat::OnClickAddCoin() {
    GameData::coin = kCheatCoins;
    GameData::SaveCoin();
}

void PanelCheat::OnClickSave() {
    gameObject().SetActive(false);
    GameData::world = std::to_string(world) + "_" + std::to_string(level);
    DataManager::SetString(PreferenceKeys::Cheat_World, GameData::world);
    worldString = GameData::world;
    GameData::SaveData();
}

}  // namespace game
