/*
 * Turns the enabled cameras and sprite renderers into one frame's draw list, and maps points
 * between world and screen. BuildFrame sets the clear colour, has BuildWorld sort the sprites and
 * emit each as one quad or as a grid of cut tiles, then runs the overlay passes on the same list.
 * Drawing and the point conversions share one mapping, taken from the main camera and the logical
 * screen size, so they agree on where a world point lies. Renderers and cameras are held as plain
 * pointers, so each must be removed before it is destroyed.
 */
#include "platform/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 57.29577951f;

// The z angle a transform is drawn at, in degrees, counter-clockwise. A mirroring node (an
// odd number of negative x and y scales) turns everything below it the other way, as in a
// mirror image: a hero facing right swings its limbs as the one facing left does, mirrored.
// The world rotation does not know about mirrors, so the angle is summed up the chain:
// angle = a_root + m_root (a_1 + m_1 (a_2 + ...)), m = -1 for a mirroring node.
float AngleOf(const Transform& transform) {
    float angle = 0.0f;
    for (const Transform* node = &transform; node != nullptr; node = node->parent()) {
        // The turned x axis gives the node's own z angle, whatever form the rotation is stored in.
        const Vector3 right = node->localRotation() * Vector3{1.0f, 0.0f, 0.0f};
        const Vector3 scale = node->localScale();
        const bool mirrors = (scale.x < 0.0f) != (scale.y < 0.0f);
        // Works from the leaf up to the root, so a mirroring node negates only what was summed
        // below it, not its own angle. A child at 30 degrees under a mirrored parent at 10 comes
        // out at 10 - 30 = -20.
        angle = std::atan2(right.y, right.x) * kRadToDeg + (mirrors ? -angle : angle);
    }
    return angle;
}

// The camera's view on the logical screen: its centre in the screen's middle, its height the
// screen's height.
struct ViewMapping {
    Vector2 center{};
    Vector2 screen{Graphics::kLogicalWidth, Graphics::kLogicalHeight};
    float pixelsPerUnit = 100.0f;

