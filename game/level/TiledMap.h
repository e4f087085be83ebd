// A level as the compiler writes it: grid layers and the two object layers in file pixels
// (y down), ready to be written as a tile map the game and the Tiled editor both open.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

struct TiledTileLayer {
    std::string name;  // "bg", "Map", "Item" or "Monster"
    std::vector<int> data;
};

struct TiledPolygon {
    int x = 0;  // origin, whole pixels
    int y = 0;
    std::vector<std::pair<double, double>> points;  // offsets from the origin
};

struct TiledRectangle {
    double x = 0.0;
    double y = 0.0;
    int width = 0;
    int height = 0;
    std::vector<std::pair<std::string, std::string>> properties;  // name, value, in order
};

// One picture of the editor's tileset, for a tile value.
struct TiledTileImage {
    int value = 0;
    std::string image;  // path relative to the map file
};

struct TiledMap {
    int width = 0;
    int height = 0;
    std::vector<TiledTileLayer> tileLayers;
    std::vector<TiledPolygon> colliders;
    std::vector<TiledRectangle> pipes;
    // Pictures for the editor only: the theme's tiles first, then the objects with art.
    std::string themeName;
    std::vector<TiledTileImage> themeTiles;   // values 1..16
    std::vector<TiledTileImage> objectTiles;  // values above the theme's
    int lastObjectValue = 0;                  // the editor's object tileset reaches up to this value
    // The map's custom property "theme": the tile theme it asks for by name; empty for none.
    std::string themeProperty;
};

}  // namespace game
