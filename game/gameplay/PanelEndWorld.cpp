/*
 * Types the end-of-world message and then moves the run on. Start works out which world ended and
 * picks one of three outcomes: game finished, no further level file, or next world. Update reveals
 * the message letter by letter and finally shows the OK button. OnClickOK follows the outcome
 * chosen in Start, so the flags, the world number and the map name set there must stay unchanged
 * until then.
 */
#include "game/gameplay/PanelEndWorld.h"

#include "game/ads/FBAnalytics.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelTexts.h"
#include "game/gameplay/SoundController.h"
#include "game/data/WorldId.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapLoader.h"
#include "game/menus/LoadingSceneManager.h"
#include "game/menus/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextBlock.h"

namespace game {

void PanelEndWorld::Start() {
    if (buttonOk != nullptr) buttonOk->AddListener([this] { OnClickOK(); });
    world = WorldThatEnded();
    isEndGame = world == kLastWorld;
    // After world 3 this looks for the level file "4_1". The last world is ruled out first, so its
    // ending is never taken for missing content.
    isEndOfContent = !isEndGame && !LevelFiles::Exists(std::to_string(world + 1) + "_1");
    message = isEndGame ? messgaeEndGame : isEndOfContent ? messageMoreWorlds : messageEndWorld;
    isFinish = false;
    if (textMessage != nullptr) textMessage->text.clear();
    timeOut = speedText;
}

// Also stores mapName, which GoToWorldMap reads later. A map name without a world number falls
// back to the run's level, and then to world 1.
int PanelEndWorld::WorldThatEnded() {
    const GamePlayController* gameplay = GamePlayController::instance;
    mapName = gameplay != nullptr && gameplay->mapLoader != nullptr ? gameplay->mapLoader->GetMapName() : "";
    if (const auto number = PanelTexts::WorldOfMap(mapName)) return *number;
    // Castle keys stand only in main levels; without one, the run's own level says where we are.
    const auto fromRun = PanelTexts::WorldOfMap(GameData::world);
    engine::Log::Error("PanelEndWorld: the map name \"", mapName, "\" has no world number; using world ",
                       fromRun.value_or(1), " of the run's level ", GameData::world);
    return fromRun.value_or(1);
}

// One letter each speedText seconds of game time.
void PanelEndWorld::Update() {
    if (isFinish) return;
    // The frame that uses up the wait returns as well, so a letter appears on the following frame
    // at the earliest, and no frame shows more than one. With time scaled to zero the typing
    // stops.
    if (timeOut > 0.0f) {
        timeOut -= engine().time().deltaTime();
        return;
    }
    if (static_cast<std::size_t>(index) < message.size()) {
        timeOut = speedText;
        index += 1;
        if (textMessage != nullptr) textMessage->text = message.substr(0, static_cast<std::size_t>(index));
        SoundController::Play(&SoundController::soundType);
        return;
    }
    // Reached one more wait after the last letter, since that letter set the timer again.
    isFinish = true;
    if (buttonOk != nullptr) buttonOk->gameObject().SetActive(true);
}

void PanelEndWorld::OnClickOK() {
    if (!isFinish || isConfirmed_) return;
    isConfirmed_ = true;
    if (isEndGame) {
        if (DataManager::TypeShowInter() == 0) PanelServices::OfferInterstitial();
        LoadingSceneManager::LoadScene(engine(), SceneNames::MainMenu);
        FBAnalytics::LogCompleteGame();
        return;
    }
    if (isEndOfContent) {
        GoToWorldMap();
        return;
    }
    // World 3 becomes "4_1". It is saved before the bonus panel opens, so the progress is already
    // kept if the player quits there.
    world += 1;
    GameData::world = std::to_string(world) + "_1";
    GameData::lastWorld = GameData::world;
    GameData::SaveData();
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    gameObject().SetActive(false);
    if (DataManager::TypeShowInter() == 1) PanelServices::OfferInterstitial();
    if (GamePlayController* gameplay = PanelServices::Gameplay("PanelEndWorld")) gameplay->ShowPanelBonus();
}

}  // namespace game

namespace game {

void PanelEndWorld::GoToWorldMap() {
    const std::string ended = LevelProgress::WorldIdOf(mapName);
    // An ended level that is not a main level leaves the run's own level in place.
    if (WorldId::IsMainLevel(ended)) GameData::world = ended;
    GameData::lastWorld = GameData::world;
    GameData::SaveData();
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    gameObject().SetActive(false);
    if (DataManager::TypeShowInter() == 1) PanelServices::OfferInterstitial();
    // Set before the load, so that the flag is already up when the new game scene starts.
    PanelStartWorld::showWorldMapOnStart = true;
    LoadingSceneManager::LoadScene(engine(), SceneNames::MainGame);
}

}  // namespace game
