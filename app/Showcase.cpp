#include "app/Showcase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/WorldThemes.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace app {
namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using game::HeroLook;
using game::HeroPart;
using game::HeroPartPlacement;
using game::HeroRig;

// Where things sit on the 1280 x 720 screen; the camera shows 12.8 x 7.2 world units.
struct ShowcaseLayout {
    // Canvas y grows downwards from the top, world y upwards from the centre, at 100 px per unit.
    // So the ground surface at -1.44 lies at (3.6 + 1.44) * 100 = 504 px, and one 0.56 cell below
    // it is 560 px, where the panel starts.
    float cardTop = 14;            // canvas px: the row of skin cards
    Vector2 cardSize{166, 176};
    float cardGap = 9;
    float groundTop = -1.44f;      // world y of the ground's surface
    // The band is 3.6 units high, so it runs from 1.6 down to -2.0, which is 200 to 560 px: just
    // under the cards, which end at 190, and down to the panel. Moving one of these means moving
    // the others.
    float bandCentreY = -0.2f;     // world y of the middle of the scenery band
    Vector2 halfSize{6.4f, 3.6f};  // scenery of one theme, world units
    float farScroll = 0.02f;       // background repeats per second
    float nearScroll = 0.06f;
    float panelTop = 560;          // canvas px: the controls panel
};

// Side of one tile in world units, 56 px on the canvas scale.
constexpr float kCell = 0.56f;
// The UI font of the asset folder, named after its file.
constexpr const char* kUiFont = "Quicksand-Bold";

// A hero made of its six part sprites, placed by the rig. Faces left as drawn; a negative
// x scale on the object turns it right.
class HeroFigure final : public engine::Component {
public:
    // Keeps a reference to the rig, not a copy. The part sprites are made later, in Awake.
    HeroFigure(const HeroRig& rig, int skin, HeroLook look) : rig_(rig), skin_(skin), look_(look) {}

    // Harmless before Awake as well: there are no parts to change yet, and Awake applies the
    // stored look.
    void SetLook(HeroLook look) {
        look_ = look;
        Apply();
    }

protected:
    // Makes the pieces in the order of HeroRig::kParts; Apply relies on `parts_[i]` belonging to
    // `kParts[i]`.
    void Awake() override {
        for (std::size_t i = 0; i < HeroRig::kParts.size(); ++i) {
            GameObject& piece = engine().CreateObject("part", &transform());
            parts_.push_back(&piece.AddComponent<SpriteRenderer>());
        }
        Apply();
    }

    // A slow breath, so the figures look alive.
    void Update() override {
        // About 1.2 px up and down, one breath in roughly two seconds. The phase differs by skin,
        // so neighbours do not move in step.
        const float bob = 0.012f * std::sin(static_cast<float>(engine().time().time()) * 3.0f + phase_);
        // Index 0 has to be the head, so this depends on HeroRig::kParts starting with it. The
        // position is worked out afresh from the rig each frame, so the bob does not add up and a
        // change of look is followed at once.
        parts_[0]->transform().SetLocalPosition(PartPosition(HeroPart::Head) + Vector3{0, bob, 0});
    }

private:
    Vector3 PartPosition(HeroPart part) const {
        const HeroPartPlacement& placement = rig_.Placement(look_, part);
        return {placement.position.x, placement.position.y, 0};
    }

    void Apply() {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const HeroPart part = HeroRig::kParts[i];
            parts_[i]->SetSprite(HeroRig::SpriteName(skin_, look_, part));
            // A lower rig order means nearer the front: order 0 sorts at 100 and order 5 at 95.
            // UiHero gets the same layering by the order in which it creates its images.
            parts_[i]->sortingOrder = 100 - rig_.Placement(look_, part).order;
            parts_[i]->transform().SetLocalPosition(PartPosition(part));
        }
        phase_ = static_cast<float>(skin_) * 0.9f;
    }

    const HeroRig& rig_;
    int skin_;
    HeroLook look_;
    float phase_ = 0;
    // Pointers to components on the child objects made in Awake; this vector does not own them.
    std::vector<SpriteRenderer*> parts_;
};

