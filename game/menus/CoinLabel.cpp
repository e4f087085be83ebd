#include "game/menus/CoinLabel.h"

#include <string>

#include "game/data/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void CoinLabel::Start() { Refresh(); }

void CoinLabel::Update() { Refresh(); }

void CoinLabel::Refresh() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = "x" + std::to_string(GameData::coin);
}

}  // namespace game
