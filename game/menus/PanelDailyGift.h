// One day of the daily-login calendar: its label, today's highlight, the claimed mark, the
// reward artwork of the first week or of later weeks, and the claim button that works only
// on today's unclaimed cell. Owned by the calendar (PanelDailyLoginController).
#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelDailyLoginController;

class PanelDailyGift final : public engine::Component {
public:
    static constexpr int kCycle = 7;  // days in one week of the calendar

    int index = 0;  // absolute day of the cell, 0 = the first day ever
    engine::Text* textDay = nullptr;
    engine::Button* buttonDailyGift = nullptr;
    engine::GameObject* objectActive = nullptr;
    engine::GameObject* objectClaimed = nullptr;
    PanelDailyLoginController* controller = nullptr;
    engine::GameObject* panelCoin = nullptr;  // later weeks' artwork
    engine::GameObject* panelItem = nullptr;  // first week's artwork
    engine::Animator* animator = nullptr;     // bool "Active": the cell invites a tap
    bool isActive = false;
    bool hasClaimed = false;

    void Init(PanelDailyLoginController* owner, int dayIndex, bool hasDailyReward, int indexDailyGift);
    void OnClickDailyGift();

protected:
    void Awake() override;

private:
    void SetInvites(bool invites);
};

}  // namespace game
