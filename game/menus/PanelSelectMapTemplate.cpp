/*
 * Builds the world map: a row of world tabs, a row of level squares and a row of bonus squares,
 * with the pointers that PanelSelectMap and PanelWorldController work on. There is a single set of
 * squares for all worlds; PanelSelectMap gives them new ids when the tab changes. The order in
 * which tabs and squares are pushed is therefore what ties them to world, level and sub-area
 * numbers. Tabs and squares get no listeners here; PanelSelectMap::Awake sets them up.
 */
#include "game/menus/PanelSelectMapTemplate.h"

#include <string>

#include "game/menus/PanelSelectMap.h"
#include "game/menus/PanelWorldController.h"
#include "game/menus/PopupWidgets.h"
#include "game/player/CharacterSkinManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// The sub-areas the game's level files bring, per world: bonus rooms 1 (under 1-1) and 2 (under 1-2) of world 1.
BonusMapConfig GameBonusMaps() { return BonusMapConfig{{"12", "", "", "", "", "", "", ""}}; }

// Left edge of a row centred on 0. Eight items of width 100 with gaps of 10 take 870, so the row
// starts at -435.
float RowStart(int count, float width, float gap) {
    return -(static_cast<float>(count) * width + static_cast<float>(count - 1) * gap) * 0.5f;
}

// A square that stands for a level or sub-area: its picture, a caption, the lock and the head.
PanelWorldController& LevelSquare(GameObject& panel, const std::string& caption, Vector2 at, Vector2 size,
                                  float textSize, const PanelSelectMapLayout& layout) {
    // The caption also names the object, so the first bonus square becomes "level B1".
    GameObject& square =
        PopupWidgets::Element(panel, std::string("level ").append(caption), {0.5f, 0}, at, size, {0, 0});
    // Starts with the locked picture; the controller holds this image and both looks, so it can
    // swap them.
    auto& image = square.AddComponent<engine::Image>("ui/level_lock");
    auto& button = square.AddComponent<engine::Button>();
    GameObject& face = PopupWidgets::Element(square, "caption", {0, 0}, {0, 0}, {size.x, size.y * 0.9f}, {0, 0});
    PopupWidgets::Label(face, caption, textSize);
    // The lock shrinks with the square: a level square has factor 1, and one half as wide gets a
    // lock of half the size. The offset lifts it slightly above the middle.
    GameObject& lock = PopupWidgets::Element(square, "lock", {0.5f, 0.5f}, {0, -size.y * 0.04f},
                                             layout.lockSize * (size.x / layout.levelSize.x), {0.5f, 0.5f});
    // Lock and head lie over the button and must not take its touches.
    lock.AddComponent<engine::Image>("ui/icon_lock").raycastTarget = false;
    // Anchored by its bottom edge to the top of the square, 4 pixels down, so the head stands on
    // the square instead of covering the caption.
    GameObject& head = PopupWidgets::Element(square, "hero", {0.5f, 0}, {0, 4}, layout.headSize, {0.5f, 1});
    // Has no picture yet; the controller reaches it through characterObj.
    auto& headImage = head.AddComponent<engine::Image>();
    headImage.raycastTarget = false;
    headImage.preserveAspect = true;

    // Added once the parts exist, since it only receives pointers to them. Its level id is not
    // known here and comes later through SetState.
    auto& controller = square.AddComponent<PanelWorldController>();
    controller.imageSquare = &image;
    controller.spriteLock = "ui/level_lock";
    controller.spriteUnlock = "ui/level_unlock";
    controller.lockObj = &lock;
    controller.buttonWorld = &button;
    controller.characterObj = &headImage;
    return controller;
}

engine::Toggle& WorldTab(GameObject& tabs, engine::ToggleGroup& group, int world, Vector2 at,
                         const PanelSelectMapLayout& layout) {
    // Placed from the left edge of the tab container, not from the middle of the panel.
    GameObject& tab = PopupWidgets::Element(tabs, std::string("world ").append(std::to_string(world)), {0, 0}, at,
                                            layout.tabSize, {0, 0});
    tab.AddComponent<engine::Image>();  // the touch area of the whole tab
    // Both looks have the full tab size and lie on top of each other; the toggle gets them as its
    // on and off objects.
    GameObject& on = PopupWidgets::Element(tab, "on", {0, 0}, {0, 0}, layout.tabSize, {0, 0});
    on.AddComponent<engine::Image>("ui/tab_on").raycastTarget = false;
    GameObject& off = PopupWidgets::Element(tab, "off", {0, 0}, {0, 0}, layout.tabSize, {0, 0});
    off.AddComponent<engine::Image>("ui/tab_off").raycastTarget = false;
    GameObject& face =
        PopupWidgets::Element(tab, "number", {0, 0}, {0, 0}, {layout.tabSize.x, layout.tabSize.y * 0.9f}, {0, 0});
    PopupWidgets::Label(face, std::to_string(world), layout.tabTextSize);
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetStateObjects(on.handle(), off.handle());
    // Joining the group makes the tabs exclusive. No listener is attached yet, so a tab that is
    // already on by then is handled in PanelSelectMap::Awake.
    toggle.SetGroup(&group);
    return toggle;
}

