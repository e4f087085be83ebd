/*
 * Carries the hero through the end of a level and records the result. Trigger contacts drive three
 * steps in a fixed order: the pole halts the hero and turns on isAutoMove, the end pole sends it
 * off with a hop, and the finish point stops its movement and picks the level that follows. The
 * first flag lives on the CharacterController, the other two here. From the last step the run
 * either saves progress and offers the bonus panel, ends at the end-of-world panel when the next
 * level has no file, or logs an error when no level follows.
 */
#include "game/player/CharacterAutoMove.h"

#include <optional>
#include <vector>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/SoundController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/FinishPointController.h"
#include "game/level/FinishTemplate.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace game {

void CharacterAutoMove::Awake() {
    // A controller assigned beforehand is kept. If none is found the pointer stays null, and Touch
    // ignores contacts.
    if (characterController == nullptr) characterController = gameObject().GetComponentInParent<CharacterController>();
}

// The contact repeats while the hero overlaps a piece; the flags make each step run once.
void CharacterAutoMove::OnTriggerEnter2D(engine::Collider2D& other) { Touch(other); }
void CharacterAutoMove::OnTriggerStay2D(engine::Collider2D& other) { Touch(other); }

// The steps below use the controller and its body unchecked, so this is the place that guards
// both. Since staying contacts come here too, a piece touched too early still counts if the hero
// overlaps it when the earlier step is done.
void CharacterAutoMove::Touch(engine::Collider2D& other) {
    if (characterController == nullptr || characterController->baseObjectController == nullptr) return;
    const engine::GameObject& object = other.gameObject();
    if (object.CompareTag(FinishTemplate::kPoleTag) && !characterController->isAutoMove) TouchPole(other);
    if (object.CompareTag(FinishTemplate::kEndPoleTag) && characterController->isAutoMove && !isTouchEnd) {
        TouchEndPole(other);
    }
    if (object.CompareTag(FinishTemplate::kFinishPointTag) && isTouchEnd && !isTouchFinish) TouchFinishPoint();
}

void CharacterAutoMove::TouchPole(engine::Collider2D& pole) {
    engine::Log::Debug("Pole");
    CharacterController& hero = *characterController;
    hero.isAutoMove = true;
    hero.isMoveTakeDamage = false;
    hero.Pole();
    BaseObjectController& body = *hero.baseObjectController;
    body.gravityScale = kPoleGravityScale;
    // Clears the speed the hero arrived with, so that it does not carry on past the pole.
    body.SetVelocity(0.0f, 0.0f, true);
    if (auto* finish = pole.gameObject().GetComponentInParent<FinishPointController>()) finish->Active();
}

void CharacterAutoMove::TouchEndPole(engine::Collider2D& endPole) {
    engine::Log::Debug("EndPole");
    CharacterController& hero = *characterController;
    hero.isMoveTakeDamage = false;
    hero.EndPole();
    BaseObjectController& body = *hero.baseObjectController;
    // Undoes the pole's gravity before the hop, which would otherwise follow a different arc.
    body.gravityScale = 1.0f;
    body.SetVelocity(kHopX, kHopY, true);
    isTouchEnd = true;
    if (auto* finish = endPole.gameObject().GetComponentInParent<FinishPointController>()) finish->HideBlock();
    SoundController::Play(&SoundController::soundFinishWorld);
}

void CharacterAutoMove::TouchFinishPoint() {
    engine::Log::Debug("Finish");
    // Set before the level is worked out, so a repeated contact cannot count the win twice, and a
    // finish that leads nowhere is not tried again.
    isTouchFinish = true;
    characterController->baseObjectController->SetMoveDirection(0);
    GoToNextLevel();
}

// The order matters: the next level must be known and its file present before progress is written,
// so the save never names a level this build cannot load.
void CharacterAutoMove::GoToNextLevel() {
    const std::string mapName = CurrentMapName();
    // In a bonus sub-area the finish counts for the main level it is entered from, which its
    // exit pipes name; the last one met wins.
    const bool inBonusArea = !TextRules::Contains(LevelProgress::WorldIdOf(mapName), "_");
    std::vector<std::string> exitPipeLevels;
    if (inBonusArea) {
        for (const PipeController* pipe : PipeController::FindAll(engine().scenes().activeScene())) {
            // Pipes with isComeIn set are passed over; only the others name the level the area
            // leads back to.
            if (!pipe->isComeIn) exitPipeLevels.push_back(pipe->level);
        }
    }
    const std::optional<std::string> next = LevelProgress::NextAfterFinish(mapName, exitPipeLevels);
    if (!next) {
        engine::Log::Error("finish on map ", TextRules::Shown(mapName),
                           ": no main level follows it (a bonus sub-area needs an exit pipe back to a main level); "
                           "nothing is saved");
        return;
    }
    if (inBonusArea) {
        Context::isOutPipe = false;
        Context::pipeString = mapName;
    }
    if (!LevelFiles::Exists(*next)) {
        EndOfContent(mapName, exitPipeLevels);
        return;
    }
    GameData::world = *next;
    GameData::lastWorld = *next;
    const std::string unlocked = DataManager::ListWorldUnlock();
    const std::string withNext = LevelProgress::WithUnlocked(unlocked, *next);
    // The preference is written only when the list really changed, so finishing a level again
    // leaves it alone if the next one adds nothing.
    if (withNext != unlocked) DataManager::SetListWorldUnlock(withNext);
    // Comes after both world fields are set, so the save holds the new level.
    GameData::SaveData();
    Context::isOutPipe = false;
    Context::pipeString = *next;
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    if (DataManager::TypeShowInter() == 1) LevelExitHooks::OfferPrimaryInterstitial();
    LevelExitHooks::ShowPanelBonus();
    // Only the very first finish marks it; whatever it holds later is left alone.
    if (!DataManager::Store().HasKey(std::string(PreferenceKeys::hasPlayGame.key))) {
        // The test is for the key's presence, not its value, so a stored false is kept as well.
        DataManager::SetFlag(PreferenceKeys::hasPlayGame, true);
    }
}

// The level that follows has no file in this build: the run stays on the main level this
// finish counts for (nothing new is saved or unlocked), and the end-of-world panel says that
// more is coming and leads to the world map.
void CharacterAutoMove::EndOfContent(const std::string& mapName, const std::vector<std::string>& exitPipeLevels) {
    std::string finished = LevelProgress::WorldIdOf(mapName);
    if (!TextRules::Contains(finished, "_")) {
        // Each pass overwrites the last: with exit pipes to level A and then level B, the finish
        // counts for B. On a main level the test above skips this.
        for (const std::string& level : exitPipeLevels) finished = LevelProgress::WorldIdOf(level);
    }
    engine::Log::Error("finish on map ", TextRules::Shown(mapName), ": no level file follows ", finished,
                       "; the content ends here");
    // Both fields go back to the finished main level, without SaveData or a change to the unlocked
    // list or win count.
    GameData::world = finished;
    GameData::lastWorld = finished;
    Context::isOutPipe = false;
    Context::pipeString = finished;
    LevelExitHooks::ShowPanelEndWorld();
}

// Gives an empty name when there is no gameplay controller or it has no map loader.
std::string CharacterAutoMove::CurrentMapName() const {
    const GamePlayController* gameplay = GamePlayController::instance;
    if (gameplay != nullptr && gameplay->mapLoader != nullptr) return gameplay->mapLoader->mapName;
    return {};
}

}  // namespace game
