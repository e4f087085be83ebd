/*
 * Draws a built level into one PNG without opening a window, using SDL's software renderers. The
 * engine renders the level into a screen-sized surface one view at a time, each view is copied
 * into a wide surface, and a second renderer then draws the marks on top. Picture ties the two
 * together, as it turns world positions into pixels of the wide surface. The level's camera is
 * changed on the way and not put back, so the phone's start view has to be worked out before
 * FrameCamera runs.
 */
#include "app/LevelRender.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/BuiltLevel.h"
#include "game/camera/CameraBoundaries.h"
#include "game/gameplay/HudTemplate.h"
#include "game/level/LevelFile.h"
#include "game/level/MapLoader.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace app {
namespace {

constexpr int kViewWidth = 1280;  // one view of the game's logical screen
constexpr int kViewHeight = 720;
constexpr float kMarkInset = 0.08f;  // world units a cell mark keeps from the cell's edge

struct Picture {
    float left = 0, top = 0;  // world coordinates of the picture's top-left corner
    float pixelsPerUnit = 1;
    int width = 0, height = 0;

    // World y grows upwards and pixel y downwards, hence the swapped subtraction. With the corner
    // at (0, 0) and 50 pixels a unit, world (2, -3) lands on pixel (100, 150).
    SDL_FPoint At(engine::Vector3 world) const {
        return {(world.x - left) * pixelsPerUnit, (top - world.y) * pixelsPerUnit};
    }
};

bool LoadAtlas(BuiltLevel& level, engine::SdlRenderBackend& backend, std::string& error) {
    const std::string index = (std::filesystem::path(level.assetFolder()) / "atlas" / "atlas.json").string();
    std::optional<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Load(index, error);
    if (!atlas) return false;
    // The backend must get its pages before the next line, which moves the atlas away and leaves
    // this one unusable.
    backend.LoadPages(*atlas);
    engine::Graphics::Of(level.engine()).SetAtlas(std::make_shared<engine::SpriteAtlas>(std::move(*atlas)));
    return true;
}

// Frames the camera so that one view is exactly the map's height.
Picture FrameCamera(const game::MapLoader& loader, engine::Camera& camera) {
    Picture picture;
    const float mapHeight = static_cast<float>(loader.height) * game::LevelFile::kCellSize;
    const float mapWidth = static_cast<float>(loader.width) * game::LevelFile::kCellSize;
    // A map 14.4 units high gives a half height of 7.2 and so 720 / 14.4 = 50 pixels a unit. The
    // lower limit of one cell keeps a map without rows from causing a division by zero below.
    camera.orthographicSize = std::max(mapHeight, game::LevelFile::kCellSize) * 0.5f;
    picture.left = loader.gameObject().transform().position().x;
    picture.top = loader.gameObject().transform().position().y;
    picture.pixelsPerUnit = static_cast<float>(kViewHeight) / (camera.orthographicSize * 2.0f);
    // Rounded up so that a last partial column of pixels is not cut off, and at least 1 because a
    // map without columns would ask for a surface of no width.
    picture.width = std::max(1, static_cast<int>(std::ceil(mapWidth * picture.pixelsPerUnit)));
    picture.height = kViewHeight;
    // The backgrounds hang from the camera: widen them to the new view and keep them on its bottom.
    for (engine::SpriteRenderer* background : {loader.bg1, loader.bg2}) {
        if (background == nullptr) continue;
        const engine::Vector3 local = background->transform().localPosition();
        // HalfWidth() is read after orthographicSize was changed, so it already describes the
        // enlarged view.
        background->tiledSize.x = camera.HalfWidth() * 2.0f;
        // With the sprite placed by its middle, this puts its lower edge on the view's: a height
        // of 10 and a half height of 7.2 give y = -2.2, and 5 below that is -7.2.
        background->transform().SetLocalPosition(
            {local.x, background->tiledSize.y * 0.5f - camera.orthographicSize, local.z});
    }
    return picture;
}

// Draws the level view by view, left to right, and copies each view into the picture.
void DrawViews(BuiltLevel& level, const Picture& picture, engine::Camera& camera, SDL_Renderer& viewRenderer,
               SDL_Surface& view, engine::SdlRenderBackend& backend, SDL_Surface& out) {
    // Each step moves the camera by this width and the target by kViewWidth pixels. The two agree
    // while the camera is 16:9: at 50 pixels a unit, 25.6 units are 1280 pixels. With another
    // shape the views would overlap or leave gaps.
    const float viewWidth = camera.HalfWidth() * 2.0f;
    const float centreY = picture.top - camera.orthographicSize;
    engine::DrawList list;
    int x = 0;
    for (int k = 0; x < picture.width; ++k, x += kViewWidth) {
        // The half turns a view's left edge into its centre: with 25.6 units a view and left at 0,
        // the centres are 12.8, 38.4 and so on.
        const float centreX = picture.left + viewWidth * (static_cast<float>(k) + 0.5f);
        const float z = camera.transform().position().z;
        camera.transform().SetPosition({centreX, centreY, z});
        // The list is reused from view to view, so what the last one added has to go first.
        list.Clear();
        list.clearColor = camera.backgroundColor;
        engine::Graphics::Of(level.engine()).BuildFrame(list);
        backend.Draw(list);
        // SDL may hold draw calls back in a batch. The blit reads the surface directly, so they
        // must be carried out first.
        SDL_RenderFlush(&viewRenderer);
        SDL_Rect target{x, 0, kViewWidth, kViewHeight};
        // The last view may hang over the right edge, where SDL clips it: a picture 5000 pixels
        // wide takes four views, and 1160 columns of the last one land. SDL writes the clipped
        // size back into `target`, which is why it is made anew for each view.
        SDL_BlitSurface(&view, nullptr, &out, &target);
    }
}

void Outline(SDL_Renderer& renderer, const std::vector<SDL_FPoint>& points) {
    if (points.size() < 2) return;
    std::vector<SDL_FPoint> closed = points;
    // SDL draws an open line through the points, so the first is repeated at the end: four corners
    // need five points for four sides.
    closed.push_back(points.front());
    SDL_RenderDrawLinesF(&renderer, closed.data(), static_cast<int>(closed.size()));
}

void Box(SDL_Renderer& renderer, const Picture& picture, engine::Vector3 centre, float width, float height) {
    // SDL wants the top-left corner, which in world terms is up and to the left of the centre. For
    // a 1 x 1 box at (2, -3), with the picture's corner at (0, 0) and 50 pixels a unit, that is
    // (1.5, -2.5), or pixel (75, 125).
    const SDL_FPoint corner = picture.At({centre.x - width * 0.5f, centre.y + height * 0.5f, 0});
    const SDL_FRect rect{corner.x, corner.y, width * picture.pixelsPerUnit, height * picture.pixelsPerUnit};
    SDL_RenderDrawRectF(&renderer, &rect);
}

void MarkColliders(SDL_Renderer& renderer, const Picture& picture, const game::MapLoader& loader) {
    if (loader.objectCollider == nullptr) return;
    const engine::Vector3 origin = loader.objectCollider->transform().position();
    SDL_SetRenderDrawColor(&renderer, 255, 40, 40, 255);
    for (const auto* polygon : loader.objectCollider->GetComponents<engine::PolygonCollider2D>()) {
        std::vector<SDL_FPoint> points;
        // The points are relative to the collider's object. Just its position is added, so the
        // outline fits as long as that object is neither turned nor scaled.
        for (engine::Vector2 p : polygon->points()) points.push_back(picture.At(origin + engine::Vector3{p.x, p.y, 0}));
        Outline(renderer, points);
    }
}

void MarkPipes(SDL_Renderer& renderer, const Picture& picture, const game::MapLoader& loader) {
    for (const game::MapPipe& pipe : loader.listPipe) {
        if (pipe.isComeIn) {
            SDL_SetRenderDrawColor(&renderer, 40, 255, 60, 255);  // entry: green
        } else {
            SDL_SetRenderDrawColor(&renderer, 255, 160, 0, 255);  // exit: orange
        }
        Box(renderer, picture, pipe.position, pipe.width, pipe.height);
        // The second box is 0.03 units further in on each side, which makes a double line and sets
        // pipes apart from the single boxes of MarkCells.
        Box(renderer, picture, pipe.position, pipe.width - 0.06f, pipe.height - 0.06f);
    }
}

void MarkCells(SDL_Renderer& renderer, const Picture& picture, const game::MapLoader& loader) {
    // The inset is taken off both sides, so boxes in neighbouring cells do not touch: a cell of 1
    // unit would get a box of 0.84.
    const float size = game::LevelFile::kCellSize - 2.0f * kMarkInset;
    const engine::Vector3 origin = loader.gameObject().transform().position();
    for (const game::MapPlacement& placement : loader.placements()) {
        if (placement.kind == game::MapPlacement::Kind::Tile) continue;
        const bool enemy = placement.kind == game::MapPlacement::Kind::Enemy;
        SDL_SetRenderDrawColor(&renderer, enemy ? 255 : 0, enemy ? 0 : 230, 255, 255);  // magenta / cyan
        const engine::Vector2 centre = game::LevelFile::CellCenter(placement.column, placement.row);
        // CellCenter is relative to the map, so the map's own position is added before the box is
        // placed.
        Box(renderer, picture, origin + engine::Vector3{centre.x, centre.y, 0}, size, size);
    }
    // Drawn after the boxes, so the cross stays visible where the hero starts in a marked cell.
    SDL_SetRenderDrawColor(&renderer, 255, 255, 0, 255);  // the hero's spawn: a yellow cross
    const SDL_FPoint hero = picture.At(loader.playerSpawnPos);
    const float arm = 0.3f * picture.pixelsPerUnit;
    SDL_RenderDrawLineF(&renderer, hero.x - arm, hero.y, hero.x + arm, hero.y);
    SDL_RenderDrawLineF(&renderer, hero.x, hero.y - arm, hero.x, hero.y + arm);
}

// Where the game's camera shows the start: its centre and half sizes, in world units.
struct View {
    float centreX = 0, centreY = 0, halfWidth = 0, halfHeight = 0;
};

// The view kept inside the camera's boundaries with the hero standing at its start (the
// camera follows it; on the ground the view rests on the bottom boundary).
View StartView(const game::MapLoader& loader, const engine::Camera& camera) {
    const float halfWidth = camera.HalfWidth();
    const float halfHeight = camera.orthographicSize;
    const engine::Vector2 hero{loader.playerSpawnPos.x, loader.playerSpawnPos.y};
    engine::Vector2 centre = hero;
    // The half sizes let the clamp hold the view's edges, not just its centre, inside the
    // boundaries. A level without boundaries is centred on the hero.
    if (loader.cameraBoundaries != nullptr) centre = loader.cameraBoundaries->Clamp(hero, halfWidth, halfHeight);
    return {centre.x, centre.y, halfWidth, halfHeight};
}

// The disc is a ring of 32 triangles that share the centre, 96 vertices in all. The end angle of
// one is computed just as the start angle of the next, so no gaps open between them. No index list
// is passed, so SDL takes the vertices three at a time.
void FillDisc(SDL_Renderer& renderer, SDL_FPoint centre, float radius, SDL_Color colour) {
    constexpr int kSides = 32;
    std::vector<SDL_Vertex> vertices;
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSides;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
        vertices.push_back({centre, colour, {0, 0}});
        vertices.push_back({{centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)}, colour, {0, 0}});
        vertices.push_back({{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, colour, {0, 0}});
    }
    SDL_RenderGeometry(&renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// The phone's view at the start and each view width further right, at the start's height:
// its frame, the HUD's band along the top and the thumb controls at the bottom corners, drawn
// from the HUD's own layout (a 1280 x 720 canvas over the 12.8 x 7.2 units of the view).
void MarkViews(SDL_Renderer& renderer, const Picture& picture, const View& start, float mapRight) {
    const game::HudLayout layout;
    // Layout sizes go through two scales, from HUD pixels to world units and then to picture
    // pixels. With a half height of 3.6 a HUD pixel is 0.01 units, which at 50 pixels a unit is
    // half a pixel in the picture.
    const float unitsPerPixel = start.halfHeight * 2.0f / static_cast<float>(kViewHeight);
    // Without blending, the half-transparent band and discs would overwrite the level instead of
    // tinting it. The discs follow this setting too, as they have no texture.
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    int k = 0;
    // The step is the view's width, so halfWidth must be above zero or the loop would not end. The
    // last view may reach past the map, where SDL clips it.
    for (float left = start.centreX - start.halfWidth; left < mapRight; left += start.halfWidth * 2.0f, ++k) {
        const float top = start.centreY + start.halfHeight;
        const float bottom = start.centreY - start.halfHeight;
        const SDL_FPoint corner = picture.At({left, top, 0});
        const float width = start.halfWidth * 2.0f * picture.pixelsPerUnit;
        const float height = start.halfHeight * 2.0f * picture.pixelsPerUnit;
        const float band = (layout.barTop + layout.plateHeight) * unitsPerPixel * picture.pixelsPerUnit;
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 110);
        const SDL_FRect hud{corner.x, corner.y, width, band};
        SDL_RenderFillRectF(&renderer, &hud);
        // Each control's picture: its touch area's corner plus the picture's centre in it.
        struct Control {
            engine::Vector2 area, picture;
            float size;
            bool fromRight;
        };
        const Control controls[] = {{layout.leftArea, layout.leftPicture, layout.directionSize, false},
                                    {layout.rightArea, layout.rightPicture, layout.directionSize, false},
                                    {layout.pipeArea, layout.pipePicture, layout.pipeSize, false},
                                    {layout.fireArea, layout.firePicture, layout.fireSize, true},
                                    {layout.jumpArea, layout.jumpPicture, layout.jumpSize, true}};
        for (const Control& control : controls) {
            // Controls on the right are measured from the right edge, so their area's x is an
            // offset from 1280: -300 with a picture x of 100 gives 1080.
            const float x = (control.fromRight ? static_cast<float>(kViewWidth) : 0.0f) + control.area.x + control.picture.x;
            // The area's y counts up from the bottom of the screen and the picture's y down from
            // the area's top: 300 and 120 put the centre 180 pixels up.
            const float up = control.area.y - control.picture.y;
            const SDL_FPoint centre = picture.At({left + x * unitsPerPixel, bottom + up * unitsPerPixel, 0});
            FillDisc(renderer, centre, control.size * 0.5f * unitsPerPixel * picture.pixelsPerUnit, {255, 255, 255, 90});
        }
        // Even views are framed in white and odd ones in light green, so that two views sharing an
        // edge can be told apart.
        SDL_SetRenderDrawColor(&renderer, k % 2 == 0 ? 255 : 120, 255, k % 2 == 0 ? 255 : 120, 255);
        // Three nested one-pixel frames make a border three pixels thick, growing inwards so that
        // it stays within its own view.
        for (float inset : {0.0f, 1.0f, 2.0f}) {
            const SDL_FRect frame{corner.x + inset, corner.y + inset, width - 2 * inset, height - 2 * inset};
            SDL_RenderDrawRectF(&renderer, &frame);
        }
    }
}

}  // namespace

