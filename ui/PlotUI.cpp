/*
 * Steps through a range of story plots and then runs a finishing action. Init stores the range and
 * shows the first plot, each press of next calls Show again, and Show turns to Finish once plotID
 * has passed maxPlotID. Update reveals the next button when the current clip has played. haveGO
 * marks the window as finished, after which Show and Finish do nothing.
 */
#include "ui/PlotUI.h"

#include <vector>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "framework/Sound.h"
#include "state/LogicModule.h"

using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

namespace {

// Whether the plot's clip has played once; a plot without an animator counts as played.
bool Played(const engine::GameObject& plot) {
    const engine::Animator* animator = plot.GetComponentInChildren<engine::Animator>();
    return !animator || animator->NormalizedTime() >= 1;
}

}  // namespace

void PlotUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    plotID = engine::Arg<int>(args, 1);
    maxPlotID = engine::Arg<int>(args, 2);
    if (plotID <= kFirstPlotWithGuide)
        KoroFramework::LogicModule::Instance().Active(KoroFramework::LogicModule::kPlotOpened);
    if (args.size() > 3) {
        // An explicit null clears the action, while an opening with three arguments leaves the
        // held one as it is.
        finishAction = args[3].IsNull() ? Action() : engine::Arg<Action>(args, 3);
    }
    Show();
}

void PlotUI::OnEnable() {
    if (nextButton) {
        if (engine::Button* next = nextButton->GetComponent<engine::Button>()) {
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener([this] {
                PlaySound(Sound::next);
                Show();
            });
        }
    }
    if (jumpButton) {
        jumpButton->onClick.RemoveAllListeners();
        jumpButton->onClick.AddListener([this] { Finish(); });
    }
}

void PlotUI::Update() {
    if (!plotNow || !nextButton) return;
    const bool played = Played(*plotNow);
    if (nextButton->ActiveSelf() != played) nextButton->SetActive(played);
}

void PlotUI::Show() {
    if (haveGO) return;
    if (maxPlotID < plotID) {
        Finish();
        return;
    }
    if (plotParent) {
        // The children are collected before any is destroyed, so that removing one cannot shift
        // the indices of those still to be visited.
        std::vector<engine::GameObject*> old;
        for (int i = 0; i < plotParent->ChildCount(); ++i)
            old.push_back(plotParent->Child(i));
        for (engine::GameObject* child : old)
            engine::GameObject::Destroy(child);
    }
    plotNow = KoroFramework::ObjTools::CreatePrefab(plotParent.Get(), "Prefabs/Story/plot_" + GetId2(plotID));
    // Hidden until Update finds the new plot's clip played.
    if (nextButton) nextButton->SetActive(false);
    ++plotID;
}

void PlotUI::Finish() {
    if (haveGO) return;
    if (finishAction) {
        // Moved out and cleared before the call, so it cannot run twice even if the action leads
        // back into Finish.
        Action action = std::move(finishAction);
        finishAction = nullptr;
        action();
    }
    haveGO = true;
    // plotID is already one past the plot on screen: after plots 8 to 9 it is 10 and the step is
    // activated, after 9 to 10 it is 11 and it is not.
    if (plotID <= kLastPlotWithGuide)
        KoroFramework::LogicModule::Instance().Active(KoroFramework::LogicModule::kPlotFinished);
    Close();
}

void PlotUI::Close() {
    PlaySound(Sound::closeWindow);
    HideFrame(frameEnum);
}

std::string PlotUI::GetId2(int id) {
    return id < 10 ? "0" + std::to_string(id) : std::to_string(id);
}
