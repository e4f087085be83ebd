#include "game/level/PipeController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/data/TextRules.h"
#include "game/data/WorldId.h"
#include "game/gameplay/GamePlayController.h"
#include "game/kinematics/BaseObjectController.h"
#include "game/level/LevelExitHooks.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelFiles.h"
#include "game/level/LevelProgress.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace game {
namespace {

// Depth-first walk that adds an object's own pipes before those of its children. An inactive or
// destroyed object ends the walk there, so nothing below it is visited either.
void CollectPipes(const engine::GameObject& object, std::vector<PipeController*>& found) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return;
    for (PipeController* pipe : object.GetComponents<PipeController>()) found.push_back(pipe);
    for (const engine::Transform* child : object.transform().children()) CollectPipes(child->gameObject(), found);
}

}  // namespace

// Until this has run, isComeIn is false and ComeIn refuses the hero, so configuring has to come
// before any touch can count.
void PipeController::SetData(const LevelPipe& object) {
    height = object.size.y;
    width = object.size.x;
    name = object.lastPropertyName;
    isHorizontal = object.isHorizontal;
    isComeIn = object.route.isComeIn;
    level = object.route.level;
    if (arrow != nullptr) {
        arrow->gameObject().SetActive(isComeIn);
        arrow->SetLocalEulerAngles({0.0f, 0.0f, isHorizontal ? kHorizontalArrowAngle : 0.0f});
    }
    // The trigger box takes the size from the file, so the area that can be touched matches the
    // pipe on the map.
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetSize({width, height});
    isMoveCharacter = false;
}

void PipeController::ComeIn(CharacterController& hero) {
    if (!isComeIn || isMoveCharacter || hasTakenHero_) return;
    // The destination becomes the saved world: a route code that names no map of the game
    // would leave the player with a save that loads nothing.
    if (!WorldId::IsMapName(level)) {
        engine::Log::Error("pipe at (", transform().position().x, ", ", transform().position().y, ") of map ",
                           MapBeingLeft(), ": destination ", TextRules::Shown(level),
                           " is not a map of the game; the hero stays out");
        return;
    }
    // A map this build has no file for would be a dead end: an empty scene.
    if (!LevelFiles::Exists(LevelProgress::WorldIdOf(level))) {
        engine::Log::Error("pipe at (", transform().position().x, ", ", transform().position().y, ") of map ",
                           MapBeingLeft(), ": destination ", TextRules::Shown(level),
                           " has no level file; the hero stays out");
        return;
    }
    const engine::Vector3 centre = transform().position();
    if (isHorizontal) {
        startPos = {centre.x, centre.y - kHorizontalDrop, centre.z + kBehindPipe};
        endPos = {centre.x + kHorizontalSlide, centre.y - kHorizontalDrop, centre.z + kBehindPipe};
    } else {
        startPos = {centre.x, centre.y, centre.z + kBehindPipe};
        endPos = {centre.x, centre.y - kVerticalSlide, centre.z + kBehindPipe};
    }
    hero.isAutoMove = true;
    hero.isSaving = true;
    if (BaseObjectController* body = hero.baseObjectController) {
        body->IgnorePhysics();
        body->gravityScale = 0.0f;
        // The slide alone moves the hero: a walk or a fall under way would carry it off the
        // pipe's path every frame.
        body->vectorSpeed = body->vectorZero;
    }
    isMoveCharacter = true;
    hasTakenHero_ = true;
    player = &hero.transform();
    Context::pipeString = level;
    Context::isOutPipe = true;
}

void PipeController::PlaceArrow(engine::Vector3 rest) {
    arrowRest_ = rest;
    if (arrow != nullptr) arrow->SetLocalPosition(rest);
}

// Along the way in: down into a standing pipe, to the right into a side pipe.
void PipeController::NodArrow() {
    if (arrow == nullptr || !arrow->gameObject().activeSelf()) return;
    const auto phase =
        static_cast<float>(std::fmod(engine().time().time() / static_cast<double>(kArrowNodSeconds), 1.0));
    const float nod = kArrowNod * std::sin(phase * 2.0f * std::numbers::pi_v<float>);
    const engine::Vector3 along = isHorizontal ? engine::Vector3{nod, 0.0f, 0.0f} : engine::Vector3{0.0f, -nod, 0.0f};
    arrow->SetLocalPosition(arrowRest_ + along);
}

void PipeController::Update() {
    NodArrow();
    if (!isMoveCharacter) return;
    if (timeMove < timeMovePipe) {
        timeMove += engine().time().deltaTime();
        const float part = std::min(1.0f, timeMove / timeMovePipe);
        if (player != nullptr) player->SetPosition(startPos + (endPos - startPos) * part);
        return;
    }
    EndSlide();
}

// The flag is cleared first, so that later Updates do not save and leave a second time.
void PipeController::EndSlide() {
    isMoveCharacter = false;
    if (player != nullptr) player->SetPosition(endPos);
    // Read before anything asks for a new scene, while this scene's level builder still holds the
    // name.
    const std::string leaving = MapBeingLeft();
    Context::isOutPipe = true;
    Context::pipeString = leaving;

    const std::string destination = LevelProgress::WorldIdOf(level);
    GameData::world = destination;
    GameData::lastWorld = destination;
    // The unlock list is written back only if the destination was not in it already; SaveData
    // follows once the world fields and the list are all set.
    const std::string unlocked = DataManager::ListWorldUnlock();
    const std::string withDestination = LevelProgress::WithUnlocked(unlocked, destination);
    if (withDestination != unlocked) DataManager::SetListWorldUnlock(withDestination);
    GameData::SaveData();

    // Into or out of a bonus sub-area the game scene starts again on the new map; from one
    // main level into another the level counts as won and the bonus panel leads on.
    if (!TextRules::Contains(level, "_") || !TextRules::Contains(leaving, "_")) {
        // With a destination such as "level11", which has no "_", the scene restarts here and no
        // win is counted.
        LevelExitHooks::LoadScene(engine(), GamePlayController::kGameScene);
        return;
    }
    DataManager::SetNumberWin(DataManager::NumberWin() + 1);
    if (DataManager::TypeShowInter() == 1) LevelExitHooks::OfferInterstitial();
    LevelExitHooks::ShowPanelBonus();
}

// Without a level builder the error is logged and the name is empty; the slide still completes.
std::string PipeController::MapBeingLeft() const {
    const GamePlayController* gameplay = GamePlayController::instance;
    if (gameplay != nullptr && gameplay->mapLoader != nullptr) return gameplay->mapLoader->mapName;
    engine::Log::Error("pipe: no level builder in this scene; the way back is not known");
    return {};
}

std::vector<PipeController*> PipeController::FindAll(const engine::Scene& scene) {
    std::vector<PipeController*> found;
    for (const engine::GameObject* root : scene.RootObjects()) CollectPipes(*root, found);
    return found;
}

}  // namespace game
