// The sprites of the game's texture atlases: where each one sits on which page, its pivot
// and its size in world units. Loaded from the atlas index the build writes; the pictures
// themselves are loaded by the drawing back-end.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SpriteFrame {
    std::string name;
    int page = 0;
    int x = 0, y = 0, w = 0, h = 0;  // pixels on the page
    float pivotX = 0.5f;             // fraction of the width, from the left
    float pivotY = 0.5f;             // fraction of the height, from the bottom
    float width = 0.0f;              // world units
    float height = 0.0f;
};

class SpriteAtlas final {
public:
    // Reads an atlas index. On a damaged index the error names the file and what was wrong.
    static std::optional<SpriteAtlas> Load(const std::string& indexPath, std::string& error);
    static std::optional<SpriteAtlas> Parse(const std::string& text, const std::string& sourceName, std::string& error);

    const SpriteFrame* Find(const std::string& name) const;
    const std::vector<std::string>& pagePaths() const { return pagePaths_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    std::size_t size() const { return frames_.size(); }
    std::vector<std::string> Names() const;
    // For tests and tools that build an atlas in code.
    void Add(SpriteFrame frame);

private:
    std::map<std::string, SpriteFrame> frames_;
    std::vector<std::string> pagePaths_;
    float pixelsPerUnit_ = 128.0f;
};

}  // namespace engine
