/*
 * Assembles the finish from a table of numbers. Register files a builder under Path, and when the
 * engine runs it, Build fills the given root with sprites, tagged triggers, a solid block and the
 * controller. Children are placed in the root's local space, so the pieces keep their places
 * relative to it. The flag and the block are made before the controller, which is handed pointers
 * to them.
 */
#include "game/level/FinishTemplate.h"

#include "game/level/CatalogueTemplates.h"
#include "game/level/FinishPointController.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

engine::GameObject& Child(engine::GameObject& root, const char* name, engine::Vector2 at) {
    engine::GameObject& child = root.engine().CreateObject(name, &root.transform());
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return child;
}

engine::GameObject& Sprite(engine::GameObject& root, const char* name, engine::Vector2 at, const std::string& sprite,
                           int order) {
    engine::GameObject& child = Child(root, name, at);
    child.AddComponent<engine::SpriteRenderer>(sprite).sortingOrder = order;
    return child;
}

// A trigger box whose bottom edge is at `bottom`, centred on `x`.
engine::GameObject& Trigger(engine::GameObject& root, const char* name, const char* tag, float x, float bottom,
                            engine::Vector2 size) {
    // The box is placed by its centre, hence half the height: the foot trigger, 0.56 high on
    // ground at -0.28, is centred at 0.
    engine::GameObject& child = Child(root, name, {x, bottom + size.y * 0.5f});
    child.SetTag(tag);
    auto& box = child.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(size);
    return child;
}

}  // namespace

const FinishTuning FinishTemplate::kTuning{};

std::string FinishTemplate::Path() { return CatalogueTemplates::PathOf("templateFinishPoint"); }

void FinishTemplate::Register(engine::Engine& engine) {
    if (engine.templates().Has(Path())) return;
    // The builder captures nothing and reads the static kTuning, so it can run long after Register
    // has returned.
    engine.templates().Register(Path(), [](engine::GameObject& root) { Build(root, kTuning); });
}

void FinishTemplate::Build(engine::GameObject& root, const FinishTuning& tuning) {
    const float ground = tuning.groundY;
    // With the default tuning -0.28 + 5.6 = 5.32; the flag then starts 0.36 lower, at 4.96.
    const float poleTop = ground + tuning.poleHeight;
    Sprite(root, "Castle", {tuning.castleX, ground}, tuning.castleSprite, tuning.castleOrder);
    Sprite(root, "PoleRod", {0.0f, ground}, tuning.poleSprite, tuning.poleOrder);
    Sprite(root, "Ball", {0.0f, poleTop}, tuning.ballSprite, tuning.poleOrder);
    Sprite(root, "Base", {0.0f, ground}, tuning.baseSprite, tuning.poleOrder);
    engine::GameObject& flag =
        Sprite(root, "Flag", {0.0f, poleTop - tuning.flagTopGap}, tuning.flagSprite, tuning.flagOrder);

    Trigger(root, "Pole", kPoleTag, 0.0f, ground, {tuning.poleTriggerWidth, tuning.poleHeight});
    Trigger(root, "EndPole", kEndPoleTag, 0.0f, ground, tuning.endPoleSize);
    Trigger(root, "FinishPoint", kFinishPointTag, tuning.castleX, ground, tuning.finishPointSize);

    // Left edge and ground are turned into a centre: x = 0.2 + 0.15 = 0.35, y = -0.28 + 10 = 9.72.
    engine::GameObject& block =
        Child(root, "Block", {tuning.blockLeft + tuning.blockSize.x * 0.5f, ground + tuning.blockSize.y * 0.5f});
    block.SetLayer(GameLayers::kGround);
    block.AddComponent<engine::BoxCollider2D>().SetSize(tuning.blockSize);

    auto& finish = root.AddComponent<FinishPointController>();
    finish.flag = &flag.transform();
    finish.timeMoveFlag = tuning.timeMoveFlag;
    finish.vectorSpeed = tuning.vectorSpeed;
    finish.block = &block;
}

}  // namespace game
