/*
 * Process() reads one frame's keys and pad and carries out at most one action. It collects the
 * controls that can be reached now, drops a focus that is no longer among them, then tries back,
 * showing the focus, a move and a submit, in that order. The focus is kept as a raw pointer beside
 * an object handle, and focused() checks the handle before giving the pointer out. One ring object
 * marks the focus and is handed from control to control.
 */
#include "platform/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

// How far the ring stands out around the focused control, in canvas pixels.
constexpr float kRingMargin = 10.0f;
// The ring's art keeps this much of each edge unstretched.
constexpr float kRingSliceBorder = 40.0f;
// A stick pushed past this far moves the focus once, until it comes back inside.
constexpr float kStickStep = 0.5f;

Vector2 CentreOf(const Selectable& selectable) {
    const RectTransform* layout = selectable.gameObject().GetComponent<RectTransform>();
    if (layout == nullptr) return {};
    const RectF box = layout->canvasRect();
    return {box.x + box.w * 0.5f, box.y + box.h * 0.5f};
}

// Uses the laid-out size, so a control that is scaled at the moment keeps its rank.
float AreaOf(const Selectable& selectable) {
    const RectTransform* layout = selectable.gameObject().GetComponent<RectTransform>();
    return layout == nullptr ? 0.0f : layout->rect().w * layout->rect().h;
}

// The nearest touch handler at or above a graphic, as a touch on it would find.
Selectable* HandlerOf(const UiGraphic& graphic, const Canvas& canvas) {
    for (const Transform* node = &graphic.transform(); node != nullptr; node = node->parent()) {
        if (Selectable* selectable = node->gameObject().GetComponent<Selectable>()) return selectable;
        // The canvas's own object is still examined; the search stops before anything above it.
        if (node == &canvas.transform()) break;
    }
    return nullptr;
}

// The interface's reading of the keys: they still reach a cover over the game (an ad) that
// the game's own keys do not.
bool AnyDown(const Input& input, std::initializer_list<Key> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](Key key) { return input.GetKeyDownForInterface(key); });
}

bool PadDown(const Input& input, PadButton button) { return input.GetButtonDownForInterface(button); }

}  // namespace

// The result is grouped by canvas, topmost first. Default() and the back key in Process() rely on
// this: they stop at the first control of another canvas.
std::vector<Selectable*> UiNavigator::Reachable(const UiSystem& system) const {
    std::vector<Selectable*> found;
    for (Canvas* canvas : system.CanvasesTopFirst()) {
        if (!canvas->navigable) continue;
        for (const Canvas::Entry& entry : canvas->CollectGraphics()) {
            Selectable* selectable = HandlerOf(*entry.graphic, *canvas);
            if (selectable == nullptr || !selectable->navigable || selectable->pressOnSlide) continue;
            if (!selectable->IsInteractable()) continue;
            // Several graphics, such as a button's image and its label, can lead to the same
            // control.
            if (std::find(found.begin(), found.end(), selectable) != found.end()) continue;
            // Reachable: a touch on its middle would land on it, not on a panel above it.
            if (system.HitTest(CentreOf(*selectable)).selectable != selectable) continue;
            found.push_back(selectable);
        }
    }
    return found;
}

// focused_ is kept, but focused() answers null while showing_ is off, so Process() treats the next
// key as a first one.
void UiNavigator::PointerUsed() {
    showing_ = false;
    if (GameObject* ring = ring_.Get()) ring->SetActive(false);
}

Selectable* UiNavigator::focused() const { return showing_ && focusedObject_.IsAlive() ? focused_ : nullptr; }

