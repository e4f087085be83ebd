// What is on screen: the atlas, the cameras and sprite renderers that are switched on, and
// the passes drawn over the scene (the user interface). Builds each frame's draw list in
// logical pixels; owned by the engine as a service, found with Graphics::Of(engine).
//
// The logical screen is the 1280 x 720 reference (16:9) until the shell gives it the shape
// of its window (ScreenShape): a wider screen is wider, a narrower one taller, never smaller
// than the reference either way, so the world and the panels keep their pixel sizes and the
// camera keeps its height in world units. Headless runs keep the reference, so what a run
// does never depends on a window. The safe area is the part no notch or rounded corner
// covers; the shell sets its insets (none by default).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Services.h"
#include "platform/engine/Vector.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

class Camera;
class Engine;
class SpriteRenderer;

class Graphics final : public Service {
public:
    // The reference screen, in logical pixels.
    static constexpr float kLogicalWidth = 1280.0f;
    static constexpr float kLogicalHeight = 720.0f;

    struct Insets {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    static Graphics& Of(Engine& engine);

    void SetAtlas(std::shared_ptr<const SpriteAtlas> atlas);
    const SpriteAtlas* atlas() const { return atlas_.get(); }
    // The sprite of this name, or nullptr; a name the atlas lacks is logged once.
    const SpriteFrame* FindSprite(const std::string& name);
    // Bumped by SetAtlas, so that renderers know their cached sprite is stale.
    unsigned atlasVersion() const { return atlasVersion_; }

    // The logical screen's size; sizes under the reference's are raised to it.
    void SetScreenSize(Vector2 size);
    Vector2 screenSize() const { return screenSize_; }
    RectF screenRect() const { return {0.0f, 0.0f, screenSize_.x, screenSize_.y}; }
    // Insets of the safe area from the screen's edges, logical pixels (negative ones are 0).
    void SetSafeArea(Insets insets);
    const Insets& safeAreaInsets() const { return safeArea_; }
    RectF safeRect() const;

    // The first camera switched on, or nullptr.
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    // Where a world point appears on screen with the main camera, in logical pixels.
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    float PixelsPerUnit() const;

    // Passes drawn after the scene, in ascending order (the user interface uses them).
    using Pass = std::function<void(DrawList&)>;
    int AddOverlay(int order, Pass pass);
    void RemoveOverlay(int id);

    // The whole frame: the scene's sprites back to front, then the overlays.
    void BuildFrame(DrawList& out);
    std::size_t SpriteRendererCount() const { return renderers_.size(); }

private:
    friend class SpriteRenderer;
    friend class Camera;
    void Add(SpriteRenderer& renderer);
    void Remove(SpriteRenderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void BuildWorld(DrawList& out);

    Vector2 screenSize_{kLogicalWidth, kLogicalHeight};
    Insets safeArea_{};
    std::shared_ptr<const SpriteAtlas> atlas_;
    unsigned atlasVersion_ = 1;
    std::set<std::string> reportedMissing_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    struct Overlay {
        int id;
        int order;
        Pass pass;
    };
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
};

}  // namespace engine
