// What one frame draws, in logical screen pixels (origin top-left, y down, 1280 x 720 for the
// game's 16:9 reference view, wider or taller for other shapes), back to front. The scene
// and the user interface are turned into this list without any graphics library; a
// back-end (SDL, or a recorder in tests) draws it.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/SpriteAtlas.h"

namespace engine {

struct RectF {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool Overlaps(const RectF& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool operator==(const RectF&) const = default;
};

// A textured quad: part of an atlas page onto a screen rectangle, turned about a point.
struct QuadCommand {
    int page = 0;
    RectF source;             // pixels on the atlas page
    RectF destination;        // logical pixels
    float angleDegrees = 0;   // clockwise on screen, about `center`
    float centerX = 0;        // turning point, relative to the destination's top-left
    float centerY = 0;
    bool flipX = false;
    bool flipY = false;
    Color color;
};

// Triangles over an atlas page, for shapes a quad cannot make (a radial fill).
struct GeometryCommand {
    struct Vertex {
        float x, y;  // logical pixels
        float u, v;  // pixels on the page
    };
    int page = 0;
    std::vector<Vertex> vertices;  // every three make a triangle
    Color color;
};

enum class TextAlign { Left, Center, Right };

// A line of text in a font of the back-end's, fitted into a box.
struct TextCommand {
    std::string text;
    std::string font;  // a font the back-end knows by name
    float size = 32;   // pixel height of the font
    RectF box;
    TextAlign align = TextAlign::Center;
    Color color;
    Color outline = Color::Clear();  // drawn behind the text when not clear
    float outlineWidth = 0;
};

using DrawCommand = std::variant<QuadCommand, GeometryCommand, TextCommand>;

class DrawList final {
public:
    void Clear() { commands_.clear(); }
    void Add(const QuadCommand& quad) { commands_.emplace_back(quad); }
    void Add(GeometryCommand geometry) { commands_.emplace_back(std::move(geometry)); }
    void Add(TextCommand text) { commands_.emplace_back(std::move(text)); }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    Color clearColor = Color::Black();

private:
    std::vector<DrawCommand> commands_;
};

// Draws a list. The SDL back-end and a test recorder implement it.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine
