/*
 * Shows one day of the daily-login calendar and passes a click on it to the controller. Init works
 * out from the day's index and the player's progress whether the day is today's and whether it is
 * claimed; the click handler relies on those two flags.
 */
#include "game/menus/PanelDailyGift.h"

#include <string>

#include "game/menus/PanelDailyLoginController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

void ShowIf(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void PanelDailyGift::Awake() {
    if (buttonDailyGift != nullptr) buttonDailyGift->AddListener([this] { OnClickDailyGift(); });
}

void PanelDailyGift::Init(PanelDailyLoginController* owner, int dayIndex, bool hasDailyReward, int indexDailyGift) {
    controller = owner;
    index = dayIndex;
    if (textDay != nullptr) textDay->text = std::string("Day ").append(std::to_string(index + 1));
    // Progress wraps every kCycle days. If today works out as 2, days 0 and 1 are claimed, day 2
    // is active and later days are neither; without a waiting reward day 2 is claimed too.
    const int today = indexDailyGift % kCycle;
    const int day = index % kCycle;
    isActive = day == today;
    hasClaimed = day < today || (day == today && !hasDailyReward);
    if (buttonDailyGift != nullptr) buttonDailyGift->interactable = isActive;
    ShowIf(objectActive, isActive);
    SetInvites(isActive && !hasClaimed);
    ShowIf(objectClaimed, hasClaimed);
    // The first cycle shows items, and from indexDailyGift == kCycle on coins take their place.
    ShowIf(panelItem, indexDailyGift < kCycle);
    ShowIf(panelCoin, indexDailyGift >= kCycle);
}

void PanelDailyGift::OnClickDailyGift() {
    // Today's button stays clickable after the claim, so this check is what stops a second one.
    if (!isActive || hasClaimed) return;
    if (controller != nullptr) controller->ClaimDailyGift(*this);
    hasClaimed = true;
    ShowIf(objectClaimed, true);
    SetInvites(false);
}

void PanelDailyGift::SetInvites(bool invites) {
    if (animator != nullptr) animator->SetBool("Active", invites);
}

}  // namespace game
