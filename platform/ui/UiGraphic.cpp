/*
 * Finds a graphic's rectangle on its own object and multiplies its colour by tint and group alpha.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* UiGraphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color UiGraphic::FinalColor(float groupAlpha) const {
    Color final = color * tint;
    final.a *= groupAlpha;
    return final;
}

}  // namespace engine
