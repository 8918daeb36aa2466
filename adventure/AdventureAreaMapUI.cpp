/*
 * Drives a map window with three tabs and hands the player on to the level windows. Init and the
 * update notice both end in SetUp, which reads the kind and id from the arguments, hides the
 * contents of all tabs, then either fills one tab or jumps on to another window. Pressing an
 * island or a branch type records its id, and the start buttons read that id later. Opening one of
 * those two tabs presses the same buttons from code, so the listeners must be bound before SetUp
 * runs.
 */
#include "adventure/AdventureAreaMapUI.h"

#include <algorithm>
#include <functional>
#include <string>

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/AccountModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BranchAdventureModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/TimerModule.h"
#include "tables/NumValueData.h"
#include "tables/TimerIdData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::playertext::Tr;
using FrameEnum = FrameData::FrameEnum;

namespace {

// Only the presence of this key counts: ResourcesTab writes it and SetUp asks HasKey, so the
// stored value 1 is not read here.
constexpr std::string_view kEnterResources = "ENTERRESOURCES";

KoroGame::AdventureModule& Progress() {
    return KoroGame::AdventureModule::Instance();
}
KoroGame::BranchAdventureModule& Branches() {
    return KoroGame::BranchAdventureModule::Instance();
}
int AttemptsLeft() {
    return KoroGame::ResourcesAdventureTimesModule::Instance().GetAdventureTimes();
}

// Element i of a list of template references, or nothing when the template holds fewer.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    // Callers turn an id that starts at 1 into an index by subtracting 1, so an id of 0 arrives
    // here as -1. It gives null like an index past the end, and the callers test for that.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <typename T>
void Show(const std::vector<engine::Ref<T>>& list, int i, bool shown) {
    if (T* item = At(list, i)) item->gameObject().SetActive(shown);
}
// Lists of game objects need their own overload because the template above calls gameObject() on a
// component. For such a list the compiler prefers this non-template version.
void Show(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool shown) {
    Show(At(list, i), shown);
}
void Bind(engine::Button* button, std::function<void()> fn) {
    if (!button) return;
    // Buttons are bound in OnEnable and again in Init. Without clearing first, a click would run
    // its action once per binding, for example opening a window twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
// The mark moves to where the button stands.
void MoveTo(const engine::Ref<engine::GameObject>& sign, const engine::Button& button) {
    if (sign) sign->transform().SetPosition(button.gameObject().transform().Position());
}

}  // namespace

void AdventureAreaMapUI::OnEnable() {
    AdventureFrame::OnEnable();
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEADVENTUREAREAMAP,
                               NoticeCall(this, &AdventureAreaMapUI::UpdateAdventureAreaMap));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &AdventureAreaMapUI::Run));
    // The search must come before the binding, since BindButtons walks the list that the search
    // fills.
    FindBranchTypeButtons();
    BindButtons();
}

void AdventureAreaMapUI::OnDisable() {
    AdventureFrame::OnDisable();
    // Each call names the same object and method as in OnEnable, so both registrations are taken
    // back and a hidden window no longer gets ticks or updates.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEADVENTUREAREAMAP,
                                 NoticeCall(this, &AdventureAreaMapUI::UpdateAdventureAreaMap));
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &AdventureAreaMapUI::Run));
}

void AdventureAreaMapUI::BindButtons() {
    Bind(mainStartButton.Get(), [this] { MainStart(); });
    Bind(resourcesStartButton.Get(), [this] { ResourcesStart(); });
    Bind(branchStartButton.Get(), [this] { BranchStart(); });
    // No object is captured: this action needs nothing from the window's state, unlike the start
    // buttons, which read the selected ids.
    Bind(monsterButton.Get(), [] {
        MapButtons::PlaySound(3);
        ShowFrame(FrameEnum::UI_ShowMonsters);
    });
    Bind(At(negativeButtons, 0), [this] { MainTab(); });
    Bind(At(negativeButtons, 1), [this] { ResourcesTab(); });
    Bind(At(negativeButtons, 2), [this] { BranchTab(); });
    Bind(At(lockButtons, 0), [] { MyTool::ShowMessage(Tr("资源岛开放")); });
    Bind(At(lockButtons, 1), [] { MyTool::ShowMessage(Tr("支线开放")); });
    Bind(addRTimesButton.Get(), [this] { AddRTimes(); });
    // The index is captured by value, so each listener keeps its own number. A captured reference
    // would refer to a loop variable that is gone by the time of the click.
    for (int i = 0; i < static_cast<int>(resourcesLevelButton.size()); ++i)
        Bind(resourcesLevelButton[i].Get(), [this, i] { SelectIsland(i); });
    for (int i = 0; i < static_cast<int>(branchTypeButton.size()); ++i)
        Bind(branchTypeButton[i].Get(), [this, i] { SelectBranchType(i); });
}