bool LevelRender::SavePng(BuiltLevel& level, const std::string& path, std::string& error, bool phoneView) {
    game::MapLoader& loader = level.stage().mapLoader();
    auto* camera = level.stage().camera().GetComponent<engine::Camera>();
    const engine::SurfacePtr view(SDL_CreateRGBSurfaceWithFormat(0, kViewWidth, kViewHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    // Declared after its surface, so it is destroyed first, while the surface it draws into still
    // exists. A failed surface gives a null renderer, so the one check below covers both.
    const engine::RendererPtr viewRenderer(view ? SDL_CreateSoftwareRenderer(view.get()) : nullptr);
    if (!viewRenderer) {
        error = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    engine::SdlRenderBackend backend(*viewRenderer);
    if (!LoadAtlas(level, backend, error)) return false;
    // Has to come before FrameCamera, which replaces the camera's half height with that of the
    // whole map; the start view would then be as tall as the level.
    const View start = StartView(loader, *camera);
    const Picture picture = FrameCamera(loader, *camera);
    const engine::SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_ARGB8888));
    // This renderer draws straight into the finished picture. The check below also catches a
    // surface that could not be made, which is why its message gives the width.
    const engine::RendererPtr marks(out ? SDL_CreateSoftwareRenderer(out.get()) : nullptr);
    if (!marks) {
        error = std::string("no picture of ") + std::to_string(picture.width) + " pixels: " + SDL_GetError();
        return false;
    }
    // The views come first because their copies would cover marks already drawn.
    DrawViews(level, picture, *camera, *viewRenderer, *view, backend, *out);
    MarkColliders(*marks, picture, loader);
    MarkPipes(*marks, picture, loader);
    MarkCells(*marks, picture, loader);
    if (phoneView) {
        // The map's right edge is worked back from the pixel width, so it includes the rounding:
        // 5000 pixels at 50 a unit put it 100 units right of the left edge.
        MarkViews(*marks, picture, start, picture.left + static_cast<float>(picture.width) / picture.pixelsPerUnit);
    }
    // Marks may still wait in SDL's batch, and saving reads the surface without going through the
    // renderer.
    SDL_RenderFlush(marks.get());
    if (IMG_SavePNG(out.get(), path.c_str()) != 0) {
        error = std::string("cannot be written: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace app
