/*
 * Builds the panel that stands in for a full-screen ad and runs it until it is closed. Open stores
 * the setup and the opening time, then Build creates the canvas, card, texts and button. From then
 * on Update compares real time with the opening time, reports an earned reward once and has
 * Refresh rewrite the texts and the button. A press ends in OnButton, which destroys the panel and
 * calls onClosed, while Dismiss ends it silently. Cover holds time, sound and input while the
 * panel is enabled and gives them back when it goes.
 */
#include "platform/ads/TestAdOverlay.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// The look of the panel: a dark sheet over the game, a lighter card in its middle.
constexpr Color kSheet = Color::Hex(0x140E24);
constexpr Color kCard = Color::Hex(0x3A2D5C);
constexpr Color kTitle = Color::White();
constexpr Color kSmallPrint = Color::Hex(0xB8B0D0);
// Handed negated to Stretch, so it is added on every side: on a canvas 720 high the sheet is 720 +
// 2 * 80 = 880 high.
constexpr float kSheetOverhang = 80.0f;  // canvas pixels

const char* TitleOf(TestAdOverlay::Kind kind) {
    switch (kind) {
        case TestAdOverlay::Kind::Interstitial: return "Test interstitial ad";
        case TestAdOverlay::Kind::Rewarded: return "Test rewarded video";
        case TestAdOverlay::Kind::AppOpen: return "Test app-open ad";
        case TestAdOverlay::Kind::AdvertiserPage: return "The advertiser's page";
    }
    return "Test ad";
}

GameObject& Element(Scene& scene, const std::string& name, Transform& parent) {
    GameObject& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object;
}

// Takes no touches, so the text lying over the button does not catch a press meant for the button.
// The caller fills in the text.
Text& Label(Scene& scene, Transform& parent, const std::string& font, float size, Color color, Vector2 position,
            Vector2 box) {
    GameObject& object = Element(scene, "label", parent);
    object.GetComponent<RectTransform>()->Pin({0.5f, 0.5f}, position, box);
    auto& text = object.AddComponent<Text>();
    text.font = font;
    text.fontSize = size;
    text.color = color;
    text.raycastTarget = false;
    return text;
}

}  // namespace

TestAdOverlay& TestAdOverlay::Open(Engine& engine, Setup setup) {
    GameObject& root = engine.scenes().survivorScene().CreateObject("test ad overlay");
    // Inactive while it is built, so the panel is complete by the time SetActive(true) below
    // brings it up and OnEnable covers the game.
    root.SetActive(false);
    auto& overlay = root.AddComponent<TestAdOverlay>();
    // The setup and the opening time must be in place before Build, whose closing Refresh already
    // reads both.
    overlay.setup_ = std::move(setup);
    overlay.openedAt_ = engine.time().realtimeSinceStartup();
    overlay.Build();
    root.SetActive(true);
    return overlay;
}

void TestAdOverlay::Build() {
    Scene& scene = gameObject().scene();
    auto& canvas = gameObject().AddComponent<Canvas>();
    canvas.sortingOrder = setup_.sortingOrder;

    GameObject& sheet = Element(scene, "sheet", transform());
    // Past the screen's edges, so that the sprite's rounded frame is off screen and the
    // sheet covers every corner.
    sheet.GetComponent<RectTransform>()->Stretch(-kSheetOverhang, -kSheetOverhang, -kSheetOverhang, -kSheetOverhang);
    auto& sheetImage = sheet.AddComponent<Image>("ui/panel");
    sheetImage.type = Image::Type::Sliced;
    sheetImage.color = kSheet;  // catches every touch: nothing below is reachable

    GameObject& card = Element(scene, "card", sheet.transform());
    card.GetComponent<RectTransform>()->Pin({0.5f, 0.5f}, {0, 0}, {760, 420});
    auto& cardImage = card.AddComponent<Image>("ui/panel");
    cardImage.type = Image::Type::Sliced;
    cardImage.sliceBorder = 44;
    cardImage.color = kCard;

    // Offsets are from the card's centre with y growing downwards: the title at -120 is at the
    // top, the button at 130 near the bottom, inside the card's half height of 210.
    Label(scene, card.transform(), setup_.font, 48, kTitle, {0, -120}, {700, 70}).text = TitleOf(setup_.kind);
    Label(scene, card.transform(), setup_.font, 22, kSmallPrint, {0, -60}, {700, 34}).text =
        "ad unit: " + (setup_.adUnitId.empty() ? std::string("(none)") : setup_.adUnitId);
    countdown_ = &Label(scene, card.transform(), setup_.font, 34, kTitle, {0, 20}, {700, 50});

    GameObject& buttonObject = Element(scene, "button", card.transform());
    buttonObject.GetComponent<RectTransform>()->Pin({0.5f, 0.5f}, {0, 130}, {300, 90});
    buttonObject.AddComponent<Image>("ui/button_green");
    button_ = &buttonObject.AddComponent<Button>();
    button_->isBack = true;  // once shown, Escape or the pad's back button closes the ad too
    button_->AddListener([this] { OnButton(); });
    buttonText_ = &Label(scene, buttonObject.transform(), setup_.font, 34, kTitle, {0, -4}, {280, 60});
    // Needs countdown_, button_ and buttonText_, all set above. It also hides an interstitial's
    // button while the countdown runs, before the first Update.
    Refresh();
}

