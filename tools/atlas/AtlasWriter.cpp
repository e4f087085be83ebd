/*
 * Saves a finished atlas as PNG pages plus a JSON index that ties each sprite to its page. Write
 * first checks that the target may be replaced, then fills a staging folder next to it, and only
 * when every file is there swaps the two. A failure on the way removes the staging folder and
 * reaches the caller as an exception, with file system errors turned into AtlasError.
 */
#include "tools/atlas/AtlasWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdio.h>
#include <unistd.h>

#include "tools/atlas/AtlasError.h"

namespace tools::atlas {
namespace {

namespace fs = std::filesystem;

// A folder we may replace: missing, empty, or one that a previous run wrote.
void CheckReplaceable(const fs::path& folder) {
    if (!fs::exists(folder)) return;
    if (!fs::is_directory(folder)) throw AtlasError(folder, "exists and is not a folder");
    // The presence of atlas.json is what marks a folder as the output of an earlier run.
    if (fs::is_empty(folder) || fs::exists(folder / "atlas.json")) return;
    throw AtlasError(folder, "holds files that are not an atlas; refusing to replace it");
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a disk that fills up at the last moment still shows in the
    // stream state tested next.
    out.close();
    if (!out) throw AtlasError(file, "cannot write");
}

void SwapIn(const fs::path& staging, const fs::path& folder) {
    if (fs::exists(folder)) {
        // One atomic step: readers see the old folder or the new one, never neither.
        if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0)
            throw AtlasError(folder, std::string("cannot swap in the new atlas: ") + std::strerror(errno));
        // After the exchange the staging path holds the old atlas, so this deletes the old files
        // and not the new ones.
        fs::remove_all(staging);
    } else {
        fs::rename(staging, folder);
    }
}

}  // namespace

std::string AtlasWriter::PageFileName(std::size_t page) { return "atlas_" + std::to_string(page) + ".png"; }

std::string AtlasWriter::Json(const Atlas& atlas) {
    // The ordered variant keeps keys in insertion order, so sprites are listed in the order of
    // atlas.sprites.
    nlohmann::ordered_json root;
    root["pixelsPerUnit"] = atlas.pixelsPerUnit;
    root["pages"] = nlohmann::ordered_json::array();
    for (std::size_t page = 0; page < atlas.pages.size(); ++page) root["pages"].push_back(PageFileName(page));
    root["sprites"] = nlohmann::ordered_json::object();
    for (const AtlasSprite& sprite : atlas.sprites) {
        root["sprites"][sprite.name] = {{"page", sprite.page},
                                        {"x", sprite.x},
                                        {"y", sprite.y},
                                        {"w", sprite.w},
                                        {"h", sprite.h},
                                        {"pivotX", sprite.pivot.x},
                                        {"pivotY", sprite.pivot.y},
                                        {"width", sprite.width},
                                        {"height", sprite.height}};
    }
    return root.dump(1) + "\n";
}

void AtlasWriter::Write(const Atlas& atlas, const fs::path& folder) {
    CheckReplaceable(folder);
    fs::path target = fs::absolute(folder).lexically_normal();
    // Without this the suffix below would be added after the slash, and staging would land inside
    // the target instead of beside it.
    if (!target.has_filename()) target = target.parent_path();  // "out/" names the folder "out"
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    // A sibling shares the target's parent folder, which lets a rename do the swap; the process id
    // keeps parallel runs apart.
    const fs::path staging = target.string() + ".staging-" + std::to_string(getpid());
    try {
        // Clears what a dead run with the same process id may have left, so its pages cannot mix
        // with the new ones.
        fs::remove_all(staging);
        fs::create_directory(staging);
        for (std::size_t page = 0; page < atlas.pages.size(); ++page)
            atlas.pages[page].WritePng(staging / PageFileName(page));
        WriteText(staging / "atlas.json", Json(atlas));
        SwapIn(staging, target);
    } catch (const fs::filesystem_error& error) {
        // The overload with an error code does not throw for file system errors, so a failed
        // clean-up cannot hide the first error.
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw AtlasError(error.path1().empty() ? target : error.path1(), error.code().message());
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        throw;
    }
}

}  // namespace tools::atlas
