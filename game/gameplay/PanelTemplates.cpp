/*
 * Gathers seven panel templates so that one call registers them all and one list names their
 * paths. The two are kept by hand: a new panel needs an entry in Paths, a larger array size and a
 * line in RegisterAll.
 */
#include "game/gameplay/PanelTemplates.h"

#include "game/gameplay/PanelCompleteWorldTemplate.h"
#include "game/gameplay/PanelContinueTemplate.h"
#include "game/gameplay/PanelEndWorldTemplate.h"
#include "game/gameplay/PanelGameOverTemplate.h"
#include "game/gameplay/PanelStartWorldTemplate.h"
#include "game/gameplay/PanelVideoGiftTemplate.h"
#include "game/menus/PanelFreeCoinTemplate.h"

namespace game {

// The array is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::array<const char*, 7>& PanelTemplates::Paths() {
    static const std::array<const char*, 7> paths{
        PanelStartWorldTemplate::path,    PanelContinueTemplate::path, PanelGameOverTemplate::path,
        PanelCompleteWorldTemplate::path, PanelEndWorldTemplate::path, PanelVideoGiftTemplate::path,
        PanelFreeCoinTemplate::path,
    };
    return paths;
}

void PanelTemplates::RegisterAll(engine::Engine& engine) {
    PanelStartWorldTemplate::Register(engine);
    PanelContinueTemplate::Register(engine);
    PanelGameOverTemplate::Register(engine);
    PanelCompleteWorldTemplate::Register(engine);
    PanelEndWorldTemplate::Register(engine);
    PanelVideoGiftTemplate::Register(engine);
    PanelFreeCoinTemplate::Register(engine);
}

}  // namespace game