    // World y points up and screen y down, hence the minus. At 100 pixels per unit on a 720 high
    // screen, a point one unit above the centre lands at y = 260.
    Vector2 ToScreen(Vector2 world) const {
        return {screen.x * 0.5f + (world.x - center.x) * pixelsPerUnit,
                screen.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    RectF ScreenRect() const { return {0.0f, 0.0f, screen.x, screen.y}; }
};

// With no camera the world origin sits mid-screen at 100 pixels per unit, the scale a camera of
// size 3.6 gives on a 720 high screen.
ViewMapping MappingOf(const Camera* camera, Vector2 screen) {
    ViewMapping mapping;
    mapping.screen = screen;
    if (camera == nullptr) return mapping;
    mapping.center = camera->transform().position().xy();
    // The floor of 0.01 keeps a zero or negative camera size from dividing by zero or turning the
    // view over.
    mapping.pixelsPerUnit = screen.y / (2.0f * std::max(camera->orthographicSize, 0.01f));
    return mapping;
}

void EmitSimple(const SpriteFrame& frame, SpriteRenderer& renderer, const ViewMapping& view, DrawList& out) {
    const Transform& transform = renderer.transform();
    const Vector3 scale = transform.lossyScale();
    const float w = frame.width * std::fabs(scale.x) * view.pixelsPerUnit;
    const float h = frame.height * std::fabs(scale.y) * view.pixelsPerUnit;
    if (w <= 0.0f || h <= 0.0f) return;
    // A negative scale and the renderer's own flip cancel each other out.
    const bool flipX = (scale.x < 0.0f) != renderer.flipX;
    const bool flipY = (scale.y < 0.0f) != renderer.flipY;
    // The pivot is mirrored with the picture, so the object's position stays on the same spot of
    // the sprite: 0.25 of a 100 pixel width is 25 from the left, or 75 when flipped.
    const float pivotX = (flipX ? 1.0f - frame.pivotX : frame.pivotX) * w;
    // The frame's pivot counts from the bottom but the quad's from the top, so here it is the
    // unflipped case that takes 1 - pivotY.
    const float pivotY = (flipY ? frame.pivotY : 1.0f - frame.pivotY) * h;
    const Vector2 at = view.ToScreen(transform.position().xy());

    QuadCommand quad;
    quad.page = frame.page;
    quad.source = {static_cast<float>(frame.x), static_cast<float>(frame.y), static_cast<float>(frame.w),
                   static_cast<float>(frame.h)};
    quad.destination = {at.x - pivotX, at.y - pivotY, w, h};
    // AngleOf is counter-clockwise and the quad's angle clockwise.
    quad.angleDegrees = -AngleOf(transform);
    quad.centerX = pivotX;
    quad.centerY = pivotY;
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.color = renderer.color;
    // Cull by the circle the quad sweeps when it turns about its pivot.
    const float reach = std::hypot(std::max(pivotX, w - pivotX), std::max(pivotY, h - pivotY));
    // The reach is the distance from the pivot to the farthest corner, so no angle can bring a
    // culled quad into view. A 100 x 100 quad with its pivot at (25, 50) reaches about 90 pixels.
    if (!RectF{at.x - reach, at.y - reach, 2 * reach, 2 * reach}.Overlaps(view.ScreenRect())) return;
    out.Add(quad);
}

// Floor rather than truncation, so negatives wrap upwards too: -0.25 gives 0.75.
float Wrap01(float value) { return value - std::floor(value); }

// A texture offset moved on by its drift over `seconds`, within one repeat; worked out in
// double, so a long-running clock does not make the drift step.
float DriftedOffset(float offset, float drift, double seconds) {
    // An offset of 0.25 drifting 0.1 a second has reached 1.05 after 8 seconds, which is 0.05
    // within the repeat.
    const double moved = static_cast<double>(offset) + static_cast<double>(drift) * seconds;
    return static_cast<float>(moved - std::floor(moved));
}

// Repeats the sprite over the renderer's area, shifted by its texture offset, cutting the
// pieces at the area's edges.
void EmitTiled(const SpriteFrame& frame, SpriteRenderer& renderer, const ViewMapping& view, DrawList& out) {
    const Transform& transform = renderer.transform();
    const Vector3 scale = transform.lossyScale();
    const float tileW = frame.width * std::fabs(scale.x) * view.pixelsPerUnit;
    const float tileH = frame.height * std::fabs(scale.y) * view.pixelsPerUnit;
    const float areaW = renderer.tiledSize.x * std::fabs(scale.x) * view.pixelsPerUnit;
    const float areaH = renderer.tiledSize.y * std::fabs(scale.y) * view.pixelsPerUnit;
    // The tile size is both a divisor and the loops' step below, so a tile under one pixel is
    // skipped; a zero one would never advance.
    if (tileW < 1.0f || tileH < 1.0f || areaW <= 0.0f || areaH <= 0.0f) return;
    const Vector2 centre = view.ToScreen(transform.position().xy());
    const RectF area{centre.x - areaW * 0.5f, centre.y - areaH * 0.5f, areaW, areaH};
    // Atlas pixels per screen pixel: a 128 pixel frame drawn 100 wide gives 1.28, so cutting 25
    // pixels off its left starts the source 32 pixels in.
    const float pixelToSourceX = static_cast<float>(frame.w) / tileW;
    const float pixelToSourceY = static_cast<float>(frame.h) / tileH;

    const double seconds = renderer.engine().time().time();
    const float offsetX = DriftedOffset(renderer.textureOffset.x, renderer.textureDrift.x, seconds);
    const float offsetY = DriftedOffset(renderer.textureOffset.y, renderer.textureDrift.y, seconds);
    // The grid starts up to one tile before the area, so its first column covers the left edge.
    // Wrapping again matters because the conversion to float can round an offset just under 1 up
    // to 1.
    const float startX = area.x - Wrap01(offsetX) * tileW;
    // Negated because y runs down on screen: an offset of 0.25 starts the grid 0.75 of a tile
    // above the area, which moves the picture down by a quarter.
    const float startY = area.y - Wrap01(-offsetY) * tileH;
    for (float y = startY; y < area.y + area.h; y += tileH) {
        for (float x = startX; x < area.x + area.w; x += tileW) {
            const float left = std::max(x, area.x);
            const float top = std::max(y, area.y);
            const float right = std::min(x + tileW, area.x + area.w);
            const float bottom = std::min(y + tileH, area.y + area.h);
            // Rounding can leave a strip of no size at an edge.
            if (right <= left || bottom <= top) continue;
            const RectF destination{left, top, right - left, bottom - top};
            if (!destination.Overlaps(view.ScreenRect())) continue;
            QuadCommand quad;
            quad.page = frame.page;
            quad.source = {static_cast<float>(frame.x) + (left - x) * pixelToSourceX,
                           static_cast<float>(frame.y) + (top - y) * pixelToSourceY,
                           destination.w * pixelToSourceX, destination.h * pixelToSourceY};
            quad.destination = destination;
            quad.color = renderer.color;
            out.Add(quad);
        }
    }
}

}  // namespace

void Graphics::SetScreenSize(Vector2 size) {
    screenSize_ = {std::max(size.x, kLogicalWidth), std::max(size.y, kLogicalHeight)};
}

void Graphics::SetSafeArea(Insets insets) {
    safeArea_ = {std::max(insets.left, 0.0f), std::max(insets.top, 0.0f), std::max(insets.right, 0.0f),
                 std::max(insets.bottom, 0.0f)};
}

RectF Graphics::safeRect() const {
    // Insets that together exceed the screen give an empty rectangle, not a negative size.
    const float width = std::max(0.0f, screenSize_.x - safeArea_.left - safeArea_.right);
    const float height = std::max(0.0f, screenSize_.y - safeArea_.top - safeArea_.bottom);
    return {safeArea_.left, safeArea_.top, width, height};
}

Graphics& Graphics::Of(Engine& engine) {
    // The first caller creates the service; later ones share it.
    if (Graphics* graphics = engine.services().Find<Graphics>()) return *graphics;
    return engine.services().Emplace<Graphics>();
}

// Replacing the atlas can free the frames renderers have cached, so the version must change with
// it. Clearing the reported names lets each be logged again if the new atlas lacks it too.
void Graphics::SetAtlas(std::shared_ptr<const SpriteAtlas> atlas) {
    atlas_ = std::move(atlas);
    ++atlasVersion_;
    reportedMissing_.clear();
}

const SpriteFrame* Graphics::FindSprite(const std::string& name) {
    const SpriteFrame* frame = atlas_ ? atlas_->Find(name) : nullptr;
    // The insert succeeds only the first time, which keeps a sprite looked up every frame from
    // flooding the log. Without an atlas nothing is logged.
    if (frame == nullptr && atlas_ && reportedMissing_.insert(name).second) {
        Log::Error("sprite \"", name, "\" is not in the atlas; it is not drawn");
    }
    return frame;
}

void Graphics::Add(SpriteRenderer& renderer) { renderers_.push_back(&renderer); }

// Keeps the others in the order they were switched on, which BuildWorld uses to break ties.
void Graphics::Remove(SpriteRenderer& renderer) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), &renderer), renderers_.end());
}

