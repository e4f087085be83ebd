#include "game/menus/CoinLabel.h"

#include <string>
#include <utility>

#include "game/data/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void CoinLabel::Start() { Refresh(); }

void CoinLabel::Update() { Refresh(); }

void CoinLabel::Refresh() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (text == nullptr) return;
    // Appended, not "x" + std::to_string(...): GCC 12 warns falsely (-Wrestrict) on that form.
    std::string label = "x";
    label += std::to_string(GameData::coin);
    text->text = std::move(label);
}

}  // namespace game
