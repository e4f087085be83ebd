// The base of everything a canvas draws (images, texts). Its rectangle comes from the
// RectTransform on the same object; its colour is multiplied by a tint that buttons set
// for their pressed and disabled looks, and by the alpha of the canvas groups above it.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace engine {

class Graphics;
class RectTransform;

struct UiDrawContext {
    Graphics& graphics;
    DrawList& out;
    float alpha;  // from the canvas groups above
};

class UiGraphic : public Component {
public:
    Color color;
    Color tint;                 // set by a Selectable; white when untouched
    bool raycastTarget = true;  // catches touches (and so blocks what lies below)

    RectTransform* rectTransform() const;
    // Adds this element's drawing, if it has anything to draw.
    virtual void Emit(const UiDrawContext& context) = 0;

protected:
    Color FinalColor(float groupAlpha) const;
};

}  // namespace engine
