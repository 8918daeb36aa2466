/*
 * Switches the parts of one tree on and off and sways it. The three SetTree methods choose the
 * look and set isActive to match; TreeShake and CancelTreeShake run apart from them, guarded by
 * isShake. Sways are measured from posStart, which Awake stores, so repeated rounds do not add up
 * to a drift.
 */
#include "lands/LumberingTree.h"

#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "lands/PlotParts.h"

using PlotParts::Show;

void LumberingTree::Awake() {
    Show(empty, false);
    Show(tree, false);
    Show(restoreEffect, false);
    Show(leafEffect, false);
    if (tree) posStart = tree->transform().LocalPosition();
}

void LumberingTree::SetTree() {
    Show(empty, true);
    Show(tree, true);
    Show(restoreEffect, false);
    isActive = true;
}

void LumberingTree::SetTreeEmpty() {
    Show(empty, true);
    Show(restoreEffect, false);
    Show(leafEffect, false);
    isActive = false;
    // The puff belongs to a tree that was standing until now, so a second call on a stump plays
    // none. The test has to come before the tree is hidden.
    if (PlotParts::Shown(tree)) {
        Show(disappearEffect, true);
        Show(tree, false);
        Invoke(
            "Puff", [this] { Show(disappearEffect, false); }, kPuffSeconds);
    }
}

void LumberingTree::SetTreeRestore() {
    Show(restoreEffect, true);
    isActive = false;
}

void LumberingTree::TreeShake() {
    // Without this a second call would stack another repeating round on the first.
    if (isShake) return;
    Show(leafEffect, true);
    InvokeRepeating(
        "Shake", [this] { StartRoutine(Shake()); }, 0, kShakePeriod);
    isShake = true;
}

void LumberingTree::CancelTreeShake() {
    Show(leafEffect, false);
    CancelInvoke("Shake");
    StopAllRoutines();
    if (tree) tree->transform().SetLocalPosition(posStart);
    isShake = false;
}

void LumberingTree::SwayTo(float dx, double seconds) {
    if (!tree) return;
    engine::Tween::MoveLocal(*tree, {posStart.x + dx, posStart.y, posStart.z}, seconds);
}

// One round waits 0.1 + 0.1 + 3 x 0.2 = 0.8 s and ends with a 0.1 s move back to the middle, 0.9 s
// in all, so it is over before the next one starts at 1.5 s.
engine::Routine LumberingTree::Shake() {
    co_await engine::WaitSeconds{0.1};
    SwayTo(-kSway, 0.1);
    co_await engine::WaitSeconds{0.1};
    SwayTo(kSway, 0.2);
    co_await engine::WaitSeconds{0.2};
    SwayTo(-kSway, 0.2);
    co_await engine::WaitSeconds{0.2};
    SwayTo(kSway, 0.2);
    co_await engine::WaitSeconds{0.2};
    SwayTo(0, 0.1);
}

void LumberingTree::RegisterComponent() {
    using engine::Field;
    using C = LumberingTree;
    engine::ComponentRegistry::Register<C>(
        "LumberingTree",
        {Field<C>("tree", &C::tree), Field<C>("empty", &C::empty),
         Field<C>("restoreEffect", &C::restoreEffect), Field<C>("leafEffect", &C::leafEffect),
         Field<C>("disappearEffect", &C::disappearEffect)});
}