// The branch-type buttons and their marks come from the object names below branchParent: the
// parent first, then its descendants depth-first in child order, active ones only.
void AdventureAreaMapUI::FindBranchTypeButtons() {
    // The walk calls itself for the children, which a plain lambda cannot do by name, so it is
    // held in a std::function and captured by reference.
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& node) {
        // An inactive object ends the walk for its whole subtree, so nothing below it is
        // collected.
        if (!node.ActiveInHierarchy()) return;
        const std::string& name = node.Name();
        if (name.find("Branch") != std::string::npos)
            if (auto* button = node.GetComponent<engine::Button>()) {
                // The search runs more than once, so an object already in the list is skipped.
                // Entries are never removed: a type button hidden later by ShowBranchTab keeps its
                // place, and index t - 1 goes on meaning type t.
                engine::Ref<engine::Button> ref(button);
                if (std::find(branchTypeButton.begin(), branchTypeButton.end(), ref) ==
                    branchTypeButton.end())
                    branchTypeButton.push_back(ref);
            }
        // Marks are paired with buttons by position alone: ShowBranchTab uses branchSign[t - 1]
        // for branchTypeButton[t - 1]. The marks must therefore stand in the same order as the
        // buttons in the hierarchy.
        if (name.find("exclamationpoint") != std::string::npos) {
            engine::Ref<engine::GameObject> ref(&node);
            if (std::find(branchSign.begin(), branchSign.end(), ref) == branchSign.end())
                branchSign.push_back(ref);
        }
        for (int i = 0; i < node.ChildCount(); ++i)
            walk(*node.Child(i));
    };
    if (branchParent) walk(*branchParent);
}

void AdventureAreaMapUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // A new window becomes active before the objects below it do, so its first search finds
    // nothing; it is made again once the whole window stands.
    FindBranchTypeButtons();
    // Binding again gives the branch-type buttons found just now their listeners, which SetUp may
    // invoke straight away.
    BindButtons();
    SetUp(args);
}

void AdventureAreaMapUI::UpdateAdventureAreaMap(NoticeEnum, engine::Args& args) {
    SetUp(args);
}

void AdventureAreaMapUI::SetUp(const engine::Args& args) {
    // Index 0 holds the window's own id, so reading starts at 1. The tab buttons pass only two
    // arguments: isBack then keeps its earlier value, while the island or branch id falls back to
    // 1.
    type = engine::Arg<AdventureType>(args, 1);
    if (args.size() > 2) isBack = engine::Arg<bool>(args, 2);
    // The branch mark stays hidden until SelectBranchType accepts an id and puts it beside a
    // button.
    Show(branchSelectedSign.Get(), false);
    const bool withID = args.size() > 3;
    if (type == AdventureType::resources) resourcesAdventureID = withID ? engine::Arg<int>(args, 3) : 1;
    if (type == AdventureType::branch) {
        jumpToBranch = withID;
        branchTypeID = withID ? engine::Arg<int>(args, 3) : 1;
        if (withID)
            engine::Log::Info(KoroGame::playertext::Format("AdventureAreaMapUI", "BID:{0}", branchTypeID));
    }
    // Everything is hidden first because the tab functions only switch their own land on; the
    // previous tab would otherwise stay visible beside the new one.
    HideLands();
    SetTabButtons();
    // Only the main tab without isBack can jump on. A return from a level window passes isBack as
    // true and so stays on the map instead of being sent forward again.
    if (isBack || type != AdventureType::main)
        ShowTab(type);
    else
        JumpIntoMain();
    Show(branchRedDot.Get(), Branches().HaveBranchToDo());
    // The level is compared for equality, so this dot shows at level 9 only, and no longer once
    // the key exists.
    Show(resourceRedDot.Get(), Progress().FindAdventureLevel1() == kResourcesHintLevel &&
                                   !KoroGame::AccountModule::Instance().HasKey(kEnterResources));
}

