/*
 * Fills the week's cells from the app context and pays out the gift the player claims. OnEnable
 * works out the first index of the current week and hands each cell its own index. A claim comes
 * back through ClaimDailyGift, which saves the index and tells the context before GrantReward
 * looks up the same index in the two tables and adds to the player's stock.
 */
#include "game/menus/PanelDailyLoginController.h"

#include <array>

#include "game/ads/FBAnalytics.h"
#include "game/data/Context.h"
#include "game/data/DataManager.h"
#include "game/data/GameData.h"
#include "game/gameplay/SoundController.h"
#include "game/menus/PanelDailyGift.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using Reward = PanelDailyLoginController::Reward;

// The position is the day of the week. Fields not named keep their defaults, so a coin day has
// weapon -1 and grants no weapon.
constexpr std::array<Reward, PanelDailyGift::kCycle> kFirstWeek{{
    {.coins = 100},
    {.weapon = 4},
    {.bullets = 1},
    {.coins = 400},
    {.weapon = 5},
    {.bullets = 2},
    {.coins = 1000},
}};

// The weapons are given once; later weeks give mushrooms on their days instead.
constexpr std::array<Reward, PanelDailyGift::kCycle> kLaterWeeks{{
    {.coins = 100},
    {.mushrooms = 1},
    {.bullets = 1},
    {.coins = 400},
    {.mushrooms = 2},
    {.bullets = 2},
    {.coins = 1000},
}};

}  // namespace

// Index 1 gives weapon 4 from the first table; index 8 is also day 1 (8 % 7) but gives one
// mushroom from the second. A negative index must return before the cast, which would turn its
// negative remainder into a huge array position.
PanelDailyLoginController::Reward PanelDailyLoginController::RewardOf(int index) {
    if (index < 0) {
        engine::Log::Error("PanelDailyLoginController: no reward for gift index ", index);
        return {};
    }
    const auto day = static_cast<std::size_t>(index % PanelDailyGift::kCycle);
    return index < PanelDailyGift::kCycle ? kFirstWeek[day] : kLaterWeeks[day];
}

void PanelDailyLoginController::Awake() {
    if (buttonClose != nullptr) buttonClose->AddListener([this] { OnClickClose(); });
}

void PanelDailyLoginController::OnEnable() {
    // Read afresh from the save: a claim earlier in this process has moved the context's index
    // on to tomorrow's gift, and the calendar would show that cell claimed (or a new week).
    Context::GetLastTimeClaimed();
    // Integer division rounds down to the start of the week: index 9 gives 9 / 7 * 7 = 7, so the
    // cells show days 7 to 13.
    const int base = Context::indexDailyGift / PanelDailyGift::kCycle * PanelDailyGift::kCycle;
    for (std::size_t i = 0; i < panelDailyGifts.size(); ++i) {
        panelDailyGifts[i]->Init(this, base + static_cast<int>(i), Context::hasDailyReward, Context::indexDailyGift);
    }
}

void PanelDailyLoginController::OnClickClose() { gameObject().SetActive(false); }

void PanelDailyLoginController::ClaimDailyGift(PanelDailyGift& gift) {
    SoundController::Play(&SoundController::soundCoin);
    indexDailyDift = gift.index;
    DataManager::SetInt(PreferenceKeys::IndexDailyGift, indexDailyDift);
    Context::ClaimDailyReward();
    FBAnalytics::LogClaimDailyLogin(indexDailyDift);
    GrantReward(indexDailyDift);
}

void PanelDailyLoginController::GrantReward(int index) {
    const Reward reward = RewardOf(index);
    if (reward.coins > 0) GetCoinReward(reward.coins);
    // Tested with >= 0, unlike the amounts, because -1 means none and 0 counts as a weapon id.
    if (reward.weapon >= 0) DataManager::OwnWeapon(reward.weapon);
    if (reward.mushrooms > 0) DataManager::SetNumberMushroom(DataManager::NumberMushroom() + reward.mushrooms);
    if (reward.bullets > 0) DataManager::SetNumberBullet(DataManager::NumberBullet() + reward.bullets);
}

void PanelDailyLoginController::GetCoinReward(int amount) {
    GameData::coin += amount;
    GameData::SaveCoin();
    SoundController::Play(&SoundController::soundCoin);
}

}  // namespace game
