/*
 * Builds menu scenery and widgets as scene objects and hands back just the part a caller goes on
 * to change, such as a button or a text. Backdrop and ground sprites are made through WorldSprite
 * in camera units, while buttons and the coin plate are laid out with PopupWidgets::Element in
 * canvas pixels. The functions share no state of their own. CoinCounter refers to its font by
 * name, and RegisterDigitFont is what puts that font into the engine's UI system.
 */
#include "game/menus/MenuArt.h"

#include <algorithm>
#include <cmath>

#include "game/menus/BackdropScroll.h"
#include "game/menus/PopupWidgets.h"
#include "game/player/CharacterCustom.h"
#include "game/player/HeroPartLayout.h"
#include "game/player/HeroTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenShape.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace game {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

namespace {

// The background pictures are 12.8 x 7.2 units: one fills the view.
constexpr Vector2 kViewSize{12.8f, 7.2f};
// The in-level small hero: its root scale, and its feet below its centre at that scale.
constexpr float kHeroRootScale = 0.5f;
// Measured at the root scale of 0.5, so it is multiplied by the preview's `scale` and not by the
// final root scale.
constexpr float kHeroFeetBelowCentre = 0.28f;

// Pads the index to two digits: 3 in "overworld" gives "tiles/overworld/tile03", 14 gives
// "tile14".
std::string Tile(const std::string& theme, int index) {
    return "tiles/" + theme + "/tile" + (index < 10 ? "0" : "") + std::to_string(index);
}

SpriteRenderer& WorldSprite(engine::Scene& scene, const std::string& sprite, Vector3 position, int order) {
    GameObject& object = scene.CreateObject(sprite);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

void MenuArt::Backdrop(engine::Scene& scene, const std::string& theme) {
    const MenuBackdropLayout layout;
    GameObject& camera = scene.CreateObject("camera");
    camera.transform().SetPosition({0, 0, -10});
    auto& view = camera.AddComponent<engine::Camera>();
    view.orthographicSize = layout.cameraSize;
    view.backgroundColor = PopupWidgets::kInk;
    const std::pair<const char*, float> layers[] = {{"far", layout.farScroll}, {"near", layout.nearScroll}};
    // Both layers have sorting order 0, so depth is what separates them: far at 30, near at 29,
    // seen from a camera at -10. At 0.004 repeats per second the far layer needs 250 seconds for
    // one repeat, the near one about 83.
    float z = 30;
    for (const auto& [layer, speed] : layers) {
        SpriteRenderer& sprite = WorldSprite(scene, "backgrounds/" + theme + "/" + layer, {0, 0, z}, 0);
        sprite.drawMode = SpriteRenderer::DrawMode::Tiled;
        sprite.tiledSize = kViewSize;
        sprite.gameObject().AddComponent<BackdropScroll>().repeatsPerSecond = speed;
        z -= 1;
    }
}

void MenuArt::Ground(engine::Scene& scene, const std::string& theme, float left, float topY, int columns,
                     bool decorated) {
    const MenuBackdropLayout layout;
    // Turns a cell into its centre. Rows count upwards from the surface: row -1 centres half a
    // cell (0.28) below topY, so its upper edge is the surface, and row 0 is the cell standing on
    // it.
    auto at = [&](float column, float row) {
        return Vector3{left + layout.cell * (column + 0.5f), topY + layout.cell * (row + 0.5f), 5};
    };
    // The strip runs on past the edges of the widest screen, so no shape shows its ends.
    const float widestHalf = layout.cameraSize * engine::ScreenShape::kWidest;
    // Cells needed to the left of column 0 to pass the screen edge, plus one spare. With left at
    // -6.4 and a half width of 8.4, 2.0 / 0.56 rounds up to 4, so 5 cells are added and the strip
    // begins at -9.2. A strip that already starts far enough out gives a negative count, which
    // becomes 0.
    const int before = std::max(0, static_cast<int>(std::ceil((left + widestHalf) / layout.cell)) + 1);
    const float right = left + layout.cell * static_cast<float>(columns);
    const int after = std::max(0, static_cast<int>(std::ceil((widestHalf - right) / layout.cell)) + 1);
    // The extra cells have negative columns on the left and columns from `columns` upwards on the
    // right, so `at` keeps column 0 at `left` however wide the screen is.
    for (int c = -before; c < columns + after; ++c) {
        const bool first = c == -before;
        const bool last = c == columns + after - 1;
        WorldSprite(scene, Tile(theme, first ? 1 : last ? 3 : 2), at(static_cast<float>(c), -1), 0);
        // Row 1 is the surface laid above; with groundRows at 3 this adds two rows of filling,
        // with their own left and right end tiles.
        for (int row = 2; row <= layout.groundRows; ++row) {
            WorldSprite(scene,
                        Tile(theme, first  ? 4
                                    : last ? 6
                                           : 5),
                        at(static_cast<float>(c), -static_cast<float>(row)), 0);
        }
    }
    if (!decorated) return;
    // Bushes and a fence stand behind the hero on the ground's surface.
    for (float column : {1.0f, static_cast<float>(columns) - 4}) WorldSprite(scene, Tile(theme, 14), at(column, 0), -1);
    // The decorations are placed by `columns` alone, without the extra cells: 24 columns put the
    // bushes at 1 and 20 and the fence at 11.
    WorldSprite(scene, Tile(theme, 15), at(static_cast<float>(columns) / 2 - 1, 0), -1);
}

CharacterCustom& MenuArt::HeroPreview(engine::Scene& scene, engine::Transform* parent,
                                      const std::optional<HeroRig>& rig, Vector3 feet, float scale) {
    GameObject& root = scene.CreateObject("Hero", parent);
    // The root stays inactive until the part pointers below are set, so that its components do not
    // start work half wired.
    root.SetActive(false);
    const float rootScale = kHeroRootScale * scale;
    // Lifts the root so that the feet, not the centre, land on `feet`: at scale 2.8 by 0.784
    // units, with a root scale of 1.4.
    root.transform().SetPosition(feet + Vector3{0, kHeroFeetBelowCentre * scale, 0});
    // The art faces left; a negative x scale turns the hero towards the menu.
    root.transform().SetLocalScale({-rootScale, rootScale, 1});
    // The index is the contract here: the names in HeroTemplate::kPartNames, the slots given to
    // HeroPartLayout and the CharacterCustom fields below must all keep the same order, or art
    // lands on the wrong limb.
    std::array<SpriteRenderer*, 6> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        GameObject& part = scene.CreateObject(HeroTemplate::kPartNames[i], &root.transform());
        parts[i] = &part.AddComponent<SpriteRenderer>();
    }
    if (rig) {
        auto& layout = root.AddComponent<HeroPartLayout>();
        layout.rig = *rig;
        layout.parts = parts;
        layout.Place(HeroLook::Normal);
    }
    auto& custom = root.AddComponent<CharacterCustom>();
    custom.head = parts[0];
    custom.body = parts[1];
    custom.handL = parts[2];
    custom.handR = parts[3];
    custom.legL = parts[4];
    custom.legR = parts[5];
    root.SetActive(true);
    return custom;
}

engine::Button& MenuArt::RoundButton(GameObject& parent, const std::string& name, const std::string& sprite,
                                     const std::string& icon, Vector2 centre, float size, const std::string& caption,
                                     engine::Text** captionText) {
    GameObject& object = PopupWidgets::Element(parent, name, {0, 0}, centre, {size, size}, {0.5f, 0.5f});
    object.AddComponent<engine::Image>(sprite);
    // The face of the round art sits a little above its middle, over the lip.
    GameObject& picture = PopupWidgets::Element(object, "icon", {0.5f, 0.5f}, {0, -size * 0.05f},
                                                {size * 0.62f, size * 0.62f}, {0.5f, 0.5f});
    // The icon lies over the button's own image, so it must not catch the pointer itself.
    picture.AddComponent<engine::Image>(icon).raycastTarget = false;
    auto& button = object.AddComponent<engine::Button>();
    // A caller that passes `captionText` gets a label even for an empty caption, so it can fill in
    // the text later. Without a label the pointer is left untouched.
    if (!caption.empty() || captionText != nullptr) {
        GameObject& label = PopupWidgets::Element(object, "caption", {0.5f, 1}, {0, -4}, {size + 60, 40}, {0.5f, 0});
        engine::Text& text = PopupWidgets::Label(label, caption, 28);
        if (captionText != nullptr) *captionText = &text;
    }
    return button;
}

engine::Text& MenuArt::CoinCounter(GameObject& canvas, Vector2 topLeft) {
    GameObject& plate = PopupWidgets::Element(canvas, "coins", {0, 0}, topLeft, {270, 76}, {0, 0});
    auto& frame = plate.AddComponent<engine::Image>("ui/panel");
    frame.type = engine::Image::Type::Sliced;
    frame.sliceBorder = 30;
    frame.raycastTarget = false;
    GameObject& icon = PopupWidgets::Element(plate, "icon", {0, 0.5f}, {-14, 0}, {76, 76}, {0, 0.5f});
    icon.AddComponent<engine::Image>("ui/icon_coin").raycastTarget = false;
    // The icon hangs 14 pixels out of the plate and ends at 62; the count starts at 66 and ends at
    // 252, inside the plate's 270.
    GameObject& count = PopupWidgets::Element(plate, "count", {0, 0.5f}, {66, 0}, {186, 44}, {0, 0.5f});
    auto& text = count.AddComponent<engine::Text>("x0");
    // This font has glyphs just for the digits, 'x', ':' and '/', so text written here should keep
    // to those.
    text.font = "digits";
    text.fontSize = 40;
    text.align = engine::TextAlign::Left;
    text.raycastTarget = false;
    return text;
}

void MenuArt::RegisterDigitFont(engine::Engine& engine) {
    engine::SpriteFont digits;
    for (char c = '0'; c <= '9'; ++c) digits.glyphs[c] = std::string("ui/digits/digit") + c;
    digits.glyphs['x'] = "ui/digits/x";
    digits.glyphs[':'] = "ui/digits/colon";
    digits.glyphs['/'] = "ui/digits/slash";
    digits.spacing = 2;
    engine::UiSystem::Of(engine).RegisterSpriteFont("digits", digits);
}

}  // namespace game
