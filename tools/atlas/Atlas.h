// A compiled atlas held in memory: its pages and where each sprite is on them. Built by
// AtlasBuilder, written to disk by AtlasWriter.
#pragma once

#include <string>
#include <vector>

#include "tools/atlas/PixelImage.h"
#include "tools/atlas/SvgRoot.h"

namespace tools::atlas {

struct AtlasSprite {
    std::string name;  // path under the art folder, without ".svg", with '/' separators
    int page = 0;
    int x = 0;  // pixel rectangle of the sprite on its page, extrusion not included
    int y = 0;
    int w = 0;
    int h = 0;
    Pivot pivot;
    double width = 0.0;  // world units
    double height = 0.0;
};

struct Atlas {
    int pixelsPerUnit = 0;
    std::vector<PixelImage> pages;
    std::vector<AtlasSprite> sprites;  // sorted by name
};

}  // namespace tools::atlas
