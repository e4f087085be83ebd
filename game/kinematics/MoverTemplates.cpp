/*
 * Turns each platform tuning into an engine template under its level-catalogue path. Register
 * stores a builder per path, and when a template is built, that builder runs BuildMovingPlatform
 * to copy the tuning onto the object's collider, sprite and path mover.
 */
#include "game/kinematics/MoverTemplates.h"

#include <utility>

#include "game/kinematics/ObjectMoveOnPath.h"
#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

const MovingPlatformTuning MoverTemplates::kVerticalPlatform{};
const MovingPlatformTuning MoverTemplates::kHorizontalPlatform = [] {
    MovingPlatformTuning tuning;
    // Replaces the default end as a whole, so the 3-unit rise goes too and the path runs level.
    tuning.end = {3.0f, 0.0f, 0.0f};
    return tuning;
}();

void MoverTemplates::Register(engine::Engine& engine) {
    const std::pair<const char*, const MovingPlatformTuning*> platforms[] = {
        {"templateVerticalPlatform", &kVerticalPlatform},
        {"templateHorizontalPlatform", &kHorizontalPlatform},
    };
    for (const auto& [field, tuning] : platforms) {
        const std::string path = CatalogueTemplates::PathOf(field);
        if (engine.templates().Has(path)) continue;
        // The builder outlives this loop and its array, so it keeps a copy of the pointer, whose
        // target is a static tuning.
        engine.templates().Register(path, [mover = tuning](engine::GameObject& root) { BuildMovingPlatform(root, *mover); });
    }
}

void MoverTemplates::BuildMovingPlatform(engine::GameObject& root, const MovingPlatformTuning& tuning) {
    // Solid ground for every body's probes, and the tag that makes a body ride it.
    root.SetLayer(GameLayers::kGround);
    root.SetTag("MovingPlatform");
    // Not static: it moves. Its box is also what the activation zone touches to wake it.
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetSize(tuning.size);
    // With the default tuning the top lies 0.08 + 0.40 / 2 = 0.28 above the object's position.
    box.SetOffset(tuning.offset);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>(tuning.sprite);
    sprite.sortingOrder = tuning.sortingOrder;
    auto& mover = root.AddComponent<ObjectMoveOnPath>();
    // The mover's Awake derives direction and leg time from speed, start and end, so they must be
    // set before it runs: 3 units at 1.5 give 2 seconds.
    mover.speedMove = tuning.speedMove;
    mover.start = tuning.start;
    mover.end = tuning.end;
    mover.delayStart = tuning.delayStart;
    mover.delayEnd = tuning.delayEnd;
    mover.delayActive = tuning.delayActive;
    mover.beginAtStart = tuning.beginAtStart;
}

}  // namespace game
