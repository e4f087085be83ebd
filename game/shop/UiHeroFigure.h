// Draws a menu hero preview on the user interface. The preview's CharacterCustom puts sprites
// on six sprite renderers, which are kept switched off (the world is drawn under the panels);
// this component copies each part's sprite onto an image of the canvas after every frame and
// places the parts by the rig for the look the sprites belong to, with a short pop when the
// look changes. A component on the preview's root, which is the point the feet stand on;
// the parts are its children.
#pragma once

#include <array>
#include <string>

#include "game/player/HeroRig.h"
#include "platform/engine/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class UiHeroFigure final : public engine::Component {
public:
    HeroRig rig;
    float pixelsPerUnit = 300.0f;  // canvas pixels per world unit of the small look
    float popSeconds = 0.25f;      // real seconds of the pop on a change of look
    float popGrowth = 0.15f;       // the pop's largest extra size, a fraction
    // In the order of HeroRig::kParts (head, body, hands, legs); what CharacterCustom writes.
    std::array<engine::SpriteRenderer*, 6> renderers{};
    std::array<engine::Image*, 6> images{};

    // The look a hero sprite belongs to: the catalogue names it in the path
    // ("hero/skin3/big/head"); anything else counts as the small look.
    static HeroLook LookOfSprite(const std::string& sprite);

protected:
    void LateUpdate() override;

private:
    void Place(HeroLook look);

    bool placed_ = false;
    HeroLook look_ = HeroLook::Normal;
    float popLeft_ = 0.0f;
};

}  // namespace game
