/*
 * Offers power-ups, then either starts the level or resumes it after a revive. The HUD sets
 * isBoostRevive through the hook made in Connect, OnEnable refreshes the frames from
 * GameData::playerState each time the panel shows, and OnClickStart branches on the flag. The flag
 * keeps its value between showings, so it has to be set anew for each one.
 */
#include "game/gameplay/PanelBoostItem.h"

#include "game/ads/AdsManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/FrameBoostItem.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace game {

void PanelBoostItem::Connect(GUIManager& gui) {
    // The panel is looked up at each call, so the hook also works when gui gets its panel after
    // Connect.
    gui.setBoostRevive = [&gui](bool isRevive) {
        PanelBoostItem* panel =
            gui.panelBoostItem != nullptr ? gui.panelBoostItem->GetComponent<PanelBoostItem>() : nullptr;
        if (panel == nullptr) {
            engine::Log::Error("PanelBoostItem: the HUD's boost panel has no PanelBoostItem");
            return;
        }
        panel->isBoostRevive = isRevive;
    };
}

void PanelBoostItem::Awake() {
    if (buttonStart != nullptr) buttonStart->AddListener([this] { OnClickStart(); });
}

FrameBoostItem* PanelBoostItem::Frame(std::size_t i) const {
    if (i >= frameBoostItem.size() || frameBoostItem[i] == nullptr) {
        engine::Log::Error("PanelBoostItem: the layout has no boost frame ", i);
        return nullptr;
    }
    return frameBoostItem[i];
}

// What the hero holds already is shown ticked; the rest is on offer.
void PanelBoostItem::OnEnable() {
    const PlayerState state = GameData::playerState;
    FrameBoostItem* mushroom = Frame(0);
    FrameBoostItem* fire = Frame(1);
    FrameBoostItem* shield = Frame(2);
    if (mushroom != nullptr) {
        // Any state but NORMAL ticks the mushroom, while only SPECIAL ticks the fire. A state that
        // is neither shows the mushroom taken and the fire still on offer.
        if (state == PlayerState::NORMAL) {
            mushroom->ShowItem();
        } else {
            mushroom->SetActiveItem();
        }
    }
    if (fire != nullptr) {
        if (state == PlayerState::SPECIAL) {
            fire->SetActiveItem();
        } else {
            fire->ShowItem();
        }
    }
    if (shield != nullptr) shield->ShowItem();
}

void PanelBoostItem::OnClickStart() {
    // Before a level, StartGame takes over; the banner and the time scale are left alone on this
    // path.
    if (!isBoostRevive) {
        gameObject().SetActive(false);
        if (GamePlayController::instance != nullptr) GamePlayController::instance->StartGame();
        return;
    }
    if (AdsManager::instance != nullptr) AdsManager::instance->HideBanner();
    gameObject().SetActive(false);
    engine().time().SetTimeScale(1.0f);
    // The revived hero takes on the power state chosen here.
    CharacterController* hero =
        GamePlayController::instance != nullptr ? GamePlayController::instance->characterController : nullptr;
    if (hero != nullptr) hero->Reset();
}

}  // namespace game