Selectable* UiNavigator::Neighbour(const Selectable& from, NavigationMove move,
                                   const std::vector<Selectable*>& candidates) {
    Vector2 direction{};
    switch (move) {
        case NavigationMove::Left:
            direction = {-1, 0};
            break;
        case NavigationMove::Right:
            direction = {1, 0};
            break;
        case NavigationMove::Up:
            direction = {0, -1};
            break;  // canvas y grows downwards
        case NavigationMove::Down:
            direction = {0, 1};
            break;
        case NavigationMove::None:
            return nullptr;
    }
    const Vector2 origin = CentreOf(from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 centre = CentreOf(*candidate);
        const float dx = centre.x - origin.x;
        const float dy = centre.y - origin.y;
        const float ahead = dx * direction.x + dy * direction.y;
        // Controls level with the origin or behind it do not count as ahead; the pixel of slack
        // absorbs small differences in alignment.
        if (ahead <= 1.0f) continue;
        const float aside = std::fabs(dx * direction.y - dy * direction.x);
        // Moving right, a control 100 ahead and 60 aside scores 220, so one 200 straight ahead
        // wins although it is farther away.
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

Selectable* UiNavigator::Default(const std::vector<Selectable*>& candidates) {
    if (candidates.empty()) return nullptr;
    // Only the top canvas's controls: they come first.
    const Canvas* top = candidates.front()->gameObject().GetComponentInParent<Canvas>();
    Selectable* best = nullptr;
    for (Selectable* candidate : candidates) {
        if (candidate->gameObject().GetComponentInParent<Canvas>() != top) break;
        // A marked control wins at once, whatever its size and even if it is a back button.
        if (candidate->isDefaultFocus) return candidate;
        if (candidate->isBack) continue;
        if (best == nullptr || AreaOf(*candidate) > AreaOf(*best)) best = candidate;
    }
    // If the top canvas offers only back buttons, the first of them takes the focus.
    return best != nullptr ? best : candidates.front();
}

NavigationMove UiNavigator::ReadMove(const Input& input) {
    const float stick = input.padAxisX();
    NavigationMove fromStick = NavigationMove::None;
    if (stick <= -kStickStep && stickX_ > -kStickStep) fromStick = NavigationMove::Left;
    if (stick >= kStickStep && stickX_ < kStickStep) fromStick = NavigationMove::Right;
    // Stored before the keys are looked at, so a push made in the same frame as a key is used up.
    // Going from 0.3 to 0.7 moves right once; 0.8 in the next frame moves nothing.
    stickX_ = stick;
    if (AnyDown(input, {Key::Left, Key::A}) || PadDown(input, PadButton::DpadLeft)) return NavigationMove::Left;
    if (AnyDown(input, {Key::Right, Key::D}) || PadDown(input, PadButton::DpadRight)) return NavigationMove::Right;
    if (AnyDown(input, {Key::Up, Key::W}) || PadDown(input, PadButton::DpadUp)) return NavigationMove::Up;
    if (AnyDown(input, {Key::Down, Key::S}) || PadDown(input, PadButton::DpadDown)) return NavigationMove::Down;
    return fromStick;
}

void UiNavigator::Process(Engine& engine, UiSystem& system) {
    if (suspended_) return;
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    const Input& input = Input::Of(engine);
    const NavigationMove move = ReadMove(input);
    const bool submit = AnyDown(input, {Key::Enter, Key::Space}) || PadDown(input, PadButton::South);
    const bool back = input.GetKeyDownForInterface(Key::Escape) || PadDown(input, PadButton::East);
    // With no input and no focus showing, the walk over all canvases is skipped. While the focus
    // shows, the walk runs every frame, so a focus whose control went away passes to the default
    // without a key.
    if (move == NavigationMove::None && !submit && !back && !showing_) return;

    const std::vector<Selectable*> reachable = Reachable(system);
    if (reachable.empty()) {
        // showing_ is left as it is, so a focus that was showing comes back by itself once
        // something can be reached again.
        Focus(engine, nullptr);
        return;
    }
    Selectable* current = focused();
    if (current != nullptr && std::find(reachable.begin(), reachable.end(), current) == reachable.end()) {
        current = nullptr;  // its panel closed or another opened over it
    }
    if (back) {
        const Canvas* top = reachable.front()->gameObject().GetComponentInParent<Canvas>();
        for (Selectable* candidate : reachable) {
            if (candidate->gameObject().GetComponentInParent<Canvas>() != top) break;
            if (candidate->isBack) {
                // The list is not used after this call, as the control's handlers may change the
                // panel. Without a back button on the top canvas, the key falls through and can
                // still make the focus show.
                candidate->Submit();
                return;
            }
        }
    }
    if (current == nullptr) {
        // The first key only shows where the focus is; it presses nothing yet.
        showing_ = true;
        Focus(engine, Default(reachable));
        return;
    }
    if (move != NavigationMove::None) {
        if (Selectable* next = Neighbour(*current, move, reachable)) Focus(engine, next);
        // A move ends the frame even when nothing lies that way, so a submit pressed together with
        // it is ignored.
        return;
    }
    if (submit) current->Submit();
}

// Sets the pointer and its handle together, as focused() relies on their agreeing. showing_ has to
// be set before the call, or the ring stays hidden.
void UiNavigator::Focus(Engine& engine, Selectable* target) {
    focused_ = target;
    focusedObject_ = target != nullptr ? target->gameObject().handle() : ObjectHandle{};
    PlaceRing(engine, showing_ ? target : nullptr);
}

// The ring is a child of the focused control, so it moves, scales and disappears with it.
void UiNavigator::PlaceRing(Engine& engine, Selectable* target) {
    GameObject* ring = ring_.Get();
    if (target == nullptr) {
        if (ring != nullptr) ring->SetActive(false);
        return;
    }
    if (ring == nullptr) {
        // Made on first use, and again whenever the handle no longer finds the old ring.
        ring = &engine.CreateObject("focus ring", &target->transform());
        ring->AddComponent<RectTransform>();
        auto& image = ring->AddComponent<Image>(kFocusSprite);
        image.type = Image::Type::Sliced;
        image.sliceBorder = kRingSliceBorder;
        // Otherwise the ring would catch touches in the margin outside the control.
        image.raycastTarget = false;
        ring_ = ring->handle();
    } else if (ring->transform().parent() != &target->transform()) {
        ring->transform().SetParent(&target->transform(), false);
    }
    // Negative margins grow the ring beyond its parent: around a control of 200 by 80 it measures
    // 220 by 100.
    ring->GetComponent<RectTransform>()->Stretch(-kRingMargin, -kRingMargin, -kRingMargin, -kRingMargin);
    ring->SetActive(true);
}

}  // namespace engine
