/*
 * Keeps a building on the map in one of three states: locked, under construction or built. Init
 * derives the state from the saved data, a slot meaning built and a timer meaning under
 * construction, and most notices simply run it again. BuildButton asks, Build charges and starts
 * the timer, Run follows it, and Unlock turns it into a level 1 slot. The data has to be changed
 * before Init is called, since Init shows whatever it finds there.
 */
#include "buildings/OtherBuilding.h"

#include <string>
#include <vector>

#include "buildings/HouseModel.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/AccountModule.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/ExpansionParts.h"
#include "lands/PlotParts.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::SlotModule;
using KoroGame::TimerModule;

namespace {

// The descendant named `name`: direct children first, then depth first.
engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
    for (int i = 0; i < root.ChildCount(); ++i)
        if (root.Child(i)->Name() == name) return root.Child(i);
    return root.FindChild(name);
}

}  // namespace

void OtherBuilding::Awake() {
    buildingID = MyTool::GetbuildingID(buildingEnum);
    // A high-level account gets a missing building at level 5. This comes before Init, which then
    // shows it as built.
    if (KoroGame::AccountModule::Instance().IshighLevelAccount() &&
        !SlotModule::Instance().HaveKey(buildingID))
        SlotModule::Instance().AddSlot(buildingID, SlotSeri(buildingID, 5, SlotType::building));
    PlotParts::Show(buildingCanvas, true);
    PlotParts::Show(idleButton, false);
    // The button is looked up by name before Activate binds it; without such an object adButton
    // keeps its value.
    if (auto* ad = FindNamed(gameObject(), "ADsButton"))
        adButton = engine::Ref<engine::Button>(ad->GetComponent<engine::Button>());
    Init();
}

void OtherBuilding::OnEnable() {
    Activate(true);
}

void OtherBuilding::OnDisable() {
    Activate(false);
    // Stops the notice but leaves listeningRun_ set, so that Activate knows to resume an
    // unfinished construction.
    ListenRun(false);
}

void OtherBuilding::Activate(bool on) {
    // One table serves both registering and unregistering, so a notice added here is also removed
    // on disable.
    PlotParts::Listen<OtherBuilding>(this, on,
                                     {{NoticeEnum::UPGRADEBUILDING, &OtherBuilding::UpgradeBuilding},
                                      {NoticeEnum::UNLOCKBUILDBUTTON, &OtherBuilding::UnlockBuildButton},
                                      {NoticeEnum::UPDATEHOME, &OtherBuilding::UpdateHome},
                                      {NoticeEnum::UPDATEBUILDING, &OtherBuilding::UpdateHome},
                                      {NoticeEnum::UPDATEBUILDBUTTON, &OtherBuilding::WhetherCanBuild}});
    if (!on) return;
    PlotParts::Rebind(idleButton, [this] { Tap(); });
    PlotParts::Rebind(buildButton, [this] { BuildButton(); });
    PlotParts::Rebind(adButton, [this] { SpeedUp(); });
    // A building that stayed inactive through its construction's end shows it now.
    if (listeningRun_) ListenRun(true);
}

void OtherBuilding::ListenRun(bool on) {
    // Removing first means repeated calls cannot leave Run registered twice.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &OtherBuilding::Run));
    if (on) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &OtherBuilding::Run));
}

void OtherBuilding::Init() {
    // The slot is checked before the timer, so a building that has both is shown as built.
    if (SlotModule::Instance().HaveKey(buildingID))
        BuildingIsIdle(SlotModule::Instance().GetSlotLevel(buildingID));
    else if (TimerModule::Instance().HaveKey(buildingID))
        BuildingIsBuilding();
    else
        BuildingIsLock();
}

// Does nothing here, although BuildingIsLock and the UPDATEBUILDBUTTON notice both call it; this
// body leaves the build button as it is.
void OtherBuilding::WhetherCanBuild(NoticeEnum, engine::Args&) {}

void OtherBuilding::ShowBuildButton(bool shown) {
    PlotParts::Show(buildButton, shown);
}

void OtherBuilding::BuildButtonWhenSlots(SlotType type, int atLeast) {
    auto& slots = SlotModule::Instance();
    // With atLeast 3, two slots of the type keep the button hidden and three show it, unless this
    // building already has its own slot.
    ShowBuildButton(slots.GetSlotCount(type) >= atLeast && !slots.HaveKey(buildingID));
}

void OtherBuilding::BuildingIsLock() {
    PlotParts::Show(buildingObjects, false);
    PlotParts::Show(idleObjects, false);
    PlotParts::Show(lockObjects, true);
    engine::Args none;
    // Called directly so the build button is decided on entering the locked state, without waiting
    // for a notice.
    WhetherCanBuild(NoticeEnum::UPDATEBUILDBUTTON, none);
}

void OtherBuilding::BuildingIsBuilding() {
    PlotParts::Show(idleObjects, false);
    PlotParts::Show(lockObjects, false);
    PlotParts::Show(buildingObjects, true);
    // Set before Run, because Run may find the time already over and finish the building. Unlock
    // then clears the flag, and the check below avoids listening for a construction that has
    // ended.
    listeningRun_ = true;
    engine::Args none;
    Run(NoticeEnum::RUN, none);
    if (listeningRun_) ListenRun(true);
}

