#include "game/menus/CoinLabel.h"

#include <string>
#include <utility>

#include "game/data/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void CoinLabel::Start() { Refresh(); }

void CoinLabel::Update() { Refresh(); }

// Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) about
// "literal" + std::to_string.
void CoinLabel::Refresh() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) return;
    std::string label = "x";
    label += std::to_string(GameData::coin);
    text->text = std::move(label);
}

}  // namespace game
