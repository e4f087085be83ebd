/*
 * Runs the coin roulette on real time while the game's time scale is zero. Start fills the labels,
 * connects the buttons and starts IERoulette, which moves the arrow, fixes the winning frame,
 * offers the video and then grants the prize. The video's callback can arrive before or after that
 * grant, so isGranted_ and isDoubled_ make sure that the amount and the extra are added once.
 * Closing hides the panel and passes control to GamePlayController::CompleteWorld.
 */
#include "game/menus/PanelFreeCoinController.h"

#include <cmath>

#include "game/data/Context.h"
#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/SoundController.h"
#include "game/gameplay/WhileAlive.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// The arrow starts on frame 0 with its first hop, so the last of n hops lands on n - 1, wrapped
// round the row: 13 hops over 5 frames give 12 % 5 = 2. No hops or no frames give -1, which the
// callers treat as no prize.
int PanelFreeCoinController::WinningFrame(int hops, int frames) {
    if (frames <= 0 || hops <= 0) return -1;
    return (hops - 1) % frames;
}

// The level stops behind the roulette; the world-complete flow that follows takes over.
void PanelFreeCoinController::OnEnable() { engine().time().SetTimeScale(0.0f); }

void PanelFreeCoinController::OnDisable() { GameData::SaveCoin(); }

void PanelFreeCoinController::Start() {
    // Stops at the shorter of the two lists, so a label without an amount keeps its text.
    for (std::size_t i = 0; i < textCoinBonus.size() && i < amountCoin.size(); ++i) {
        if (textCoinBonus[i] != nullptr) textCoinBonus[i]->text = std::to_string(amountCoin[i]);
    }
    if (buttonDouble != nullptr) buttonDouble->AddListener([this] { OnClickDouble(); });
    for (engine::Button* close : {buttonClose, buttonCloseAfterDouble}) {
        if (close != nullptr) close->AddListener([this] { OnClickClose(); });
    }
    // The arrow's height must be stored before the sequence starts, because MoveArrowTo puts pos.y
    // back on every move.
    if (const auto* rect = arrow != nullptr ? arrow->GetComponent<engine::RectTransform>() : nullptr) {
        pos = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    }
    StartSequence(IERoulette());
    PanelServices::ShowBanner();
}

// The empty check also guards the modulo against a zero divisor. A missing image leaves the arrow
// where it was, yet the hop still counts.
void PanelFreeCoinController::MoveArrowTo(int frame) {
    if (arrow == nullptr || imageFrameCoin.empty()) return;
    const engine::Image* image = imageFrameCoin[static_cast<std::size_t>(frame) % imageFrameCoin.size()];
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    if (image == nullptr || rect == nullptr) return;
    rect->anchoredPosition = {image->rectTransform()->anchoredPosition.x, pos.y};
}

// On real time, since the world is frozen.
engine::Sequence PanelFreeCoinController::IERoulette() {
    // Both ends are floored to integers and the upper one is left out, so {12, 18} draws 12 to 17
    // hops.
    temp = engine().random().Range(static_cast<int>(std::floor(rangeRandom.x)),
                                   static_cast<int>(std::floor(rangeRandom.y)));
    for (int i = 0; i < temp; ++i) {
        MoveArrowTo(i);
        co_await engine::WaitForSecondsRealtime(kHopSeconds);
        SoundController::Play(&SoundController::soundCoin);
    }
    // Uses the same wrap as the loop's last MoveArrowTo(temp - 1), so the prize matches the frame
    // under the arrow.
    winningFrame_ = WinningFrame(temp, static_cast<int>(imageFrameCoin.size()));
    // The index comes from a modulo by the number of frames, so only the amounts can be too few.
    // Without a prize the sequence still goes on, and the close button appears as usual.
    if (winningFrame_ >= 0 && static_cast<std::size_t>(winningFrame_) < amountCoin.size()) {
        if (imageFrameCoin[static_cast<std::size_t>(winningFrame_)] != nullptr) {
            imageFrameCoin[static_cast<std::size_t>(winningFrame_)]->sprite = spriteActive;
        }
        coinBonus = amountCoin[static_cast<std::size_t>(winningFrame_)];
    } else {
        engine::Log::Error("PanelFreeCoinController: ", imageFrameCoin.size(), " frames and ", amountCoin.size(),
                           " amounts, no prize for ", temp, " hops");
    }
    co_await engine::WaitForSecondsRealtime(kDoubleDelay);
    if (buttonDouble != nullptr && !isDoubled_) buttonDouble->gameObject().SetActive(true);
    co_await engine::WaitForSecondsRealtime(kCloseDelay);
    // The video may have ended during the wait; its own close button is then showing and this one
    // stays hidden. No wait separates this line from the grant, so a tap on close comes after the
    // prize is in.
    if (!isDoubled_ && buttonClose != nullptr) buttonClose->gameObject().SetActive(true);
    GrantPrize();
}

// Adds coinBonus as it stands, so the first call has to come before the video multiplies it. Later
// calls do nothing.
void PanelFreeCoinController::GrantPrize() {
    if (isGranted_) return;
    isGranted_ = true;
    GameData::coin += coinBonus;
    GameData::SaveCoin();
    if (GamePlayController::instance != nullptr) GamePlayController::instance->UpdateCoin();
}

// isDoubled_ is set when the video has been watched, not on the tap, so a video that is broken off
// leaves the offer open.
void PanelFreeCoinController::OnClickDouble() {
    if (isDoubled_) return;
    Context::ShowVideoAds(kVideoReason, WhileAlive(*this, [this] { OnDoubleCoin(); }), {});
}

// A video that ends before the roulette's own grant first grants the frame's amount, so the
// total is the same seven times the amount whenever the video ends.
void PanelFreeCoinController::OnDoubleCoin() {
    // Before the roulette has stopped there is no frame to multiply, and nothing is paid.
    if (isDoubled_ || winningFrame_ < 0) return;
    GrantPrize();
    isDoubled_ = true;
    if (buttonDouble != nullptr) buttonDouble->gameObject().SetActive(false);
    if (buttonClose != nullptr) buttonClose->gameObject().SetActive(false);
    if (buttonCloseAfterDouble != nullptr) buttonCloseAfterDouble->gameObject().SetActive(true);
    coinBonus = kVideoMultiplier * coinBonus;
    if (static_cast<std::size_t>(winningFrame_) < textCoinBonus.size() &&
        textCoinBonus[static_cast<std::size_t>(winningFrame_)] != nullptr) {
        textCoinBonus[static_cast<std::size_t>(winningFrame_)]->text = std::to_string(coinBonus);
    }
    // For a frame of 50, GrantPrize has added 50, coinBonus is now 150, which the label shows, and
    // 300 is added here: 350 in all, seven times the frame.
    GameData::coin += 2 * coinBonus;
    GameData::SaveCoin();
    if (GamePlayController::instance != nullptr) GamePlayController::instance->UpdateCoin();
}

void PanelFreeCoinController::OnClickClose() {
    // A second tap finds the panel hidden and returns, so CompleteWorld is not called again for
    // the same opening.
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    if (GamePlayController* gameplay = PanelServices::Gameplay("PanelFreeCoinController")) gameplay->CompleteWorld();
}

}  // namespace game
