// One level button of the world map: a square that shows a lock until its level is
// unlocked, and the hero's head on the level chosen. A tap chooses the level, only when
// unlocked. Owned by the map panel (PanelSelectMap), which gives it its id.
#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class PanelSelectMap;

class PanelWorldController final : public engine::Component {
public:
    engine::Image* imageSquare = nullptr;
    std::string spriteLock;
    std::string spriteUnlock;
    engine::GameObject* lockObj = nullptr;
    engine::Button* buttonWorld = nullptr;
    engine::Image* characterObj = nullptr;  // the hero's head, on the chosen level only
    PanelSelectMap* panelSelectMap = nullptr;
    std::string world;  // the level id this button stands for now
    bool isUnlock = false;
    bool isSelected = false;

    void Init(PanelSelectMap* owner) { panelSelectMap = owner; }
    void SetState(const std::string& worldId, bool unlocked);
    void OnClickButtonWorld();
    void SetSelectMap(bool selected);

protected:
    void Awake() override;
};

}  // namespace game