// The row's name on its left, level with the middle of its squares.
engine::Text& Caption(GameObject& panel, const std::string& text, float left, const PanelSelectMapLayout& layout) {
    // Centres the 40 pixel line on the bonus squares: with squares 100 high it starts 30 below
    // their top.
    const float top = layout.bonusTop + (layout.bonusSize.y - 40) * 0.5f;
    GameObject& line =
        PopupWidgets::Element(panel, "caption", {0.5f, 0}, {left, top}, {layout.captionWidth, 40}, {0, 0});
    engine::Text& label = PopupWidgets::Label(line, text, layout.captionTextSize);
    label.color = PopupWidgets::kInk;
    label.outlineWidth = 0;
    label.align = engine::TextAlign::Left;
    return label;
}

}  // namespace

// Stores the builder under PanelSelectMap::path, so the panel is made from this function when the
// template is used.
void PanelSelectMapTemplate::Register(engine::Engine& engine) {
    engine.templates().Register(PanelSelectMap::path, &PanelSelectMapTemplate::Build);
}

void PanelSelectMapTemplate::Build(GameObject& root) {
    const PanelSelectMapLayout layout;
    root.SetName("PanelSelectMap");
    root.AddComponent<engine::Canvas>().sortingOrder = layout.sortingOrder;
    PopupWidgets::Shade(root, layout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, layout.panelSize, layout.panelSliceBorder);
    PopupWidgets::Ribbon(panel, layout.ribbonSize, layout.ribbonTop, layout.titleSize).text = "WORLD MAP";

    // The component goes on the root, so closing the map hides the shade and the panel together.
    auto& map = root.AddComponent<PanelSelectMap>();
    map.bonusMapConfig = GameBonusMaps();
    map.characterSkinManager = &CharacterSkinManager::Default();

    // tabsLeft is minus half the row's width, so -2 * tabsLeft below is the full width of the
    // container: -435 gives 870.
    const float tabsLeft = RowStart(layout.worldCount, layout.tabSize.x, layout.tabGap);
    GameObject& tabs = PopupWidgets::Element(panel, "worlds", {0.5f, 0}, {tabsLeft, layout.tabsTop},
                                             {-2 * tabsLeft, layout.tabSize.y}, {0, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    // Counts from 1 so that w is the world number; tab w lands at index w - 1, which is how
    // PanelSelectMap maps it back.
    for (int w = 1; w <= layout.worldCount; ++w) {
        const Vector2 at{static_cast<float>(w - 1) * (layout.tabSize.x + layout.tabGap), 0};
        map.toggleMap.push_back(&WorldTab(tabs, group, w, at, layout));
    }

    // The squares are captioned with the level number alone, because the same ones serve whichever
    // world is selected.
    const float levelsLeft = RowStart(layout.levelCount, layout.levelSize.x, layout.levelGap);
    for (int i = 0; i < layout.levelCount; ++i) {
        const Vector2 at{levelsLeft + static_cast<float>(i) * (layout.levelSize.x + layout.levelGap), layout.levelsTop};
        map.panelWorld.push_back(
            &LevelSquare(panel, std::to_string(i + 1), at, layout.levelSize, layout.levelTextSize, layout));
    }

    // The bonus row starts under the first level square: a world shows its sub-areas from the left.
    Caption(panel, "BONUS ROOMS", levelsLeft, layout);
    // Leaves the caption's width free to the left of the first bonus square.
    const float bonusLeft = levelsLeft + layout.captionWidth;
    for (int j = 0; j < layout.bonusCount; ++j) {
        const Vector2 at{bonusLeft + static_cast<float>(j) * (layout.bonusSize.x + layout.bonusGap), layout.bonusTop};
        // Index j stands for sub-area j + 1, matching the digits in the bonus config. Squares
        // beyond a world's sub-areas are built too and hidden by SelectWorld.
        map.panelBonusWorld.push_back(&LevelSquare(panel, std::string("B").append(std::to_string(j + 1)), at,
                                                   layout.bonusSize, layout.bonusTextSize + 14, layout));
    }
    map.buttonClose = &PopupWidgets::CloseButton(panel, layout.closeSize, layout.closeOffset);
}

}  // namespace game
