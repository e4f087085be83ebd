/*
 * Turns four static tunings, lava and water as surface and deep cells, into level templates.
 * Register sets up the hazard layers and their collision rows, then stores one builder per
 * catalogue path. When a builder runs, BuildFill gives the object its layer, trigger box, picture
 * and DeadlyFill, all from the tuning the builder points at.
 */
#include "game/enemies/FillTemplates.h"

#include <utility>

#include "game/enemies/DeadlyFill.h"
#include "game/enemies/HazardLayers.h"
#include "game/level/CatalogueTemplates.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

FillTuning Surface(std::string sprite, float drift = 0.0f) {
    // The box is centred 0.1 below the cell's centre and reaches 0.18 either way, from -0.28 (the
    // cell's bottom edge) up to 0.08, which leaves the top 0.2 of the cell harmless.
    FillTuning tuning{std::move(sprite), {0.56f, 0.36f}, {0.0f, -0.1f}};
    tuning.drift = drift;
    return tuning;
}

// The water's waves roll slowly along: a quarter of a cell a second, one wave (half a cell)
// every two seconds. Its surface picture joins itself at any shift.
constexpr float kWaterDrift = 0.25f;
constexpr engine::Vector2 kCellSize{0.56f, 0.56f};

FillTuning Deep(std::string sprite) { return {std::move(sprite)}; }

}  // namespace

const FillTuning FillTemplates::kLava = Surface("hazards/lava_top");
const FillTuning FillTemplates::kLavaDeep = Deep("hazards/lava");
const FillTuning FillTemplates::kWater = Surface("hazards/water_top", kWaterDrift);
const FillTuning FillTemplates::kWaterDeep = Deep("hazards/water");

void FillTemplates::Register(engine::Engine& engine) {
    HazardLayers::Define();
    HazardLayers::SetUpCollisions(engine.physics());
    const std::pair<const char*, const FillTuning*> fills[] = {
        {"templateLava", &kLava},
        {"templateLavaDeep", &kLavaDeep},
        {"templateWater", &kWater},
        {"templateWaterDeep", &kWaterDeep},
    };
    for (const auto& [field, tuning] : fills) {
        const std::string path = CatalogueTemplates::PathOf(field);
        // A path that is already taken keeps its template, so calling this again for the same
        // engine adds nothing twice.
        if (engine.templates().Has(path)) continue;
        // The builder keeps a copy of the pointer, not a reference into `fills`, which is gone
        // when this returns; the tuning it points at is a static member and outlives it.
        engine.templates().Register(path, [fill = tuning](engine::GameObject& root) { BuildFill(root, *fill); });
    }
}

void FillTemplates::BuildFill(engine::GameObject& root, const FillTuning& tuning) {
    root.SetLayer(HazardLayers::kDeadlyFill);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize(tuning.boxSize);
    box.SetOffset(tuning.boxOffset);
    auto& picture = root.AddComponent<engine::SpriteRenderer>(tuning.sprite);
    picture.sortingOrder = tuning.sortingOrder;
    if (tuning.drift != 0.0f) {
        // One cell, repeated over itself, so its texture can move within the cell.
        picture.drawMode = engine::SpriteRenderer::DrawMode::Tiled;
        picture.tiledSize = kCellSize;
        picture.textureDrift = {tuning.drift, 0.0f};
    }
    root.AddComponent<DeadlyFill>();
}

}  // namespace game
