/*
 * Assembles the hero shop's object tree in code and hands the pieces to the panel component. Build
 * lays out the frame, the stage and the grid, calls Preview to put the hero figure on the stage,
 * and ends with UnlockNotice; each step stores pointers in PanelCharacterShop, which does the work
 * later. BuildButton makes the separate template of one skin button. Both take their main sizes
 * from kLayout, so the grid cells and the buttons put into them agree. Creation order matters
 * throughout, because later siblings are drawn over earlier ones.
 */
#include "game/shop/CharacterShopTemplate.h"

#include <algorithm>
#include <vector>

#include "game/menus/PopupWidgets.h"
#include "game/player/CharacterCustom.h"
#include "game/shop/ButtonCharacter.h"
#include "game/shop/PanelCharacterShop.h"
#include "game/shop/ShopGrid.h"
#include "game/shop/ShopTemplates.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/ShopWidgets.h"
#include "game/shop/UiHeroFigure.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

namespace {

// Has no initialiser, so its values are the defaults that CharacterShopLayout itself gives; change
// a size there.
const CharacterShopLayout kLayout;

// The preview figure: CharacterCustom writes its six renderers, which stay switched off;
// UiHeroFigure draws what they hold on the canvas. Parts are made back to front.
void Preview(GameObject& stage, const HeroRig& rig, PanelCharacterShop& shop) {
    // Centred on the same x as the pedestal, half the stage's width, so the hero stands on it
    // whatever the stage size.
    GameObject& root =
        PopupWidgets::Element(stage, "preview", {0, 0}, {kLayout.stageSize.x * 0.5f, 398}, {0, 0}, {0.5f, 0.5f});
    auto& figure = root.AddComponent<UiHeroFigure>();
    figure.rig = rig;
    figure.pixelsPerUnit = kLayout.heroPixelsPerUnit;
    // These are indexes into HeroRig::kParts. The sort puts the highest order first: with orders
    // 5, 9 and 7 for parts 0, 1 and 2, the parts are created as 1, 2, 0. The stacking is taken
    // from the Normal look.
    std::vector<std::size_t> backToFront{0, 1, 2, 3, 4, 5};
    std::sort(backToFront.begin(), backToFront.end(), [&rig](std::size_t a, std::size_t b) {
        return rig.Placement(HeroLook::Normal, HeroRig::kParts[a]).order >
               rig.Placement(HeroLook::Normal, HeroRig::kParts[b]).order;
    });
    // Creation follows the sorted order, but the renderer and image are stored under the part's
    // own index, so slot 0 stays the same part wherever it lies in the stack.
    for (std::size_t index : backToFront) {
        GameObject& part = root.engine().CreateObject("part", &root.transform());
        part.AddComponent<engine::RectTransform>();
        auto& renderer = part.AddComponent<engine::SpriteRenderer>();
        renderer.SetEnabled(false);  // the world is drawn under the panel: the image shows it
        figure.renderers[index] = &renderer;
        auto& image = part.AddComponent<engine::Image>();
        image.raycastTarget = false;
        figure.images[index] = &image;
    }
    auto& custom = root.AddComponent<CharacterCustom>();
    // Slots are matched to body parts by number, so this list has to follow the order of
    // HeroRig::kParts; reordering one without the other would dress the wrong limbs.
    custom.head = figure.renderers[0];
    custom.body = figure.renderers[1];
    custom.handL = figure.renderers[2];
    custom.handR = figure.renderers[3];
    custom.legL = figure.renderers[4];
    custom.legR = figure.renderers[5];
    shop.characterCustom = &custom;
    shop.animator = &root.AddComponent<engine::Animator>();
}

// Builds the notice as a full-screen child of the shop's root and leaves it switched off. The
// panel gets the whole notice, to show and hide it, and its OK button, to listen to.
void UnlockNotice(GameObject& root, PanelCharacterShop& shop) {
    GameObject& notice = root.engine().CreateObject("unlocked", &root.transform());
    notice.AddComponent<engine::RectTransform>().Stretch();
    PopupWidgets::Shade(notice, 0.5f);
    GameObject& panel = PopupWidgets::Panel(notice, kLayout.unlockPanel, 48);
    PopupWidgets::Ribbon(panel, {420, 108}, -44, 40).text = "NEW HERO!";
    // The width is the panel's less 80, which leaves a margin of 40 on both sides: a panel 600
    // wide would give a message from 40 to 560.
    GameObject& message = ShopWidgets::Box(panel, "message", {40, 96}, {kLayout.unlockPanel.x - 80, 110});
    PopupWidgets::Label(message, "A new hero joins you!", 34);
    PopupButton ok = PopupWidgets::LabelledButton(panel, "ok", "ui/button_green", {0, -34}, {220, 88}, 36);
    ok.label->text = "OK";
    shop.panelUnlockCharacter = &notice;
    shop.buttonClosePanelUnlock = ok.button;
    notice.SetActive(false);
}

}  // namespace