void OtherBuilding::BuildingIsIdle(int levelShown) {
    PlotParts::Show(lockObjects, false);
    PlotParts::Show(buildingObjects, false);
    PlotParts::Show(idleObjects, true);
    level = levelShown;
    // Without a stageParent the model is placed under the building's own object.
    engine::GameObject* parent = stageParent ? stageParent.Get() : &gameObject();
    // The name label belongs to the level's model, so its text is set again each time a model is
    // shown. A model without the label is accepted.
    if (auto model = HouseModel::ShowLevel(*parent, buildingID, level)) {
        if (auto* name = model->FindChild("buildingNameText"))
            if (auto* text = name->GetComponent<engine::Text>())
                text->SetText(MyTool::GetBuildingName(buildingID));
    }
    SetIdleEvent();
}

void OtherBuilding::BuildButton() {
    auto row = BuildingData::GetData(buildingID);
    const std::string name = row ? KoroGame::LanguageModule::Instance().GetLanguage(row->BuildingName) : "";
    // Nothing is charged yet; Build runs from the message's callback.
    MyTool::ShowMessage(
        engine::NumberText::Format(KoroGame::LanguageModule::Instance().GetLanguage("解锁建筑"),
                                   MyTool::GetResourcesMessage(buildingID), name),
        [this] { Build(); });
}

void OtherBuilding::Build() {
    auto& timers = TimerModule::Instance();
    // Checked again at confirmation, since the building may have been started or finished while
    // the message was open. A repeated confirmation therefore costs nothing.
    if (SlotModule::Instance().HaveKey(buildingID) || timers.HaveKey(buildingID)) {
        engine::Log::Info("building " + std::to_string(buildingID) +
                          " is built or being built; nothing charged");
        return;
    }
    auto row = BuildingData::GetData(buildingID);
    if (!row) return;
    const int slotLevel = SlotModule::Instance().GetSlotLevel(buildingID);
    std::vector<ItemSeri> cost;
    for (std::size_t i = 0; i < row->ResourceCount.size(); ++i) {
        // A ResourceAdd list shorter than ResourceCount counts as 0 for the missing entries.
        const int add = i < row->ResourceAdd.size() ? row->ResourceAdd[i].Value() : 0;
        // The position gives the item: index 0 is item 1, index 1 is item 2. With a count of 100,
        // an addition of 20 and slot level 2, the price is 100 + 2 * 20 = 140.
        cost.emplace_back(static_cast<int>(i) + 1, row->ResourceCount[i].Value() + slotLevel * add);
    }
    // The timer starts only after a successful payment; Init then finds it and shows the
    // construction.
    if (!KoroGame::PayModule::Instance().Pay(cost)) return;
    PlotParts::Sound(kPaidSound);
    timers.AddTimer(buildingID, 0, engine::Clock::Now(), row->BuildTimeNeed, 1, false);
    Init();
}

void OtherBuilding::Run(NoticeEnum, engine::Args&) {
    auto& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(buildingID);
    // Without a timer there is no construction to follow, so the display is left alone.
    if (!timer) return;
    const int left = timers.GetNextTime(buildingID);
    if (adButton) adButton->gameObject().SetActive(left > kSpeedUpShownAbove);
    if (buildingTimeText) buildingTimeText->SetText(MyTool::TimeFormat(left));
    // The bar shows the part already done: 15 left of 60 gives 1 - 0.25 = 0.75. A timeNeed of zero
    // is skipped to avoid dividing by it.
    if (slider && timer->timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed));
    if (left <= 0) {
        // The timer is removed before Unlock, so the construction cannot be finished a second
        // time. The timer pointer must not be used after this.
        timers.DeleteTimer(buildingID);
        Unlock();
    }
}

void OtherBuilding::Unlock() {
    PlotParts::Sound(kFinishedSound);
    PlotParts::PlaceEffect(PlotParts::kCompleteEffect, buildingCanvas);
    // Both the flag and the registration are cleared; otherwise enabling the building again would
    // resume listening.
    listeningRun_ = false;
    ListenRun(false);
    // Added before Init, which would otherwise find neither slot nor timer and show the building
    // as locked.
    SlotModule::Instance().AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    Init();
}

void OtherBuilding::SpeedUp() {
    ExpansionParts::SpeedUp(buildingID, AdReason::BuildingTime);
}

void OtherBuilding::Tap() {
    GameStateManager* state = GameStateManager::Instance();
    // Taps are ignored outside the normal state. If there is no state manager, this check lets the
    // tap through.
    if (state && state->gameState != GameState::NormalState) return;
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(kTapSound);
    ShowUI();
}

void OtherBuilding::UpgradeBuilding(NoticeEnum, engine::Args& args) {
    // The notice names one building, and the others ignore it.
    if (engine::Arg<int>(args, 0) != buildingID) return;
    Init();
    // An upgrade of this building also announces the home level, after its own display has been
    // renewed.
    if (buildingID == MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary))
        NoticeTool::Broadcast(NoticeEnum::SETHOMELEVEL, engine::Args{engine::Box(MyTool::GetHomeLevel())});
}

void OtherBuilding::UnlockBuildButton(NoticeEnum, engine::Args& args) {
    // The notice carries the preceding id: a value of 4 refreshes building 5.
    if (buildingID == engine::Arg<int>(args, 0) + 1) Init();
}

void OtherBuilding::UpdateHome(NoticeEnum, engine::Args&) {
    Init();
}

bool OtherBuilding::IsLocked() const {
    // The state is read from what is on screen, using the first object of the list. An empty list
    // gives false, as in the two checks below.
    return !lockObjects.empty() && PlotParts::Shown(lockObjects.front());
}
bool OtherBuilding::IsBuilding() const {
    return !buildingObjects.empty() && PlotParts::Shown(buildingObjects.front());
}
bool OtherBuilding::IsBuilt() const {
    return !idleObjects.empty() && PlotParts::Shown(idleObjects.front());
}