void AdventureAreaMapUI::JumpIntoMain() {
    auto& progress = Progress();
    const int level = progress.FindAdventureLevel1();
    // A countdown in the adventure slot takes priority over the position in the level, so the
    // tests below matter only when no exploration exists.
    if (KoroGame::TimerModule::Instance().HaveKey(KoroGame::AdventureModule::adventureSlotID)) {
        // The exploration's windows cover the map; no tab contents show underneath.
        ShowFrame(FrameEnum::UI_AdventureLevelMap2, level);
        // Opened after the level map and with the same level, which the exploration window takes
        // as its args[1].
        ShowFrame(FrameEnum::UI_AdventureExplore, level);
    } else if (progress.IsFirstLevelInArea() && progress.IsFirstLevel2InLevel()) {
        // At the first step of an area's first level nothing has been started there, so the map
        // itself is shown.
        ShowMainTab();
    } else if (progress.IsFirstLevel2InLevel()) {
        // The level is untouched but is not the area's first, so the area's level list opens,
        // keyed by area and not by level.
        ShowFrame(FrameEnum::UI_AdventureLevelMap, progress.GetAreaNow());
    } else {
        // Some steps of the level are already done, so its own step map opens together with the
        // role panel.
        ShowFrame(FrameEnum::UI_AdventureLevelMap2, level);
        ShowFrame(FrameEnum::UI_AdventureRole);
    }
}

void AdventureAreaMapUI::ShowTab(AdventureType kind) {
    switch (kind) {
        case AdventureType::main:
            ShowMainTab();
            break;
        case AdventureType::resources:
            ShowResourcesTab();
            break;
        case AdventureType::branch:
            ShowBranchTab();
            break;
    }
}

void AdventureAreaMapUI::SetTabButtons() {
    for (int i = 0; i < 3; ++i) {
        // All three tabs are first put in the unselected state, then the current one is swapped.
        // This way the previously selected tab needs no remembering.
        Show(negativeButtons, i, true);
        Show(activeButtons, i, false);
    }
    // The enum value serves directly as list index, so the order of AdventureType has to match the
    // order of the buttons in the template.
    const int tab = static_cast<int>(type);
    Show(negativeButtons, tab, false);
    Show(activeButtons, tab, true);
    Show(lockButtons, 0, Progress().GetAreaNow() < kResourcesArea);
    Show(lockButtons, 1, !Branches().BranchIsUnlock());
}

void AdventureAreaMapUI::HideLands() {
    for (auto& land : lands)
        Show(land.Get(), false);
}

void AdventureAreaMapUI::ShowMainTab() {
    Show(lands, 0, true);
    // MainStart later opens the level map for this stored area, so it is refreshed whenever the
    // main tab is shown.
    areaNow = Progress().GetAreaNow();
    for (auto& cover : islandCover)
        Show(cover.Get(), true);
    // Only the current area's button is shown. In area 3 that is index 2, and the loop below
    // uncovers indices 0, 1 and 2, leaving the later islands covered.
    for (int i = 0; i < static_cast<int>(areaLevelButton.size()); ++i)
        Show(areaLevelButton, i, i + 1 == areaNow);
    for (int i = 0; i < areaNow; ++i)
        Show(islandCover, i, false);
}

void AdventureAreaMapUI::ShowResourcesTab() {
    Show(lands, 1, true);
    const int left = AttemptsLeft();
    if (resourcesAdvemtureTimeText) resourcesAdvemtureTimeText->SetText(std::to_string(left));
    // Pressing the button runs SelectIsland, which moves the mark and stores the id, so code and
    // player take the same path. The selection sound plays as well.
    if (engine::Button* island = At(resourcesLevelButton, resourcesAdventureID - 1))
        island->onClick.Invoke();
    else
        engine::Log::Error("AdventureAreaMapUI: no button for island " +
                           std::to_string(resourcesAdventureID));
    // This only switches the button on, when no attempts are left; hiding it again is up to Run.
    if (addRTimesButton && left <= 0) addRTimesButton->gameObject().SetActive(true);
}

