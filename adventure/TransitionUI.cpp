/*
 * Plays a two-part transition and closes its own panel. Init shows the first half and watches its
 * animator; Update waits for that clip, swaps the halves, broadcasts the two middle notices and
 * then watches the second half. When that clip ends as well, it hides the frame.
 */
#include "adventure/TransitionUI.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeTool;

engine::Animator* TransitionUI::AnimatorOf(const engine::Ref<engine::GameObject>& half) {
    return half ? half->GetComponent<engine::Animator>() : nullptr;
}

void TransitionUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    if (inObj) inObj->SetActive(true);
    if (outObj) outObj->SetActive(false);
    animator = engine::Ref<engine::Animator>(AnimatorOf(inObj));
}

void TransitionUI::Update() {
    if (closing) return;
    // A half without an animator (or a template without the half) counts as played, so the
    // transition never hangs.
    if (animator && animator->NormalizedTime() < 1) return;
    if (!pastMiddle) {
        pastMiddle = true;
        if (inObj) inObj->SetActive(false);
        if (outObj) outObj->SetActive(true);
        NoticeTool::Broadcast(NoticeEnum::FIGHTCLEAR2);
        NoticeTool::Broadcast(NoticeEnum::FINSHEXPLORE);
        animator = engine::Ref<engine::Animator>(AnimatorOf(outObj));
    } else {
        // Set before HideFrame so that a later Update returns at once and the frame is not hidden
        // twice.
        closing = true;
        HideFrame(frameEnum);
    }
}

void TransitionUI::RegisterComponent() {
    using engine::Field;
    using T = TransitionUI;
    engine::ComponentRegistry::Register<T>(
        "TransitionUI",
        {Field<T>("inObj", &T::inObj), Field<T>("outObj", &T::outObj), Field<T>("animator", &T::animator)});
}
