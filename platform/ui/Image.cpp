/*
 * Turns a sprite name and a laid-out rectangle into draw commands. Emit resolves the frame, the
 * final colour and the scaled box once, then hands them to the one emitter that matches the type.
 * Simple, sliced and straight fills go out as quads through AddQuad, while a partial radial fill
 * goes out as a single batch of triangles. Sources are in atlas pixels and destinations in canvas
 * pixels, so each cut has to be made in both.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Turns a frame's width and height into canvas pixels: a frame 0.64 wide is 64 pixels wide.
constexpr float kArtUnitsPerWorldUnit = 100.0f;

RectF SourceOf(const SpriteFrame& frame) {
    return {static_cast<float>(frame.x), static_cast<float>(frame.y), static_cast<float>(frame.w),
            static_cast<float>(frame.h)};
}

// Drops empty and negative destinations, so callers may pass pieces that came out with no size.
void AddQuad(const UiDrawContext& context, int page, RectF source, RectF destination, Color color) {
    if (destination.w <= 0.0f || destination.h <= 0.0f) return;
    QuadCommand quad;
    quad.page = page;
    quad.source = source;
    quad.destination = destination;
    quad.color = color;
    context.out.Add(quad);
}

// Gives the largest rectangle of the frame's proportions that fits the box, centred on the axis
// with room to spare. A square frame in a 200 x 100 box gets w = 100 and moves right by 50.
RectF FitAspect(RectF box, const SpriteFrame& frame) {
    const float aspect = frame.width / std::max(frame.height, 1e-6f);
    if (box.w / std::max(box.h, 1e-6f) > aspect) {
        const float w = box.h * aspect;
        return {box.x + (box.w - w) * 0.5f, box.y, w, box.h};
    }
    const float h = box.w / aspect;
    return {box.x, box.y + (box.h - h) * 0.5f, box.w, h};
}

}  // namespace

Vector2 Image::NativeSize(Graphics& graphics) const {
    const SpriteFrame* frame = graphics.FindSprite(sprite);
    if (frame == nullptr) return {};
    return {frame->width * kArtUnitsPerWorldUnit, frame->height * kArtUnitsPerWorldUnit};
}

void Image::Emit(const UiDrawContext& context) {
    const RectTransform* layout = rectTransform();
    if (layout == nullptr || sprite.empty()) return;
    const SpriteFrame* frame = context.graphics.FindSprite(sprite);
    if (frame == nullptr) return;
    const Color final = FinalColor(context.alpha);
    if (final.a <= 0.0f) return;
    RectF box = layout->canvasRect();
    if (preserveAspect) box = FitAspect(box, *frame);
    switch (type) {
        case Type::Simple: EmitSimple(*frame, box, context, final); break;
        case Type::Sliced: EmitSliced(*frame, box, context, final); break;
        case Type::Filled: EmitFilled(*frame, box, context, final); break;
    }
}

void Image::EmitSimple(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const {
    AddQuad(context, frame.page, SourceOf(frame), box, final);
}

void Image::EmitSliced(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const {
    // Source pixels per canvas pixel: the atlas is drawn finer than the canvas.
    const float density = static_cast<float>(frame.w) / std::max(frame.width * kArtUnitsPerWorldUnit, 1e-6f);
    // Borders never overlap, even on a box smaller than the two corners.
    const float border = std::min({sliceBorder, box.w * 0.5f, box.h * 0.5f});
    const RectF source = SourceOf(frame);
    // Density converts the border to atlas pixels: a frame 128 pixels and 0.64 units wide has
    // density 2, so a border of 10 samples 20. The box does not limit this value, so in a tiny box
    // the corners are squeezed, not cropped.
    const float sourceBorder = std::min({sliceBorder * density, source.w * 0.5f, source.h * 0.5f});
    const float sx[4] = {source.x, source.x + sourceBorder, source.x + source.w - sourceBorder, source.x + source.w};
    const float sy[4] = {source.y, source.y + sourceBorder, source.y + source.h - sourceBorder, source.y + source.h};
    // Four cuts bound three bands: a box at 0, 100 wide with a border of 10, is cut at 0, 10, 90
    // and 100.
    const float dx[4] = {box.x, box.x + border, box.x + box.w - border, box.x + box.w};
    const float dy[4] = {box.y, box.y + border, box.y + box.h - border, box.y + box.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(context, frame.page, {sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]},
                    {dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]}, final);
        }
    }
}

// Crops rather than squeezes: source and destination lose the same fraction, so the visible part
// stays in place as the amount changes.
void Image::EmitFilled(const SpriteFrame& frame, RectF box, const UiDrawContext& context, Color final) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const RectF source = SourceOf(frame);
    if (fillMethod == FillMethod::Horizontal) {
        const float w = box.w * amount;
        const float sw = source.w * amount;
        if (fillFromStart) {
            AddQuad(context, frame.page, {source.x, source.y, sw, source.h}, {box.x, box.y, w, box.h}, final);
        } else {
            // Both right edges stay fixed. At 0.25, a 200-pixel box and an 80-pixel source give w
            // = 50 and sw = 20, starting 150 and 60 from the left.
            AddQuad(context, frame.page, {source.x + source.w - sw, source.y, sw, source.h},
                    {box.x + box.w - w, box.y, w, box.h}, final);
        }
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = box.h * amount;
        const float sh = source.h * amount;
        if (fillFromStart) {  // from the bottom up
            AddQuad(context, frame.page, {source.x, source.y + source.h - sh, source.w, sh},
                    {box.x, box.y + box.h - h, box.w, h}, final);
        } else {
            AddQuad(context, frame.page, {source.x, source.y, source.w, sh}, {box.x, box.y, box.w, h}, final);
        }
        return;
    }
    // A full dial is the whole sprite, so one quad does instead of 64 triangles.
    if (amount >= 1.0f) {
        AddQuad(context, frame.page, source, box, final);
        return;
    }
    // Radial: a fan of thin slices from the centre, starting at the top.
    GeometryCommand fan;
    fan.page = frame.page;
    fan.color = final;
    // A full turn has 64 slices and a part takes its share rounded up: 0.25 gives 16, and 0.01
    // still gives 1.
    const int slices = std::max(1, static_cast<int>(std::ceil(amount * 64.0f)));
    // Angle 0 points up and positive angles run clockwise, so a quarter filled from the start ends
    // at the middle of the right edge.
    const float sweep = amount * 6.2831853f * (fillFromStart ? 1.0f : -1.0f);
    auto pointAt = [&](float angle) {
        // Where a ray from the centre at this angle leaves the box; the sprite maps alike.
        const float dirX = std::sin(angle);
        const float dirY = -std::cos(angle);
        // Stretches the direction to the edge of a unit square. The larger component is at least
        // about 0.707, so the divisor is never zero; at 45 degrees the reach is 0.707 and the
        // point is the corner (1, 0).
        const float reach = 0.5f / std::max(std::fabs(dirX), std::fabs(dirY));
        const float ux = 0.5f + dirX * reach;
        const float uy = 0.5f + dirY * reach;
        return GeometryCommand::Vertex{box.x + ux * box.w, box.y + uy * box.h, source.x + ux * source.w,
                                       source.y + uy * source.h};
    };
    const GeometryCommand::Vertex centre{box.x + box.w * 0.5f, box.y + box.h * 0.5f, source.x + source.w * 0.5f,
                                         source.y + source.h * 0.5f};
    for (int i = 0; i < slices; ++i) {
        fan.vertices.push_back(centre);
        // A slice's end uses the same expression as the next slice's start, so neighbouring
        // triangles share exact points.
        fan.vertices.push_back(pointAt(sweep * static_cast<float>(i) / static_cast<float>(slices)));
        fan.vertices.push_back(pointAt(sweep * static_cast<float>(i + 1) / static_cast<float>(slices)));
    }
    context.out.Add(std::move(fan));
}

}  // namespace engine
