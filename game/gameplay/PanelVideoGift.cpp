/*
 * Runs the prize draw of the video gift panel. Start draws the winner first and then starts IERun,
 * which only plays the result: the arrow steps along the frames, stops at the prize, ActiveItem
 * grants it, and the close button appears after a delay. indexItem links these steps, holding the
 * drawn index plus some full rounds, so items must not change size between the draw and the grant.
 * OnClickClose sets the game going again.
 */
#include "game/gameplay/PanelVideoGift.h"

#include <utility>

#include "game/data/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelServices.h"
#include "game/gameplay/SoundController.h"
#include "game/player/CharacterController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace game {

// Repeats each prize's index as often as its weight: weights 2, 0, 1 give the list 0, 0, 2. A
// weight of zero or less adds nothing.
std::vector<int> PanelVideoGift::WeightedList(const std::vector<ItemVideoConfig>& prizes) {
    std::vector<int> list;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        for (int k = 0; k < prizes[i].weight; ++k) list.push_back(static_cast<int>(i));
    }
    return list;
}

void PanelVideoGift::Shuffle(std::vector<int>& list, engine::Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        // Drawn before n shrinks, so the last open place can also be picked and keep its own
        // value; each pass then settles one place from the end.
        const int k = random.Range(0, n);
        n -= 1;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

void PanelVideoGift::Shuffle(std::vector<int>& list) { Shuffle(list, engine().random()); }

void PanelVideoGift::Start() {
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
    if (!Draw()) {
        // Nothing to win: let the player leave at once rather than stay frozen.
        if (buttonClose != nullptr) buttonClose->gameObject().SetActive(true);
        return;
    }
    // Remembers the arrow's starting height; MoveArrowTo changes only x and puts this y back.
    if (const auto* rect = arrow != nullptr ? arrow->GetComponent<engine::RectTransform>() : nullptr) {
        pos = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0.0f};
    }
    StartSequence(IERun());
}

int PanelVideoGift::DrawPrize(const std::vector<ItemVideoConfig>& prizes, std::vector<int>& list,
                              engine::Random& random) {
    // The list is handed back through the reference. Each entry is equally likely, so a prize's
    // chance is its weight over the sum of the positive weights; -1 means there is nothing to
    // draw.
    list = WeightedList(prizes);
    if (list.empty()) return -1;
    Shuffle(list, random);
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

bool PanelVideoGift::Draw() {
    const int drawn = DrawPrize(items, listItem, engine().random());
    if (drawn < 0) {
        engine::Log::Error("PanelVideoGift: none of the ", items.size(), " prizes has a positive weight; no prize");
        return false;
    }
    // The extra rounds lengthen the run without changing the winner: with four prizes, prize 2 is
    // at step 2, 6, 10 and so on, and each leaves 2 modulo 4.
    indexItem = drawn + kRounds * static_cast<int>(items.size());
    return true;
}

void PanelVideoGift::MoveArrowTo(int frame) {
    if (arrow == nullptr || imageFrameCoin.empty()) return;
    // The step wraps around the frames, so imageFrameCoin needs one frame per prize, in the order
    // of items, for the arrow to stop at the prize that was won.
    const engine::Image* image = imageFrameCoin[static_cast<std::size_t>(frame) % imageFrameCoin.size()];
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    if (image == nullptr || rect == nullptr) return;
    rect->anchoredPosition = {image->rectTransform()->anchoredPosition.x, pos.y};
}

// On real time: the world stands still behind the panel.
engine::Sequence PanelVideoGift::IERun() {
    // The bound is inclusive, so the last move lands on indexItem itself.
    for (int i = 0; i <= indexItem; ++i) {
        MoveArrowTo(i);
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
        SoundController::Play(&SoundController::soundCoin);
    }
    if (!imageFrameCoin.empty()) {
        engine::Image* won = imageFrameCoin[static_cast<std::size_t>(indexItem) % imageFrameCoin.size()];
        if (won != nullptr) won->sprite = spriteActive;
    }
    ActiveItem();
    co_await engine::WaitForSecondsRealtime(kCloseDelay);
    if (buttonClose != nullptr) buttonClose->gameObject().SetActive(true);
}

void PanelVideoGift::ActiveItem() {
    // Takes the rounds off again to get back the drawn index; a value outside items grants
    // nothing.
    const int prize = indexItem - kRounds * static_cast<int>(items.size());
    if (prize < 0 || static_cast<std::size_t>(prize) >= items.size()) return;
    const ItemVideoConfig& item = items[static_cast<std::size_t>(prize)];
    GamePlayController* gameplay = GamePlayController::instance;
    CharacterController* hero = gameplay != nullptr ? gameplay->characterController : nullptr;
    switch (item.type) {
        case Item::COIN:
            GameData::coin += item.amount;
            // Coins are saved even without a gameplay controller, which is needed only to refresh
            // the display. The other prizes act on the hero and do nothing without one.
            GameData::SaveCoin();
            if (gameplay != nullptr) gameplay->UpdateCoin();
            break;
        case Item::MUSHROOM:
            if (hero != nullptr) hero->ActiveItemMushroom();
            break;
        case Item::BULLET:
            if (hero != nullptr) hero->ActiveItemBullet();
            break;
        case Item::SHIELD:
            if (hero != nullptr) hero->ActiveItemShield();
            break;
        default:
            break;
    }
}

void PanelVideoGift::OnClickClose() {
    if (!gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    // Lifts the freeze the panel was shown under: both the time scale and the controller's pause
    // flag have to be put back.
    engine().time().SetTimeScale(1.0f);
    if (GamePlayController::instance != nullptr) GamePlayController::instance->isPause = false;
}

}  // namespace game
