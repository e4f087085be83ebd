// A line of text on the user interface, fitted into its rectangle. With a font the drawing
// back-end knows (a TrueType file registered by name) the back-end renders it; with a
// sprite font of the atlas (the chunky number font of the HUD) it is drawn from glyph
// sprites, scaled to the font size.
#pragma once

#include <map>
#include <string>

#include "platform/ui/UiGraphic.h"

namespace engine {

// Glyphs drawn from atlas sprites: each character names the sprite that draws it.
struct SpriteFont {
    std::map<char, std::string> glyphs;
    float spacing = 0.0f;  // extra canvas pixels between glyphs, at a size of 48
};

class Text final : public UiGraphic {
public:
    Text() = default;
    explicit Text(std::string value) : text(std::move(value)) {}

    std::string text;
    std::string font = "ui";
    float fontSize = 32.0f;
    TextAlign align = TextAlign::Center;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;

    void Emit(const UiDrawContext& context) override;

private:
    void EmitSpriteGlyphs(const SpriteFont& spriteFont, RectF box, const UiDrawContext& context, Color final) const;
};

}  // namespace engine
