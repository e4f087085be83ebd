/*
 * Shows one world's levels at a time and carries the player's choice back to GameData::world. A
 * tab that turns on leads to SelectWorld, which builds the level ids of that world and sets the
 * buttons from listWorld. SelectMap merely remembers a choice in currentMap, and OnClickClose puts
 * it into effect. Ids come in two forms: "3_2" is level 2 of world 3, while "32" is its bonus
 * sub-area 2.
 */
#include "game/menus/PanelSelectMap.h"

#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/LevelFiles.h"
#include "game/menus/PanelWorldController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace game {

// "12_3" gives 12, as all of the part before the underscore is read. "32" gives 3, because without
// an underscore the first character alone is the world.
int PanelSelectMap::WorldNumber(const std::string& id) {
    const std::size_t underscore = id.find('_');
    const std::string_view digits = underscore != std::string::npos ? std::string_view(id).substr(0, underscore)
                                                                    : std::string_view(id).substr(0, 1);
    const std::optional<int> world = TextRules::ParseInt32(digits);
    if (!world || *world < 1) {
        engine::Log::Warning("PanelSelectMap: level id ", TextRules::Shown(id), " names no world; showing world 1");
        return 1;
    }
    return *world;
}

void PanelSelectMap::Awake() {
    const int world = WorldNumber(GameData::world);
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
    for (PanelWorldController* button : panelWorld) button->Init(this);
    for (PanelWorldController* button : panelBonusWorld) button->Init(this);
    // The listeners must be in place before the loop below sets the toggles, since a tab turning
    // on is what makes its world appear.
    for (engine::Toggle* toggle : toggleMap) toggle->AddListener([this](bool isOn) { OnValueChanged(isOn); });
    for (std::size_t i = 0; i < toggleMap.size(); ++i) {
        const bool shown = static_cast<int>(i) + 1 == world;
        // A tab that is on already would not call back, and the world would stay unshown.
        if (shown && toggleMap[i]->isOn()) SelectWorld(world);
        toggleMap[i]->SetIsOn(shown);
    }
}

void PanelSelectMap::OnEnable() { GetListWorld(); }

void PanelSelectMap::OnValueChanged(bool isOn) {
    if (!isOn) return;
    for (std::size_t i = 0; i < toggleMap.size(); ++i) {
        if (toggleMap[i]->isOn()) SelectWorld(static_cast<int>(i) + 1);
    }
}

// currentMap gets a value here so that closing without a choice changes nothing. The level being
// played is added to the list when it is missing, but the list is saved only if that level is a
// main one; a bonus id stays in this panel's copy.
void PanelSelectMap::GetListWorld() {
    if (currentMap.empty()) currentMap = GameData::world;
    if (!listWorld.empty()) return;
    listWorld = DataManager::ListWorldUnlock();
    if (TextRules::Contains(listWorld, GameData::world)) return;
    listWorld += ":" + GameData::world;
    // Bonus sub-areas are playable only from their pipe, so only main levels are kept.
    if (TextRules::Contains(GameData::world, "_")) DataManager::SetListWorldUnlock(listWorld);
}

void PanelSelectMap::SelectWorld(int world) {
    // Makes sure the list is loaded whichever path leads here; once it is filled, the call returns
    // early.
    GetListWorld();
    for (std::size_t i = 0; i < panelWorld.size(); ++i) {
        const std::string id = std::to_string(world) + std::string("_").append(std::to_string(i + 1));
        // A level won in an older build whose file this one lacks stays locked: it cannot be built.
        panelWorld[i]->SetState(id, TextRules::Contains(listWorld, id) && LevelFiles::Exists(id));
    }
    const std::string& bonus = bonusMapConfig.Of(world);
    // Main level ids have an underscore and bonus ids do not, so its absence means a sub-area is
    // being played.
    const bool playingBonus = !TextRules::Contains(GameData::world, "_");
    for (std::size_t j = 0; j < panelBonusWorld.size(); ++j) {
        PanelWorldController& button = *panelBonusWorld[j];
        const std::string number = std::to_string(j + 1);
        button.gameObject().SetActive(TextRules::Contains(bonus, number));
        // Only the sub-area being played can be chosen; otherwise the buttons keep their state.
        if (playingBonus) {
            const std::string id = std::to_string(world) + number;
            button.SetState(id, GameData::world == id);
        }
    }
}

// The old button is unmarked before the new one is marked, so choosing the same button twice
// leaves it marked. A null button just clears the mark.
void PanelSelectMap::SelectMap(PanelWorldController* button, const std::string& id) {
    currentMap = id;
    if (currentWorld != nullptr) currentWorld->SetSelectMap(false);
    currentWorld = button;
    if (currentWorld != nullptr) currentWorld->SetSelectMap(true);
}

void PanelSelectMap::OnClickClose() {
    gameObject().SetActive(false);
    // An unchanged choice ends here and refreshes nothing. Otherwise the new id is stored first,
    // so that both refreshes below run with it in place.
    if (GameData::world == currentMap) return;
    GameData::world = currentMap;
    if (GamePlayController::instance != nullptr) GamePlayController::instance->RefreshData();
    if (refreshPanelStartWorld) refreshPanelStartWorld();
}

}  // namespace game