double TestAdOverlay::secondsLeft() const {
    if (setup_.kind != Kind::Interstitial && setup_.kind != Kind::Rewarded) return 0.0;
    // Opened at 12.0 with a countdown of 5, the panel has 2.5 seconds left at 14.5 and stays at 0
    // from 17.0 on.
    const double elapsed = engine().time().realtimeSinceStartup() - openedAt_;
    return std::max(0.0, setup_.countdownSeconds - elapsed);
}

bool TestAdOverlay::buttonShown() const {
    // Only an interstitial makes the player wait; a rewarded video has its button from the start,
    // as Skip.
    return !closed_ && (setup_.kind != Kind::Interstitial || secondsLeft() <= 0.0);
}

std::string TestAdOverlay::buttonLabel() const {
    switch (setup_.kind) {
        case Kind::Interstitial: return "Close";
        case Kind::Rewarded: return rewardEarned_ ? "Close" : "Skip";
        case Kind::AppOpen: return "Continue";
        case Kind::AdvertiserPage: return "Back to game";
    }
    return "Close";
}

void TestAdOverlay::OnEnable() { Cover(true); }
void TestAdOverlay::OnDisable() { Cover(false); }
void TestAdOverlay::OnDestroy() { Cover(false); }

void TestAdOverlay::Cover(bool covered) {
    // Keeps holds and releases in pairs: when OnDestroy follows OnDisable, the second Cover(false)
    // stops here instead of releasing a hold that belongs to someone else.
    if (covered == covering_) return;
    covering_ = covered;
    Engine& app = engine();
    if (covered) {
        app.time().Hold();
        Audio::Of(app).Hold();
        Input::Of(app).Block();
    } else {
        app.time().Release();
        Audio::Of(app).Release();
        Input::Of(app).Unblock();
    }
}

void TestAdOverlay::Update() {
    if (closed_) return;
    if (setup_.kind == Kind::Rewarded && !rewardEarned_ && secondsLeft() <= 0.0) {
        // Set before the callback and tested above, so the reward is reported once however many
        // frames the panel stays open afterwards.
        rewardEarned_ = true;
        if (setup_.onRewardEarned) setup_.onRewardEarned();
    }
    Refresh();
}

void TestAdOverlay::Refresh() {
    // Rounded up, so 4.2 seconds left reads as 5, and 0 appears only when the time is really over,
    // which is also when an interstitial's button appears.
    const int whole = static_cast<int>(std::ceil(secondsLeft()));
    switch (setup_.kind) {
        case Kind::Interstitial: countdown_->text = whole > 0 ? "Close in " + std::to_string(whole) : ""; break;
        case Kind::Rewarded:
            countdown_->text = rewardEarned_ ? "Reward earned" : "Reward in " + std::to_string(whole);
            break;
        case Kind::AppOpen: countdown_->text = "Sponsored"; break;
        case Kind::AdvertiserPage: countdown_->text = "Thanks for looking"; break;
    }
    button_->gameObject().SetActive(buttonShown());
    buttonText_->text = buttonLabel();
}

void TestAdOverlay::PressButton() {
    if (buttonShown()) button_->Click();
}

void TestAdOverlay::OnButton() {
    if (!buttonShown()) return;
    // From here on buttonShown is false and Update returns at once, so a second press cannot call
    // onClosed again.
    closed_ = true;
    gameObject().Destroy();
    if (setup_.onClosed) setup_.onClosed();
}

void TestAdOverlay::Dismiss() {
    closed_ = true;
    gameObject().Destroy();
}

}  // namespace engine