// Scrolls a tiled sprite's texture, as a parallax layer does while the view moves.
class Scroll final : public engine::Component {
public:
    explicit Scroll(float repeatsPerSecond) : speed_(repeatsPerSecond) {}

protected:
    void Update() override {
        SpriteRenderer* sprite = gameObject().GetComponent<SpriteRenderer>();
        if (sprite == nullptr) return;
        // Scaling by the frame time keeps the speed independent of the frame rate: at 0.02 repeats
        // per second one round takes 50 seconds. The remainder keeps the offset below one repeat,
        // where it looks the same and does not lose float precision over a long run.
        sprite->textureOffset.x = std::fmod(sprite->textureOffset.x + speed_ * engine().time().deltaTime(), 1.0f);
    }

private:
    float speed_;
};

// A coin turning on the spot.
class Spin final : public engine::Component {
protected:
    void Update() override {
        // The x position shifts the phase, so coins one cell apart turn 0.56 radians apart and the
        // row ripples.
        const float t = static_cast<float>(engine().time().time()) * 3.0f + transform().position().x;
        // The width swings between 0.1 and 1. The absolute value avoids mirroring the coin and the
        // added 0.1 keeps it from vanishing edge-on.
        transform().SetLocalScale({std::fabs(std::cos(t)) * 0.9f + 0.1f, 1, 1});
    }
};

// Eases a fill bar back and forth, like a loading bar filling.
class FillSweep final : public engine::Component {
protected:
    void Update() override {
        Image* image = gameObject().GetComponent<Image>();
        if (image == nullptr) return;
        const float t = static_cast<float>(engine().time().time()) / 3.0f;
        // A triangle wave with a six-second period: empty at 0 s, half full at 1.5 s, full at 3 s
        // and empty again at 6 s.
        image->fillAmount = 1.0f - std::fabs(std::fmod(t, 2.0f) - 1.0f);
    }
};

// Creates an object named after its sprite and returns it, so that callers can add a component or
// change the sorting order.
GameObject& Sprite(Scene& scene, const std::string& sprite, Vector3 position, int order = 0) {
    GameObject& object = scene.CreateObject(sprite);
    object.transform().SetPosition(position);
    object.AddComponent<SpriteRenderer>(sprite).sortingOrder = order;
    return object;
}

// Adds one scrolling layer of a theme's backdrop. The far and near layers share a place and differ
// in z and speed; the near one scrolls three times as fast, which gives the depth.
void Background(Scene& scene, const std::string& theme, const char* layer, float centreX, float z, float speed,
                const ShowcaseLayout& layout) {
    GameObject& object = scene.CreateObject(theme + " " + layer);
    object.transform().SetPosition({centreX, layout.bandCentreY, z});
    // The pictures are 12.8 x 7.2 units; halved they fill one theme's half of the band.
    object.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto& sprite = object.AddComponent<SpriteRenderer>("backgrounds/" + theme + "/" + layer);
    // Tiling repeats the picture, so Scroll can shift its texture without opening a gap at the
    // edge.
    sprite.drawMode = SpriteRenderer::DrawMode::Tiled;
    // The size before the object's scale: 12.8 x 7.2 halved covers 6.4 x 3.6 units.
    sprite.tiledSize = {layout.halfSize.x * 2, layout.halfSize.y * 2};
    object.AddComponent<Scroll>(speed);
}

// Pads the index to two digits: 7 gives "tile07" and 12 gives "tile12".
std::string Tile(const std::string& theme, int index) {
    return "tiles/" + theme + "/tile" + (index < 10 ? "0" : "") + std::to_string(index);
}