void AdventureAreaMapUI::ShowBranchTab() {
    engine::Log::Info("InitBranchAdventure");
    Show(lands, 2, true);
    auto& branches = Branches();
    const int types = static_cast<int>(branchTypeButton.size());
    for (int t = 1; t <= types; ++t) {
        // Types are numbered from 1 as in the branch module, and the lists from 0. Only an opened
        // type has its current adventure looked up, and its mark shows while that adventure is not
        // completed.
        const bool opened = branches.HaveKey(t);
        Show(branchTypeButton, t - 1, opened);
        engine::Log::Info(KoroGame::playertext::Format("AdventureAreaMapUI", "{0},{1}", t, opened));
        if (opened) Show(branchSign, t - 1, !branches.IsCompleted(t, branches.GetAdventureIDNow(t)));
    }
    if (jumpToBranch) {
        engine::Log::Info(KoroGame::playertext::Format("AdventureAreaMapUI", "Invoke:{0}", branchTypeID));
        if (engine::Button* button = At(branchTypeButton, branchTypeID - 1))
            button->onClick.Invoke();
        else
            engine::Log::Error("AdventureAreaMapUI: no button for branch type " +
                               std::to_string(branchTypeID));
        // A requested type must remain the selection; going on to the loop below would replace it
        // with the last shown one.
        return;
    }
    // Every shown type is pressed in order, so the last shown one ends selected.
    for (auto& button : branchTypeButton)
        if (button && button->gameObject().ActiveSelf()) button->onClick.Invoke();
}

void AdventureAreaMapUI::MainStart() {
    MapButtons::PlaySound(3);
    // In the last area there is no level map to open from here, so the player gets a message and
    // the land stays visible.
    if (Progress().GetAreaNow() == kLastArea) {
        MyTool::ShowMessage(Tr("已通关"));
        return;
    }
    ShowFrame(FrameEnum::UI_AdventureLevelMap, areaNow);
    HideLands();
}

void AdventureAreaMapUI::ResourcesStart() {
    // Only a check: the attempt is not taken here, so opening the level map does not change the
    // count.
    if (AttemptsLeft() <= 0) {
        MyTool::ShowMessage(Tr("无资源岛次数"));
        return;
    }
    MapButtons::PlaySound(3);
    ShowFrame(FrameEnum::UI_ResourcesLevelMap, resourcesAdventureID);
    ShowFrame(FrameEnum::UI_AdventureRole);
    HideLands();
}

void AdventureAreaMapUI::BranchStart() {
    MapButtons::PlaySound(3);
    // SelectBranchType stores an id before checking it, so an id that is not valid can still be in
    // branchTypeID and is stopped here.
    if (!KoroGame::BranchAdventureModule::IsRightBranchID(branchTypeID)) return;
    ShowFrame(FrameEnum::UI_BranchLevelMap, branchTypeID);
    ShowFrame(FrameEnum::UI_AdventureRole);
    HideLands();
}

void AdventureAreaMapUI::MainTab() {
    MapButtons::PlaySound(8);
    // Sent before SetUp because SetUp can itself open windows on the main tab, through
    // JumpIntoMain.
    NoticeTool::Broadcast(NoticeEnum::CLOSEOTHERADVENTUREUI);
    SetUp(engine::Args{engine::Box(frameEnum), engine::Box(AdventureType::main)});
}

void AdventureAreaMapUI::ResourcesTab() {
    if (Progress().GetAreaNow() < kResourcesArea) {
        MyTool::ShowMessage(Tr("资源岛开放"));
        return;
    }
    // Saved before SetUp, which reads the key for the red dot, so the dot goes out in the same
    // click.
    KoroGame::AccountModule::Instance().SaveInt(kEnterResources, 1);
    MapButtons::PlaySound(8);
    NoticeTool::Broadcast(NoticeEnum::CLOSEOTHERADVENTUREUI);
    SetUp(engine::Args{engine::Box(frameEnum), engine::Box(AdventureType::resources)});
}

void AdventureAreaMapUI::BranchTab() {
    if (!Branches().BranchIsUnlock()) {
        MyTool::ShowMessage(Tr("支线开放"));
        return;
    }
    MapButtons::PlaySound(8);
    NoticeTool::Broadcast(NoticeEnum::CLOSEOTHERADVENTUREUI);
    SetUp(engine::Args{engine::Box(frameEnum), engine::Box(AdventureType::branch)});
}