// The panel component is added first and its fields are filled in as the widgets come into being,
// so it can count on them only after Build has returned. The catalogue is kept by pointer and must
// outlive the panel.
void CharacterShopTemplate::Build(GameObject& root, const HeroRig& rig, CharacterSkinManager& catalogue,
                                  int priceCoin) {
    root.SetName("PanelCharacterShop");
    root.AddComponent<engine::RectTransform>().Stretch();
    PopupWidgets::Shade(root, kLayout.shadeAlpha);
    GameObject& panel = PopupWidgets::Panel(root, kLayout.panelSize, 48);
    PopupWidgets::Ribbon(panel, {480, 112}, -46, 44).text = "HEROES";
    engine::Button& close = PopupWidgets::CloseButton(panel, {84, 84}, {-16, 16});

    auto& shop = root.AddComponent<PanelCharacterShop>();
    shop.buttonClose = &close;
    shop.characterSkinManager = &catalogue;
    shop.buttonCharacterTemplate = ShopTemplates::kButtonCharacter;
    shop.priceCoin = priceCoin;
    // In spite of the field's name, this is the coin counter.
    shop.textNumberGem = &ShopWidgets::Counter(panel, "ui/icon_coin", {kLayout.panelSize.x - 250, 30}, {190, 56});

    GameObject& stage = ShopWidgets::Box(panel, "stage", {kLayout.stageLeft, kLayout.stageTop}, kLayout.stageSize);
    auto& stageImage = stage.AddComponent<engine::Image>("ui/card");
    // Sliced drawing keeps the card's 40-unit border unstretched while the middle grows to the
    // stage size.
    stageImage.type = engine::Image::Type::Sliced;
    stageImage.sliceBorder = 40;
    stageImage.raycastTarget = false;
    ShopWidgets::Icon(stage, "ui/pedestal", {kLayout.stageSize.x * 0.5f, 410}, {260, 100});
    // Comes after the pedestal so that the hero is drawn in front of it.
    Preview(stage, rig, shop);

    // A row of n slots has n - 1 gaps: three slots of 150 with gaps of 10 make 450 + 20 = 470. The
    // caption and the purchase button below are aligned to this same width.
    const float gridWidth = kLayout.slotSize.x * static_cast<float>(kLayout.slotColumns) +
                            kLayout.slotGap * static_cast<float>(kLayout.slotColumns - 1);
    GameObject& grid = ShopWidgets::Box(panel, "skins", {kLayout.gridLeft, kLayout.gridTop},
                                        {gridWidth, kLayout.slotSize.y * 2 + kLayout.slotGap});
    auto& layout = grid.AddComponent<ShopGrid>();
    layout.cellSize = kLayout.slotSize;
    layout.spacing = {kLayout.slotGap, kLayout.slotGap};
    layout.columns = kLayout.slotColumns;
    // The grid is left empty here; the panel puts the skin buttons into it.
    shop.buttonContainer = &grid;

    // The caption starts 54 above the button and is 48 high, which leaves 6 between them.
    GameObject& caption = ShopWidgets::Box(panel, "random", {kLayout.gridLeft, kLayout.buyTop - 54}, {gridWidth, 48});
    PopupWidgets::Label(caption, "RANDOM NEW HERO", 32);
    // Half of the leftover width goes to the left of the button, which centres it under the grid:
    // 470 less a button of 300 puts it 85 in.
    PopupButton buy = ShopWidgets::BadgeButton(
        panel, "buy", "ui/button_yellow", "ui/icon_coin",
        {kLayout.gridLeft + (gridWidth - kLayout.buyButton.x) * 0.5f, kLayout.buyTop}, kLayout.buyButton, 40);
    shop.buttonBuy = buy.button;
    shop.textPrice = buy.label;

    // Has to stay last, so that the notice and its shade cover the rest of the shop.
    UnlockNotice(root, shop);
}

// Builds the button without a skin or a controller, both of which stay null in the template. The
// lock is left on and the two marks are off, so a new button looks unowned until its data is set.
void CharacterShopTemplate::BuildButton(GameObject& root) {
    root.SetName("ButtonCharacter");
    root.AddComponent<engine::RectTransform>().sizeDelta = kLayout.slotSize;
    root.AddComponent<engine::Image>("ui/slot");
    auto& button = root.AddComponent<ButtonCharacter>();
    button.button = &root.AddComponent<engine::Button>();
    const Vector2 size = kLayout.slotSize;
    button.imageHead = &ShopWidgets::Icon(root, "", {size.x * 0.5f, size.y * 0.46f}, {96, 96});
    GameObject& lock = ShopWidgets::Box(root, "lock", {size.x - 58, size.y - 62}, {56, 56});
    // The lock and both marks ignore taps, so a tap on them still reaches the button beneath.
    lock.AddComponent<engine::Image>("ui/icon_lock").raycastTarget = false;
    button.objectLock = &lock;
    GameObject& selected = ShopWidgets::Box(root, "in use", {size.x - 50, -8}, {56, 56});
    selected.AddComponent<engine::Image>("ui/badge_check").raycastTarget = false;
    selected.SetActive(false);
    button.objectSelected = &selected;
    // Centred and 20 larger than the slot both ways, so the frame shows 10 beyond every edge.
    GameObject& choose =
        PopupWidgets::Element(root, "preview mark", {0.5f, 0.5f}, {0, 0}, size + Vector2{20, 20}, {0.5f, 0.5f});
    choose.AddComponent<engine::Image>("ui/slot_choose").raycastTarget = false;
    choose.SetActive(false);
    button.objectChoose = &choose;
}

}  // namespace game
