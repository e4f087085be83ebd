/*
 * Keeps a renderer listed in Graphics while it is enabled and caches its atlas frame, which is
 * looked up again only after the sprite's name or the atlas version changes.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Graphics.h"

namespace engine {

std::uint64_t SpriteRenderer::NextStamp() {
    // Game objects live on the main thread only; 64 bits never run out.
    static std::uint64_t last = 0;
    return ++last;
}

void SpriteRenderer::SetSprite(std::string spriteName) {
    // Setting the same name again keeps both the stamp and the cached frame.
    if (spriteName == spriteName_) return;
    spriteName_ = std::move(spriteName);
    spriteStamp_ = NextStamp();
    // Atlas versions start at 1, so 0 forces a new lookup in frame().
    frameVersion_ = 0;
}

const SpriteFrame* SpriteRenderer::frame() {
    Graphics& graphics = Graphics::Of(engine());
    if (frameVersion_ != graphics.atlasVersion()) {
        frame_ = spriteName_.empty() ? nullptr : graphics.FindSprite(spriteName_);
        frameVersion_ = graphics.atlasVersion();
    }
    return frame_;
}

void SpriteRenderer::OnEnable() { Graphics::Of(engine()).Add(*this); }
void SpriteRenderer::OnDisable() { Graphics::Of(engine()).Remove(*this); }

}  // namespace engine