// One theme's corner of a level: a strip of ground with rounded ends, a row of blocks to
// bump, a floating platform with coins, a stair of solid blocks and some decoration.
// Columns count cells from the strip's left end; rows count cells up from the ground. A
// world's first theme is an outdoor one (light bricks, decoration 14 standing on the ground),
// its second an indoor one (dark bricks, decoration 14 hanging from the blocks).
void Scenery(Scene& scene, const std::string& theme, bool outdoors, float left, int columns,
             const ShowcaseLayout& layout) {
    auto at = [&](float column, float row) {
        return Vector3{left + kCell * (column + 0.5f), layout.groundTop + kCell * (row + 0.5f), 5};
    };
    for (int c = 0; c < columns; ++c) {
        const int topTile = c == 0 ? 1 : c == columns - 1 ? 3 : 2;
        const int fillTile = c == 0 ? 4 : c == columns - 1 ? 6 : 5;
        Sprite(scene, Tile(theme, topTile), at(static_cast<float>(c), -1));
        Sprite(scene, Tile(theme, fillTile), at(static_cast<float>(c), -2));
    }
    const std::string brick = outdoors ? "blocks/brick" : "blocks/brick_dark";
    const char* blocks[] = {"", "", "blocks/question_box", "", "blocks/question_box_used"};
    for (int c = 1; c <= 4; ++c) {
        const std::string sprite = blocks[c][0] != '\0' ? blocks[c] : brick;
        Sprite(scene, sprite, at(static_cast<float>(c), 3.2f), 1);
    }
    Sprite(scene, Tile(theme, 11), at(6, 1.8f));
    Sprite(scene, Tile(theme, 12), at(7, 1.8f));
    Sprite(scene, Tile(theme, 13), at(8, 1.8f));
    for (int c = 6; c <= 8; ++c) {
        Sprite(scene, "items/coin", at(static_cast<float>(c), 3.0f), 2).AddComponent<Spin>();
    }
    const float stair = static_cast<float>(columns) - 2;
    Sprite(scene, Tile(theme, 10), at(stair, 0));
    Sprite(scene, Tile(theme, 10), at(stair + 1, 0));
    Sprite(scene, Tile(theme, 10), at(stair + 1, 1));
    // A bush stands on the ground; underground the same slot is a chain hanging from the blocks.
    const float decorationRow = outdoors ? 0.0f : 2.2f;
    Sprite(scene, Tile(theme, 14), at(3, decorationRow)).GetComponent<SpriteRenderer>()->sortingOrder = -1;
    Sprite(scene, Tile(theme, 15), at(5, 0)).GetComponent<SpriteRenderer>()->sortingOrder = -1;
}

// Creates a canvas element under `parent`. With anchor and pivot both at {0, 0}, as most callers
// pass, `position` is its top left corner measured from the parent's.
GameObject& Element(Scene& scene, const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                    Vector2 size, Vector2 pivot) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().Pin(anchor, position, size, pivot);
    return object;
}

Text& Label(Scene& scene, Transform& parent, const std::string& text, float size, Vector2 position, Vector2 box,
            engine::TextAlign align = engine::TextAlign::Center) {
    GameObject& object = Element(scene, "label " + text, parent, {0, 0}, position, box, {0, 0});
    auto& label = object.AddComponent<Text>(text);
    label.font = kUiFont;
    label.fontSize = size;
    label.align = align;
    label.color = Color::White();
    label.outlineColor = Color::Hex(0x2B1B3F);
    label.outlineWidth = 3;
    // Text must not catch touches, or a caption lying on a button or toggle would block it.
    label.raycastTarget = false;
    return label;
}

// Sizes an element to its sprite (one canvas pixel per art unit, times `scale`) with the
// sprite's own pivot, so that the element's position is where the sprite's pivot goes.
void FitToSprite(engine::Graphics& graphics, RectTransform& rect, const std::string& sprite, float scale) {
    const engine::SpriteFrame* frame = graphics.FindSprite(sprite);
    // An unknown sprite leaves the element's size and pivot as they were.
    if (frame == nullptr) return;
    // Frame sizes are in world units, so a frame 0.56 wide becomes 56 px at scale 1.
    rect.sizeDelta = {frame->width * 100.0f * scale, frame->height * 100.0f * scale};
    // The vertical pivot is turned over because the canvas counts y downwards: 0.25 becomes 0.75.
    rect.pivot = {frame->pivotX, 1.0f - frame->pivotY};
}

