/*
 * Turns test steps into pointer events for the current engine's input and steps frames so that
 * they take effect. PressButton() does not call the click handler itself: it checks that a real
 * pointer at the widget's centre would reach that handler, then goes through Tap() like any other
 * touch. The bare PointerDown, PointerMove and PointerUp step no frame, so their caller has to.
 */
#include "tests/support/UiDriver.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace snout::test {

namespace {

// Any object by path, active or not, so that a failure can say which.
engine::GameObject* FindAny(const std::string& path) {
    // For "Canvas/Panel/Ok" the root name is "Canvas" and the rest "Panel/Ok" is looked up under
    // it. Without a slash, substr takes the whole path and the root itself is the answer.
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    // Root names need not be unique: when one root of that name lacks the child, the search goes
    // on to the next. Roots being destroyed are passed over, so an old object cannot stand in for
    // its replacement.
    for (auto& root : engine::Engine::Current().Roots())
        if (!root->IsDestroying() && root->Name() == first)
            if (engine::GameObject* found =
                    slash == std::string::npos ? root.get() : root->ChildByName(path.substr(slash + 1)))
                return found;
    return nullptr;
}

std::string Describe(engine::Vec2 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

void UiDriver::PointerDown(engine::Vec2 screen, int id) {
    engine::Input::Current().FeedPointerDown(id, screen);
}

void UiDriver::PointerMove(engine::Vec2 screen, int id) {
    engine::Input::Current().FeedPointerMove(id, screen);
}

void UiDriver::PointerUp(engine::Vec2 screen, int id) {
    engine::Input::Current().FeedPointerUp(id, screen);
}

void UiDriver::Tap(engine::Vec2 screen, int id) {
    // Both events are fed before the one frame runs, so press and release fall into the same input
    // phase.
    PointerDown(screen, id);
    PointerUp(screen, id);
    presenter_.StepFrames(1);
}

void UiDriver::Drag(engine::Vec2 from, engine::Vec2 to, int steps, int id) {
    PointerDown(from, id);
    // The press gets a frame of its own before the first move, so the drag starts from a pointer
    // already down.
    presenter_.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start and not from the last point, so rounding does
        // not add up. From x 0 to 100 in 5 steps the moves go to 20, 40, 60, 80 and 100. With 0
        // steps the loop is skipped and nothing is divided.
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
        presenter_.StepFrames(1);
    }
    PointerUp(to, id);
    presenter_.StepFrames(1);
}

::testing::AssertionResult UiDriver::PressButton(const std::string& path) {
    engine::GameObject* object = FindAny(path);
    if (!object) return ::testing::AssertionFailure() << "no object at \"" << path << "\"";
    if (!object->ActiveInHierarchy()) return ::testing::AssertionFailure() << path << " is not active";
    engine::Component* handler = nullptr;
    // The loop does not stop at a match, so of several clickable components the last one is
    // checked.
    for (auto& c : object->Components())
        if (dynamic_cast<engine::PointerClickHandler*>(c.get())) handler = c.get();
    if (!handler) return ::testing::AssertionFailure() << path << " has no button or other clickable widget";
    if (!handler->Enabled())
        return ::testing::AssertionFailure() << path << ": its " << handler->ClassName() << " is disabled";
    // A click handler that is not a Selectable has no interactable flag and passes this check.
    if (auto* s = dynamic_cast<engine::Selectable*>(handler); s && !s->interactable)
        return ::testing::AssertionFailure() << path << " is not interactable";
    // Layout changes made since the last frame must be applied first, or the centre would be taken
    // from the old rectangle.
    engine::Canvas::ForceUpdateCanvases();
    engine::Vec2 centre;
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect || !engine::EventSystem::CenterOnScreen(*rect, centre))
        return ::testing::AssertionFailure() << path << " is not on a canvas";
    auto& events = engine::EventSystem::Current();
    engine::GameObject* top = events.RaycastTop(centre);
    if (!top)
        return ::testing::AssertionFailure() << path << ": nothing catches a pointer at its centre "
                                             << Describe(centre) << " (no raycast target, or outside a mask)";
    // The object hit may be a child of the button, such as its label, so the handlers are compared
    // and not the objects.
    if (engine::EventSystem::FindHandler<engine::PointerClickHandler>(top) != handler)
        return ::testing::AssertionFailure()
               << path << " is covered at its centre " << Describe(centre) << " by " << top->Path();
    Tap(centre);
    return ::testing::AssertionSuccess();
}

}  // namespace snout::test