void Graphics::Add(Camera& camera) { cameras_.push_back(&camera); }

// Order matters here as well: when the front camera goes, the next one becomes the main camera.
void Graphics::Remove(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

float Graphics::PixelsPerUnit() const { return MappingOf(mainCamera(), screenSize_).pixelsPerUnit; }

Vector2 Graphics::WorldToScreen(Vector2 world) const { return MappingOf(mainCamera(), screenSize_).ToScreen(world); }

// The inverse of ViewMapping::ToScreen; a change to one needs the same change in the other.
Vector2 Graphics::ScreenToWorld(Vector2 screen) const {
    const ViewMapping view = MappingOf(mainCamera(), screenSize_);
    return {view.center.x + (screen.x - screenSize_.x * 0.5f) / view.pixelsPerUnit,
            view.center.y - (screen.y - screenSize_.y * 0.5f) / view.pixelsPerUnit};
}

int Graphics::AddOverlay(int order, Pass pass) {
    const int id = nextOverlayId_++;
    overlays_.push_back({id, order, std::move(pass)});
    // A stable sort, so passes of equal order run in the order they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void Graphics::RemoveOverlay(int id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
                    overlays_.end());
}

void Graphics::BuildFrame(DrawList& out) {
    out.Clear();
    const Camera* camera = mainCamera();
    out.clearColor = camera != nullptr ? camera->backgroundColor : Color::Black();
    if (camera != nullptr) BuildWorld(out);
    // Copied first: a pass may switch a canvas off, which removes its overlay.
    const std::vector<Overlay> overlays = overlays_;
    // A pass removed by an earlier one still runs this frame, and one added meanwhile waits for
    // the next.
    for (const Overlay& overlay : overlays) overlay.pass(out);
}

void Graphics::BuildWorld(DrawList& out) {
    const ViewMapping view = MappingOf(mainCamera(), screenSize_);
    struct Entry {
        float z;
        int order;
        std::size_t index;
        SpriteRenderer* renderer;
        const SpriteFrame* frame;
    };
    std::vector<Entry> entries;
    entries.reserve(renderers_.size());
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        SpriteRenderer* renderer = renderers_[i];
        const SpriteFrame* frame = renderer->frame();
        if (frame == nullptr || renderer->color.a <= 0.0f) continue;
        // Depth is read once here, so the sort compares fixed values and does not work out world
        // positions at every comparison.
        entries.push_back({renderer->transform().position().z, renderer->sortingOrder, i, renderer, frame});
    }
    // Back to front: far (large z) first; then by order; then as they were switched on.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        // The index makes every pair distinct, so sprites that tie keep the same order from frame
        // to frame even though std::sort is not stable.
        return a.index < b.index;
    });
    for (const Entry& entry : entries) {
        if (entry.renderer->drawMode == SpriteRenderer::DrawMode::Tiled) {
            EmitTiled(*entry.frame, *entry.renderer, view, out);
        } else {
            EmitSimple(*entry.frame, *entry.renderer, view, out);
        }
    }
}

}  // namespace engine
