// Draws one sprite of the atlas at its object's position, scale (a negative scale mirrors)
// and z angle. Larger z is further away; among equal z, higher sortingOrder is in front.
// In tiled mode the sprite repeats over an area and its texture offset scrolls, which is
// how the parallax backgrounds move.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/render/Color.h"

namespace engine {

struct SpriteFrame;

class SpriteRenderer final : public Component {
public:
    enum class DrawMode { Simple, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : spriteName_(std::move(spriteName)) {}

    const std::string& sprite() const { return spriteName_; }
    void SetSprite(std::string spriteName);
    // A number that changes whenever this renderer's sprite does and that no other renderer
    // ever has: what copies another's sprite each frame skips the comparing of names while
    // both stamps are the ones it last saw.
    std::uint64_t spriteStamp() const { return spriteStamp_; }
    // The atlas frame of the sprite, or nullptr when there is none of that name.
    const SpriteFrame* frame();

    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    DrawMode drawMode = DrawMode::Simple;
    Vector2 tiledSize{};      // world units covered in tiled mode, centred on the object
    Vector2 textureOffset{};  // in repeats of the sprite; 0.5 shifts by half a sprite
    // In tiled mode, a drift of the texture by itself, in repeats per second of game time
    // (it stands still in the pause): added to textureOffset only as a frame is drawn. No
    // rule reads it, so a drifting picture changes nothing a run does and costs nothing where
    // no frame is drawn.
    Vector2 textureDrift{};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::uint64_t NextStamp();

    std::string spriteName_;
    std::uint64_t spriteStamp_ = NextStamp();
    const SpriteFrame* frame_ = nullptr;
    unsigned frameVersion_ = 0;  // atlas version the cached frame belongs to
};

}  // namespace engine
