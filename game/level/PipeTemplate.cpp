/*
 * Supplies the pipe template and fits each pipe made from it to its level data. Register stores a
 * recipe that runs Build on a root object; Build adds the trigger box, the controller and a hidden
 * arrow. Connect hands SetData to the map loader as its pipe callback, and SetData relies on the
 * controller that Build added.
 */
#include "game/level/PipeTemplate.h"

#include "game/level/CatalogueTemplates.h"
#include "game/level/GameLayers.h"
#include "game/level/LevelFile.h"
#include "game/level/MapLoader.h"
#include "game/level/PipeController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

const PipeTuning PipeTemplate::kTuning{};

void PipeTemplate::Register(engine::Engine& engine) {
    const std::string path(CatalogueTemplates::kPipe);
    if (engine.templates().Has(path)) return;
    engine.templates().Register(path, [](engine::GameObject& root) { Build(root, kTuning); });
}

void PipeTemplate::Build(engine::GameObject& root, const PipeTuning& tuning) {
    root.SetLayer(GameLayers::kPipe);
    root.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    engine::GameObject& arrow = root.engine().CreateObject("Arrow", &root.transform());
    arrow.AddComponent<engine::SpriteRenderer>(tuning.arrowSprite).sortingOrder = tuning.arrowOrder;
    arrow.SetActive(false);
    root.AddComponent<PipeController>().arrow = &arrow.transform();
}

void PipeTemplate::SetData(engine::GameObject& pipe, const LevelPipe& object) {
    PipeController* controller = pipe.GetComponent<PipeController>();
    if (controller == nullptr) {
        engine::Log::Error("pipe \"", pipe.name(),
                           "\": the pipe template has no PipeController; the pipe does nothing");
        return;
    }
    // The controller takes the level data first, because the placement below reads its height,
    // width and isHorizontal.
    controller->SetData(object);
    if (controller->arrow == nullptr) return;
    const float overTop = controller->height * 0.5f + kTuning.arrowLift;
    // Offsets count from the middle of the box: a horizontal pipe 1.12 wide gives 0.28 - 0.56 =
    // -0.28, while a standing pipe keeps the arrow centred at 0.
    const float x = controller->isHorizontal ? kTuning.mouthCentre - controller->width * 0.5f : 0.0f;
    controller->PlaceArrow({x, overTop, 0.0f});
}

void PipeTemplate::Connect(MapLoader& loader) { loader.pipeSetData = &PipeTemplate::SetData; }

}  // namespace game