// The hero in the user interface: six images placed by the rig, feet on the given point.
void UiHero(Scene& scene, const HeroRig& rig, Transform& parent, int skin, HeroLook look, Vector2 feet, float scale) {
    engine::Graphics& graphics = engine::Graphics::Of(scene.engine());
    GameObject& root = Element(scene, "hero", parent, {0, 0}, feet, {0, 0}, {0.5f, 0.5f});
    const float pixelsPerUnit = 100.0f * scale;
    // Distance from the rig's origin down to the soles, in world units; the big and fire looks
    // stand twice as tall above theirs.
    const float feetBelowCentre = look == HeroLook::Normal ? 0.28f : 0.56f;
    std::vector<HeroPart> backToFront(HeroRig::kParts.begin(), HeroRig::kParts.end());
    // Images have no sorting order here, so the parts are created from back to front, highest rig
    // order first, and later ones cover earlier ones.
    std::sort(backToFront.begin(), backToFront.end(), [&](HeroPart a, HeroPart b) {
        return rig.Placement(look, a).order > rig.Placement(look, b).order;
    });
    for (HeroPart part : backToFront) {
        const HeroPartPlacement& placement = rig.Placement(look, part);
        const std::string sprite = HeroRig::SpriteName(skin, look, part);
        GameObject& piece = scene.CreateObject("part", &root.transform());
        auto& rect = piece.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
        // Shifts the part up by the feet distance, then flips y for the canvas. In the normal look
        // a part at y -0.28 lands at 0, exactly on the `feet` point.
        rect.anchoredPosition = {placement.position.x * pixelsPerUnit,
                                 -(placement.position.y + feetBelowCentre) * pixelsPerUnit};
        FitToSprite(graphics, rect, sprite, scale);
        piece.AddComponent<Image>(sprite).raycastTarget = false;
    }
}

void SkinCards(Scene& scene, const HeroRig& rig, Transform& canvas, const ShowcaseLayout& layout) {
    const HeroLook looks[] = {HeroLook::Normal, HeroLook::Big, HeroLook::Fire};
    // The width of all cards with the gaps between them, used to centre the row. Seven cards, for
    // instance, would take 7 * 166 + 6 * 9 = 1216 px and start at x 32.
    const float rowWidth = kSkinCount * layout.cardSize.x + (kSkinCount - 1) * layout.cardGap;
    const float left = (1280.0f - rowWidth) * 0.5f;
    for (int skin = 0; skin < kSkinCount; ++skin) {
        const float x = left + static_cast<float>(skin) * (layout.cardSize.x + layout.cardGap);
        GameObject& card = Element(scene, "card", canvas, {0, 0}, {x, layout.cardTop}, layout.cardSize, {0, 0});
        auto& frame = card.AddComponent<Image>("ui/panel");
        frame.type = Image::Type::Sliced;
        frame.sliceBorder = 40;
        frame.raycastTarget = false;
        for (int i = 0; i < 3; ++i) {
            // The three looks stand at x 30, 83 and 136 in the 166 px card, with their feet 20 px
            // above its lower edge.
            const Vector2 feet{30.0f + 53.0f * static_cast<float>(i), layout.cardSize.y - 20.0f};
            UiHero(scene, rig, card.transform(), skin, looks[i], feet, i == 0 ? 1.0f : 0.95f);
        }
    }
}

