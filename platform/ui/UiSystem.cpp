/*
 * Turns pointer events into presses on selectables, with one Press kept per pointer id from Down
 * until Up. ProcessFrame feeds the frame's events to Process, then looks for slide-pressed
 * controls under resting fingers, then runs the navigator. HitTest decides what lies under a
 * point, and Resolve tells whether the pressed control still exists. The Press record is brought
 * up to date before a control's callback is called, so code run by that callback already sees the
 * new state.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiGraphic.h"

namespace engine {

UiSystem& UiSystem::Of(Engine& engine) {
    if (UiSystem* system = engine.services().Find<UiSystem>()) return *system;
    return engine.services().Emplace<UiSystem>();
}

// Null for an unknown name. The pointer leads into a std::map, so registering other fonts does not
// move it; registering the same name again replaces the font it points to.
const SpriteFont* UiSystem::FindSpriteFont(const std::string& name) const {
    const auto found = spriteFonts_.find(name);
    return found != spriteFonts_.end() ? &found->second : nullptr;
}

void UiSystem::Remove(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesTopFirst() const {
    std::vector<Canvas*> ordered = canvases_;
    // Later-enabled canvases of equal order are drawn later, so they are on top too.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Sorting upwards and then reversing is not the same as a stable sort downwards. With A(0),
    // B(1), C(0) enabled in that order, the sort gives A, C, B and the reversal B, C, A, so the
    // later C comes before A.
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

UiSystem::Hit UiSystem::HitTest(Vector2 point) const {
    for (Canvas* canvas : CanvasesTopFirst()) {
        const auto entries = canvas->CollectGraphics();
        // Walked from the back, so where graphics overlap the last one collected answers. A
        // graphic skipped by the checks below lets the point fall through to the ones before it,
        // then to lower canvases.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            const UiGraphic& graphic = *it->graphic;
            const RectTransform* layout = graphic.rectTransform();
            if (!graphic.raycastTarget || layout == nullptr) continue;
            if (!CanvasGroup::On(graphic).blocksRaycasts) continue;
            if (!layout->canvasRect().Contains(point.x, point.y)) continue;
            // The nearest touch handler at or above the element answers for it.
            for (const Transform* node = &graphic.transform(); node != nullptr; node = node->parent()) {
                if (Selectable* selectable = node->gameObject().GetComponent<Selectable>()) {
                    // A control that is not interactable still ends the search and blocks the
                    // touch; neither a parent's handler nor anything below gets it.
                    return {true, selectable->IsInteractable() ? selectable : nullptr};
                }
                // The canvas's own object is still asked for a Selectable, but nothing above it
                // is.
                if (node == &canvas->transform()) break;
            }
            return {true, nullptr};
        }
    }
    return {};
}

Selectable* UiSystem::Resolve(const Press& press) const {
    // The handle is asked first because the raw pointer may outlive its object. Target and
    // selectable are therefore set and cleared together.
    return press.target.IsAlive() && press.selectable != nullptr ? press.selectable : nullptr;
}

void UiSystem::ProcessFrame(Engine& engine) {
    if (processedFrame_ == engine.time().frameCount()) return;
    // Stamped before the events are handled, so a nested call from a handler returns at once.
    processedFrame_ = engine.time().frameCount();
    for (const PointerEvent& event : Input::Of(engine).pointerEvents()) {
        if (event.phase == PointerPhase::Down) navigator_.PointerUsed();
        Process(event);
    }
    // Comes after the events, so fingers lifted in this frame are already gone from presses_ and a
    // control uncovered by a handler can be found.
    PressControlsUnderRestingPointers();
    navigator_.Process(engine, *this);
}

// A thumb already resting on the jump control when the pause panel over it closes jumps,
// as if it had slid there: a finger that lands while the panel is still up is kept.
void UiSystem::PressControlsUnderRestingPointers() {
    for (auto& [id, press] : presses_) {
        // A press whose control has been destroyed counts as holding nothing, like one that began
        // on the bare game.
        if (Resolve(press) != nullptr) continue;
        const Hit hit = HitTest(press.position);
        if (hit.selectable != nullptr && hit.selectable->pressOnSlide) SlideOver(press, nullptr, hit.selectable);
    }
}

void UiSystem::Process(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: {
            const Hit hit = HitTest(event.position);
            Press press;
            press.onUi = hit.blocked;
            press.position = event.position;
            if (hit.selectable != nullptr) {
                press.target = hit.selectable->gameObject().handle();
                press.selectable = hit.selectable;
                press.over = true;
            }
            // Stored even when nothing was hit: the finger may later slide onto a control, and
            // IsPointerOverUi needs its onUi flag.
            presses_[event.id] = press;
            if (hit.selectable != nullptr) hit.selectable->PointerDown();
            break;
        }
        case PointerPhase::Move: {
            const auto found = presses_.find(event.id);
            // A pointer moving without a Down before it, such as a hovering mouse, has no press
            // and is ignored.
            if (found == presses_.end()) break;
            Press& press = found->second;
            press.position = event.position;
            Selectable* selectable = Resolve(press);
            const Hit hit = HitTest(event.position);
            // Must come before the over check: after a handover the local selectable is out of
            // date, and going on would send it a second notice.
            if (SlideOver(press, selectable, hit.selectable)) break;
            if (selectable == nullptr) break;
            const bool over = hit.selectable == selectable;
            if (over == press.over) break;
            press.over = over;
            if (over) selectable->PointerBack();
            else selectable->PointerLeft();
            break;
        }
        case PointerPhase::Up: {
            const auto found = presses_.find(event.id);
            if (found == presses_.end()) break;
            // Copied, because erasing the entry would leave a reference dangling.
            const Press press = found->second;
            presses_.erase(found);
            Selectable* selectable = Resolve(press);
            if (selectable == nullptr) break;
            // Tested afresh at the release point, while press.over still tells where the last Move
            // left the finger; the control gets both.
            const bool over = HitTest(event.position).selectable == selectable;
            selectable->PointerUp(over, press.over);
            break;
        }
    }
}

// A finger that slides off a slide-pressed control lets it go; one that slides onto a
// slide-pressed control (from another such control, or from nothing that holds it) presses it.
// A press that began on an ordinary control stays with that control.
bool UiSystem::SlideOver(Press& press, Selectable* current, Selectable* under) {
    if (under == current) return false;
    if (current != nullptr && !current->pressOnSlide) return false;
    // Sliding from a slide-pressed control onto an ordinary button only lets the first go. The
    // press then holds nothing, and the button is not pressed.
    const bool entering = under != nullptr && under->pressOnSlide;
    if (current == nullptr && !entering) return false;
    if (current != nullptr) {
        const bool wasOver = press.over;
        press.target = {};
        press.selectable = nullptr;
        press.over = false;
        current->PointerSlidOff(wasOver);
    }
    if (entering) {
        press.target = under->gameObject().handle();
        press.selectable = under;
        press.over = true;
        // Stays set after the finger slides off again, so a touch that began on the game counts as
        // the interface's until it is lifted.
        press.onUi = true;
        under->PointerDown();
    }
    return true;
}

bool UiSystem::IsPointerOverUi(int pointerId) const {
    const auto found = presses_.find(pointerId);
    return found != presses_.end() && found->second.onUi;
}

}  // namespace engine
