/*
 * Builds the banner as a canvas holding one wide button with a label on it. Open leaves it
 * inactive, and SetShown switches the whole object on and off. A touch and Tap both go through the
 * Button, whose listener passes the click on to onClicked if one was set.
 */
#include "platform/ads/TestBannerStrip.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr Color kStrip = Color::Hex(0xF2E9D8);
constexpr Color kPrint = Color::Hex(0x2B1B3F);

}  // namespace

TestBannerStrip& TestBannerStrip::Open(Engine& engine, Setup setup) {
    GameObject& root = engine.scenes().survivorScene().CreateObject("test banner");
    root.SetActive(false);
    auto& strip = root.AddComponent<TestBannerStrip>();
    strip.setup_ = std::move(setup);
    strip.Build();
    return strip;
}

void TestBannerStrip::Build() {
    Scene& scene = gameObject().scene();
    auto& canvas = gameObject().AddComponent<Canvas>();
    canvas.sortingOrder = setup_.sortingOrder;
    canvas.navigable = false;  // the keys never press an ad by accident
    GameObject& strip = scene.CreateObject("strip", &transform());
    // The vertical anchor is 0 at the top and 1 at the bottom. The pivot uses the same value, so
    // the strip grows inwards from its edge and stays on the screen.
    const float edge = setup_.position == BannerPosition::Top ? 0.0f : 1.0f;
    // Across the whole width of a screen of any shape, at its top or bottom edge.
    auto& rect = strip.AddComponent<RectTransform>();
    rect.anchorMin = {0.0f, edge};
    rect.anchorMax = {1.0f, edge};
    rect.pivot = {0.5f, edge};
    rect.anchoredPosition = {0.0f, 0.0f};
    // The anchors already span the full width, so 0 adds nothing to it; only the height is given
    // here.
    rect.sizeDelta = {0.0f, setup_.height};
    auto& image = strip.AddComponent<Image>("ui/panel");
    image.type = Image::Type::Sliced;
    image.sliceBorder = 12;
    image.color = kStrip;
    strip.AddComponent<Button>().AddListener([this] {
        if (setup_.onClicked) setup_.onClicked();
    });
    GameObject& label = scene.CreateObject("label", &strip.transform());
    label.AddComponent<RectTransform>().Stretch(16, 4, 16, 4);
    auto& text = label.AddComponent<Text>("Test banner ad  -  " + setup_.adUnitId);
    text.font = setup_.font;
    // Scales with the strip: a height of 64 gives a font size of 26.88, within the 56 left by the
    // label's margins of 4 above and below.
    text.fontSize = setup_.height * 0.42f;
    text.color = kPrint;
    text.raycastTarget = false;
}

void TestBannerStrip::SetShown(bool shown) { gameObject().SetActive(shown); }

bool TestBannerStrip::shown() const { return gameObject().activeSelf(); }

void TestBannerStrip::Tap() {
    // A hidden strip cannot be tapped by the player, so it ignores this too.
    if (!shown()) return;
    if (Button* button = gameObject().GetComponentInChildren<Button>()) button->Click();
}

void TestBannerStrip::Remove() { gameObject().Destroy(); }

}  // namespace engine
