// Where a rendered line of text goes in its box: shrunk (never grown) to fit, centred
// vertically, and left, centred or right as asked. Pure, in output pixels.
#pragma once

#include "platform/render/DrawList.h"

namespace engine {

RectF PlaceText(float textWidth, float textHeight, const RectF& box, TextAlign align);

}  // namespace engine
