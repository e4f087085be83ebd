/*
 * A line is drawn by one of two routes, depending on whether the UiSystem finds a sprite font
 * under the name in font. If it does, EmitSpriteGlyphs() measures the line and adds one quad per
 * glyph; if not, a single TextCommand leaves the glyphs to the back-end. Both take their box from
 * canvasRect(), so ancestors' scales count.
 */
#include "platform/ui/Text.h"

#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void Text::Emit(const UiDrawContext& context) {
    const RectTransform* layout = rectTransform();
    if (layout == nullptr || text.empty()) return;
    const Color final = FinalColor(context.alpha);
    if (final.a <= 0.0f) return;
    const RectF box = layout->canvasRect();
    if (const SpriteFont* spriteFont = UiSystem::Of(engine()).FindSpriteFont(font)) {
        EmitSpriteGlyphs(*spriteFont, box, context, final);
        return;
    }
    TextCommand command;
    command.text = text;
    command.font = font;
    // Text follows the element's scale, as a pressed button's label shrinks with it.
    command.size = fontSize * (box.h / std::max(layout->rect().h, 1e-6f));
    command.box = box;
    command.align = align;
    command.color = final;
    command.outline = outlineColor;
    // The outline does not pass through FinalColor(), so without this it would stay behind while a
    // canvas group fades the text.
    command.outline.a *= context.alpha;
    command.outlineWidth = outlineWidth;
    context.out.Add(std::move(command));
}

void Text::EmitSpriteGlyphs(const SpriteFont& spriteFont, RectF box, const UiDrawContext& context,
                            Color final) const {
    struct Glyph {
        const SpriteFrame* frame;
        float width;
    };
    std::vector<Glyph> glyphs;
    // Size 32 in a box laid out 50 high but drawn 47 high becomes 30.08; the tiny floor prevents a
    // division by zero.
    float height = fontSize * (box.h / std::max(rectTransform()->rect().h, 1e-6f));
    float spacing = spriteFont.spacing * height / 48.0f;
    float total = 0.0f;
    for (char c : text) {
        const auto found = spriteFont.glyphs.find(c);
        if (found == spriteFont.glyphs.end()) continue;  // characters the font lacks are left out
        const SpriteFrame* frame = context.graphics.FindSprite(found->second);
        if (frame == nullptr) continue;
        const float width = height * frame->width / std::max(frame->height, 1e-6f);
        glyphs.push_back({frame, width});
        // The gap is counted before every glyph but the first, so total ends at the last glyph's
        // edge.
        total += width + (glyphs.size() > 1 ? spacing : 0.0f);
    }
    // A line wider than its box is drawn smaller, never past the box's ends.
    if (total > box.w && total > 0.0f) {
        // A total of 400 in a box of 300 gives 0.75. Height, gaps and widths all take the same
        // factor, which keeps the glyphs' proportions and makes the line exactly fill the box.
        const float shrink = std::max(box.w, 0.0f) / total;
        height *= shrink;
        spacing *= shrink;
        for (Glyph& glyph : glyphs) glyph.width *= shrink;
        total = std::max(box.w, 0.0f);
    }
    float x = box.x;
    if (align == TextAlign::Center) x = box.x + (box.w - total) * 0.5f;
    if (align == TextAlign::Right) x = box.x + box.w - total;
    const float y = box.y + (box.h - height) * 0.5f;
    for (const Glyph& glyph : glyphs) {
        QuadCommand quad;
        quad.page = glyph.frame->page;
        quad.source = {static_cast<float>(glyph.frame->x), static_cast<float>(glyph.frame->y),
                       static_cast<float>(glyph.frame->w), static_cast<float>(glyph.frame->h)};
        quad.destination = {x, y, glyph.width, height};
        quad.color = final;
        context.out.Add(quad);
        x += glyph.width + spacing;
    }
}

}  // namespace engine