void AdventureAreaMapUI::AddRTimes() {
    MapButtons::PlaySound(3);
    // The dialog may answer after this window has closed: the attempt is granted all the same.
    engine::Ref<AdventureAreaMapUI> self(this);
    AdCallback onAd = [self](AdReason reason, bool success) {
        if (self)
            self->OnAd(reason, success);
        else
            KoroGame::ResourcesAdventureTimesModule::Instance().AddAdventureTimes(1);
    };
    ShowFrame(FrameEnum::UI_ADCommon, AdReason::ResourcesAdventureTime, onAd, engine::Box(), false, 0);
}

void AdventureAreaMapUI::OnAd(AdReason, bool) {
    // The attempt is added first so that the tab shows the new count. Showing the tab presses the
    // stored island again, which keeps the player's selection.
    KoroGame::ResourcesAdventureTimesModule::Instance().AddAdventureTimes(1);
    ShowResourcesTab();
}

void AdventureAreaMapUI::SelectIsland(int index) {
    MapButtons::PlaySound(14);
    if (engine::Button* island = At(resourcesLevelButton, index)) MoveTo(resourcesSelectedSign, *island);
    resourcesAdventureID = index + 1;
}

void AdventureAreaMapUI::SelectBranchType(int index) {
    MapButtons::PlaySound(14);
    // Indices count from 0 and ids from 1: the third button, index 2, selects type 3.
    branchTypeID = index + 1;
    if (!KoroGame::BranchAdventureModule::IsRightBranchID(branchTypeID)) return;
    Show(branchSelectedSign.Get(), true);
    if (engine::Button* button = At(branchTypeButton, index)) MoveTo(branchSelectedSign, *button);
}

void AdventureAreaMapUI::Run(NoticeEnum, engine::Args&) {
    const auto timer = TimerIdData::GetData(TimerIdData::TimerEnum::RATimes);
    // Without a table row for the timer the remaining time counts as 0, and the text is still
    // written.
    const int next = timer ? KoroGame::TimerModule::Instance().GetNextTime(timer->Id.Value()) : 0;
    const int left = AttemptsLeft();
    if (resourcesAdventureTimesRecoverText)
        resourcesAdventureTimesRecoverText->SetText(KoroGame::playertext::Format(
            "AdventureAreaMapUI", Tr("资源战斗恢复时间格式"), MyTool::TimeFormat(next)));
    if (resourcesAdvemtureTimeText) resourcesAdvemtureTimeText->SetText(std::to_string(left));
    // Both the add button and the recovery time are meaningful only below the cap. With a cap of
    // 5, for instance, 4 attempts show them and 5 hide them; this is decided again on every tick.
    const bool belowCap = left < KoroGame::ResourcesAdventureTimesModule::MaxTimes();
    Show(addRTimesButton ? &addRTimesButton->gameObject() : nullptr, belowCap);
    Show(resourcesAdventureTimesRecoverText ? &resourcesAdventureTimesRecoverText->gameObject() : nullptr,
         belowCap);
}

void AdventureAreaMapUI::RegisterComponent() {
    using engine::Field;
    using T = AdventureAreaMapUI;
    // The branch-type buttons and their marks are not registered, because FindBranchTypeButtons
    // collects them at run time.
    engine::ComponentRegistry::Register<T>(
        "AdventureAreaMapUI",
        {Field<T>("lands", &T::lands), Field<T>("islandCover", &T::islandCover),
         Field<T>("areaLevelButton", &T::areaLevelButton),
         Field<T>("resourcesLevelButton", &T::resourcesLevelButton),
         Field<T>("branchParent", &T::branchParent), Field<T>("activeButtons", &T::activeButtons),
         Field<T>("negativeButtons", &T::negativeButtons), Field<T>("lockButtons", &T::lockButtons),
         Field<T>("mainStartButton", &T::mainStartButton),
         Field<T>("resourcesStartButton", &T::resourcesStartButton),
         Field<T>("branchStartButton", &T::branchStartButton), Field<T>("monsterButton", &T::monsterButton),
         Field<T>("resourcesSelectedSign", &T::resourcesSelectedSign),
         Field<T>("branchSelectedSign", &T::branchSelectedSign),
         Field<T>("resourcesAdvemtureTimeText", &T::resourcesAdvemtureTimeText),
         Field<T>("resourcesAdventureTimesRecoverText", &T::resourcesAdventureTimesRecoverText),
         Field<T>("addRTimesButton", &T::addRTimesButton), Field<T>("resourceRedDot", &T::resourceRedDot),
         Field<T>("branchRedDot", &T::branchRedDot)});
}