// The controls along the bottom: a button that plays a sound, the look toggles, a fill
// bar, the coin and life counters in the number font, and a sound switch.
void Controls(Scene& scene, Transform& canvas, const ShowcaseLayout& layout, std::vector<HeroFigure*> heroes,
              engine::AudioSource& music, engine::AudioSource& effects) {
    GameObject& panel = Element(scene, "controls", canvas, {0, 0}, {0, layout.panelTop}, {1280, 720 - layout.panelTop},
                                {0, 0});
    auto& panelImage = panel.AddComponent<Image>("ui/panel");
    panelImage.type = Image::Type::Sliced;
    panelImage.sliceBorder = 44;

    GameObject& play = Element(scene, "play sound", panel.transform(), {0, 0}, {36, 34}, {220, 88}, {0, 0});
    play.AddComponent<Image>("ui/button_green");
    // The listener holds a reference to the audio source, which belongs to the same scene as the
    // button.
    play.AddComponent<engine::Button>().AddListener([&effects] { effects.PlayOneShot("coin"); });
    Label(scene, play.transform(), "PLAY SOUND", 30, {0, 10}, {220, 60});

    GameObject& tabs = Element(scene, "looks", panel.transform(), {0, 0}, {290, 24}, {420, 112}, {0, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const char* names[] = {"SMALL", "BIG", "FIRE"};
    for (int i = 0; i < 3; ++i) {
        GameObject& toggleObject =
            Element(scene, names[i], tabs.transform(), {0, 0}, {static_cast<float>(i) * 140.0f, 0}, {130, 112}, {0, 0});
        toggleObject.AddComponent<Image>();  // no picture: the touch area of the whole toggle
        GameObject& on = Element(scene, "on", toggleObject.transform(), {0, 0}, {5, 8}, {120, 64}, {0, 0});
        // Neither state picture takes touches, so they reach the toggle's own image and the whole
        // 130 x 112 area responds, caption included.
        on.AddComponent<Image>("ui/toggle_on").raycastTarget = false;
        GameObject& off = Element(scene, "off", toggleObject.transform(), {0, 0}, {5, 8}, {120, 64}, {0, 0});
        off.AddComponent<Image>("ui/toggle_off").raycastTarget = false;
        Label(scene, toggleObject.transform(), names[i], 24, {0, 74}, {130, 36});
        auto& toggle = toggleObject.AddComponent<engine::Toggle>();
        toggle.SetStateObjects(on.handle(), off.handle());
        toggle.SetGroup(&group);
        // The position in `names` doubles as the enum value, so the captions must stay in the
        // order of HeroLook.
        const HeroLook look = static_cast<HeroLook>(i);
        toggle.AddListener([heroes, look](bool isOn) {
            // A toggle being switched off is ignored; the one switched on sets the look for all
            // the heroes.
            if (!isOn) return;
            for (HeroFigure* hero : heroes) hero->SetLook(look);
        });
        // BuildShowcase creates the heroes in the normal look, so SMALL is the toggle that has to
        // start on.
        if (i == 0) toggle.SetIsOn(true, false);
    }

    GameObject& bar = Element(scene, "bar", panel.transform(), {0, 0}, {730, 46}, {250, 40}, {0, 0});
    bar.AddComponent<Image>("ui/bar_frame").raycastTarget = false;
    GameObject& fill = Element(scene, "fill", bar.transform(), {0, 0}, {0, 0}, {250, 40}, {0, 0});
    auto& fillImage = fill.AddComponent<Image>("ui/bar_fill");
    // The filled type makes the bar's visible part follow `fillAmount`, which FillSweep changes
    // each frame.
    fillImage.type = Image::Type::Filled;
    fillImage.raycastTarget = false;
    fill.AddComponent<FillSweep>();
    Label(scene, bar.transform(), "LOADING", 22, {0, 44}, {250, 32});

    GameObject& coins = Element(scene, "coins", panel.transform(), {0, 0}, {1004, 20}, {56, 56}, {0, 0});
    coins.AddComponent<Image>("ui/icon_coin").raycastTarget = false;
    GameObject& coinCount = Element(scene, "coin count", coins.transform(), {0, 0}, {60, 6}, {120, 44}, {0, 0});
    auto& coinText = coinCount.AddComponent<Text>("x12");
    // The sprite font RegisterShowcase sets up. It has glyphs only for the digits, "x", ":" and
    // "/", so counters must keep to those characters.
    coinText.font = "digits";
    coinText.fontSize = 40;
    coinText.align = engine::TextAlign::Left;
    GameObject& lives = Element(scene, "lives", panel.transform(), {0, 0}, {1004, 84}, {56, 56}, {0, 0});
    lives.AddComponent<Image>("ui/icon_life").raycastTarget = false;
    GameObject& lifeCount = Element(scene, "life count", lives.transform(), {0, 0}, {60, 6}, {120, 44}, {0, 0});
    auto& lifeText = lifeCount.AddComponent<Text>("x3");
    lifeText.font = "digits";
    lifeText.fontSize = 40;
    lifeText.align = engine::TextAlign::Left;

    GameObject& sound = Element(scene, "sound", panel.transform(), {0, 0}, {1168, 44}, {72, 72}, {0, 0});
    auto& soundImage = sound.AddComponent<Image>("ui/icon_sound_on");
    sound.AddComponent<engine::Button>().AddListener([&music, &effects, &soundImage] {
        // The music's own mute state is the switch's memory. Setting both sources from it keeps
        // them and the icon in step, with no separate flag.
        const bool mute = !music.mute();
        music.SetMute(mute);
        effects.SetMute(mute);
        soundImage.sprite = mute ? "ui/icon_sound_off" : "ui/icon_sound_on";
    });
}

void BuildShowcase(Scene& scene, const HeroRig& rig, const game::WorldThemePair& themes) {
    const ShowcaseLayout layout;
    GameObject& camera = scene.CreateObject("camera");
    camera.transform().SetPosition({0, 0, -10});
    auto& view = camera.AddComponent<engine::Camera>();
    view.orthographicSize = 3.6f;
    view.backgroundColor = Color::Hex(0x2B1B3F);

    const float leftCentre = -layout.halfSize.x * 0.5f;
    const float rightCentre = layout.halfSize.x * 0.5f;
    const std::string first(themes.first);
    const std::string second(themes.second);
    Background(scene, first, "far", leftCentre, 30, layout.farScroll, layout);
    Background(scene, first, "near", leftCentre, 29, layout.nearScroll, layout);
    Background(scene, second, "far", rightCentre, 30, layout.farScroll, layout);
    Background(scene, second, "near", rightCentre, 29, layout.nearScroll, layout);
    Scenery(scene, first, true, -6.4f + kCell * 0.25f, 11, layout);
    Scenery(scene, second, false, kCell * 0.25f, 11, layout);

    std::vector<HeroFigure*> heroes;
    const float heroXs[] = {-5.2f, -2.7f, 1.2f, 3.7f};
    for (int i = 0; i < 4; ++i) {
        GameObject& hero = scene.CreateObject("hero");
        hero.transform().SetPosition({heroXs[i], layout.groundTop + 0.28f, 2});
        if (i % 2 == 0) hero.transform().SetLocalScale({-1, 1, 1});  // facing right
        heroes.push_back(&hero.AddComponent<HeroFigure>(rig, i * 2 % kSkinCount, HeroLook::Normal));
    }

    GameObject& sound = scene.CreateObject("sound");
    auto& music = sound.AddComponent<engine::AudioSource>();
    music.clip = first;
    music.loop = true;
    auto& effects = sound.AddComponent<engine::AudioSource>();

    GameObject& screen = scene.CreateObject("canvas");
    screen.AddComponent<engine::Canvas>();
    // Laid out on the 16:9 reference screen, kept in the middle of a wider or taller one, as
    // the world's two panes are.
    GameObject& canvasObject =
        Element(scene, "reference screen", screen.transform(), {0.5f, 0.5f}, {0, 0},
                {engine::Graphics::kLogicalWidth, engine::Graphics::kLogicalHeight}, {0.5f, 0.5f});
    SkinCards(scene, rig, canvasObject.transform(), layout);
    Controls(scene, canvasObject.transform(), layout, heroes, music, effects);
    // A thin frame between the two themes.
    GameObject& divider = Element(scene, "divider", canvasObject.transform(), {0, 0}, {636, 206}, {8, 354}, {0, 0});
    divider.AddComponent<Image>("ui/bar_frame").raycastTarget = false;
}

// Starts the music once the scene is awake.
class MusicOnStart final : public engine::Component {
protected:
    void Start() override {
        // Goes through the sources on its own object and starts those with a clip, so it has to
        // sit on the object that holds the music.
        for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>()) {
            if (!source->clip.empty()) source->Play();
        }
    }
};

}  // namespace

std::string ShowcaseSceneOf(int world) {
    return world == game::WorldThemes::kFallbackWorld ? kShowcaseScene
                                                      : std::string(kShowcaseScene) + " " + std::to_string(world);
}

void RegisterShowcase(Engine& engine, const HeroRig& rig) {
    engine::SpriteFont digits;
    for (char c = '0'; c <= '9'; ++c) digits.glyphs[c] = std::string("ui/digits/digit") + c;
    digits.glyphs['x'] = "ui/digits/x";
    digits.glyphs[':'] = "ui/digits/colon";
    digits.glyphs['/'] = "ui/digits/slash";
    digits.spacing = 2;
    engine::UiSystem::Of(engine).RegisterSpriteFont("digits", digits);
    for (const game::WorldThemePair& themes : game::WorldThemes::Table()) {
        engine.scenes().Register(ShowcaseSceneOf(themes.world), [&rig, themes](Scene& scene) {
            BuildShowcase(scene, rig, themes);
            scene.Find("sound")->AddComponent<MusicOnStart>();
        });
    }
}

}  // namespace app
