// A few lines of text on the user interface: the text is broken at spaces into lines that
// fit the rectangle's width, and the lines are stacked, centred vertically. The drawing
// back-end cannot measure text headless, so widths are judged from an average glyph
// advance; each line still shrinks to fit if it comes out wider.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/UiGraphic.h"

namespace engine {

class TextBlock final : public UiGraphic {
public:
    TextBlock() = default;
    explicit TextBlock(std::string value) : text(std::move(value)) {}

    std::string text;
    std::string font = "ui";
    float fontSize = 32.0f;
    float lineSpacing = 1.2f;      // line height, in font sizes
    float averageAdvance = 0.56f;  // mean glyph width, in font sizes (a rounded bold face)
    TextAlign align = TextAlign::Center;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;

    // The lines the text is drawn in for a rectangle `width` canvas pixels wide. A word
    // longer than a line gets a line of its own; an explicit "\n" always breaks.
    std::vector<std::string> Lines(float width) const;
    void Emit(const UiDrawContext& context) override;
};

}  // namespace engine
