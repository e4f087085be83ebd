/*
 * Reads the atlas index from JSON into a map of frames by name and a list of page paths, and looks
 * frames up for drawing. Load reads the file and leaves the parsing to Parse, which gathers
 * problems as it goes and returns no atlas if there were any.
 */
#include "platform/render/SpriteAtlas.h"

#include <filesystem>

#include "platform/engine/TextFile.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonErrors.h"
#include "platform/json/JsonValue.h"

namespace engine {

std::optional<SpriteAtlas> SpriteAtlas::Load(const std::string& indexPath, std::string& error) {
    const std::optional<std::string> text = ReadTextFile(indexPath, error);
    if (!text) return std::nullopt;
    auto atlas = Parse(*text, indexPath, error);
    if (!atlas) return std::nullopt;
    // Pages are named relative to the index.
    const std::filesystem::path folder = std::filesystem::path(indexPath).parent_path();
    // Parse leaves the paths as written, since text alone has no folder to resolve them against.
    for (std::string& page : atlas->pagePaths_) page = (folder / page).string();
    return atlas;
}

std::optional<SpriteAtlas> SpriteAtlas::Parse(const std::string& text, const std::string& sourceName,
                                              std::string& error) {
    const auto parsed = JsonDocument::Parse(text, sourceName);
    if (!parsed.Ok()) {
        error = parsed.Error().Text();
        return std::nullopt;
    }
    const JsonValue root = parsed.Document().Root();
    JsonErrors errors;
    SpriteAtlas atlas;
    atlas.pixelsPerUnit_ = root.Get("pixelsPerUnit").ReadFloat(errors).value_or(128.0f);
    // Pages come before sprites because each sprite's page number is checked against this list.
    for (const JsonValue& page : root.Get("pages").Elements()) {
        if (auto path = page.ReadString(errors)) atlas.pagePaths_.push_back(*path);
    }
    for (const JsonMember& member : root.Get("sprites").Members()) {
        const JsonValue& v = member.value;
        SpriteFrame frame;
        frame.name = member.key;
        frame.page = v.Get("page").ReadInt(errors).value_or(0);
        frame.x = v.Get("x").ReadInt(errors).value_or(0);
        frame.y = v.Get("y").ReadInt(errors).value_or(0);
        frame.w = v.Get("w").ReadInt(errors).value_or(0);
        frame.h = v.Get("h").ReadInt(errors).value_or(0);
        frame.pivotX = v.Get("pivotX").AsFloat(0.5f);
        frame.pivotY = v.Get("pivotY").AsFloat(0.5f);
        frame.width = v.Get("width").ReadFloat(errors).value_or(0.0f);
        frame.height = v.Get("height").ReadFloat(errors).value_or(0.0f);
        // With two pages, only 0 and 1 pass.
        if (frame.page < 0 || static_cast<std::size_t>(frame.page) >= atlas.pagePaths_.size()) {
            errors.Add(v.Get("page"), "names page " + std::to_string(frame.page) + ", which the atlas does not have");
        }
        // A name already present keeps its first frame, whereas Add replaces it.
        atlas.frames_.emplace(frame.name, frame);
    }
    // Checked once at the end, so one message can report several faults in the index.
    if (!errors.Empty()) {
        error = errors.Text();
        return std::nullopt;
    }
    return atlas;
}

// The pointer leads into the map, so it lasts only as long as the atlas; adding other sprites does
// not move it.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? &found->second : nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames_) names.push_back(name);
    return names;
}

void SpriteAtlas::Add(SpriteFrame frame) {
    // Grows the page list to cover the frame's page: page 2 in an empty atlas makes three entries
    // with blank paths.
    if (frame.page >= static_cast<int>(pagePaths_.size())) pagePaths_.resize(static_cast<std::size_t>(frame.page) + 1);
    frames_[frame.name] = std::move(frame);
}

}  // namespace engine
