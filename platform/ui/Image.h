// A sprite on the user interface. Simple stretches the sprite over the rectangle; sliced
// keeps its corners at their size and stretches the middle (panel frames); filled shows a
// part of it (health bars, loading bars, cool-down dials).
#pragma once

#include <string>

#include "platform/engine/Vector.h"
#include "platform/ui/UiGraphic.h"

namespace engine {

struct SpriteFrame;

class Image final : public UiGraphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0 to 1
    // Horizontal: fills from the left (false: from the right). Vertical: from the bottom
    // (false: from the top). Radial: clockwise from the top (false: anticlockwise).
    bool fillFromStart = true;
    float sliceBorder = 0.0f;  // canvas pixels kept unstretched at each edge, for sliced
    bool preserveAspect = false;

    // The sprite's own size in canvas pixels (one art unit is one canvas pixel).
    Vector2 NativeSize(Graphics& graphics) const;
    void Emit(const UiDrawContext& context) override;

private:
    void EmitSimple(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const;
    void EmitSliced(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const;
    void EmitFilled(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const;
};

}  // namespace engine
