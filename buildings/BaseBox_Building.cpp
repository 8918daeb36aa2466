/*
 * Runs a building plot by writing to the shared modules and then redrawing from them. SetBaseBoxID
 * leads to the first Init; after that, notices drive the plot through OnNotice. A build goes from
 * BuildMessage to Build, which starts a timer, then through Run on the ticks to Unlock, which adds
 * the slot and calls Init again. The cached buildingID may lag behind BaseBoxBuildingModule during
 * a move, and that difference tells a plot to redraw itself when move mode ends.
 */
#include "buildings/BaseBox_Building.h"

#include <string>

#include "buildings/Building.h"
#include "buildings/MapButtons.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/ui/Button.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdReason.h"
#include "state/BaseBoxBuildingModule.h"
#include "state/BuildingModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/HouseModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/BuildingData.h"
#include "tables/RoleData.h"
#include "world/CameraOrthSize.h"
#include "world/GameScenesManager.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::BaseBoxBuildingModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using MapButtons::Bind;
using MapButtons::PlaySound;
using MapButtons::SetShown;

namespace {
// OnEnable and OnDisable both walk this list, so a notice added here is registered and
// unregistered alike; it also needs a case in OnNotice.
constexpr NoticeEnum kNotices[] = {NoticeEnum::TOBUILDBUILDING,   NoticeEnum::EXITBUILDBUILDING,
                                   NoticeEnum::TOMOVEBUILDING,    NoticeEnum::EXITMOVEBUILDING,
                                   NoticeEnum::SETMOVEBUILDINGID, NoticeEnum::RUN};
constexpr int kAdShownAtInit = 10;
constexpr int kAdShownWhileRunning = 30;

void Rescan() {
    engine::Navigation::Current().Rescan();
}

// The timer's key is the building id, not the plot id, because UnderConstruction and Run look it
// up by building.
void StartConstruction(int buildingID, int seconds) {
    TimerModule::Instance().AddTimer(buildingID, 0, engine::Clock::Now(), seconds, 1, false);
}
}  // namespace

// Resource i of the row becomes item id i + 1, and its count grows by the matching ResourceAdd for
// each slot level. With counts {100, 50}, additions {20} and level 3, the result is 160 of item 1
// and 50 of item 2, since a missing addition counts as 0. An unknown building gives an empty list.
std::vector<ItemSeri> BaseBox_Building::Cost(int id) {
    std::vector<ItemSeri> cost;
    auto row = BuildingData::GetData(id);
    if (!row) return cost;
    const int level = SlotModule::Instance().GetSlotLevel(id);
    for (std::size_t i = 0; i < row->ResourceCount.size(); ++i) {
        const int add = i < row->ResourceAdd.size() ? static_cast<int>(row->ResourceAdd[i]) : 0;
        cost.emplace_back(static_cast<int>(i) + 1, static_cast<int>(row->ResourceCount[i]) + level * add);
    }
    return cost;
}

void BaseBox_Building::SetBaseBoxID(int id) {
    baseBoxID = id;
    auto& plots = BaseBoxBuildingModule::Instance();
    // Plots and building keys are paired by position: plot 23003 gives k = 2 and takes the third
    // key. Ids below the first plot, from the 21st plot on or beyond the table get nothing.
    const int k = id - kFirstPlotID;
    const auto keys = BuildingData::GetKeys();
    if (KoroGame::AccountModule::Instance().IshighLevelAccount() && !plots.HaveKey(baseBoxID) && k >= 0 &&
        k < kHighLevelPlots && k < static_cast<int>(keys.size())) {
        const int b = keys[k];
        plots.BuildBuilding(baseBoxID, b);
        KoroGame::BuildingModule::Instance().AddBuilding(b);
        // The slot is written at level 4 with no timer, so the Init below finds a finished
        // building and skips construction.
        SlotModule::Instance().AddSlot(b, SlotSeri(b, 4, SlotType::building));
        if (auto row = BuildingData::GetData(b);
            row && row->BuildingType == BuildingData::BuildingEnum::house)
            KoroGame::HouseModule::Instance().AddHouse(b);
    }
    Init();
}

// Works on the cached buildingID, so it describes the plot as of the last Init. A slot outweighs a
// timer: once the slot exists the building counts as built, even with a timer under its id.
bool BaseBox_Building::UnderConstruction() const {
    return buildingID != 0 && !SlotModule::Instance().HaveKey(buildingID) &&
           TimerModule::Instance().HaveKey(buildingID);
}

// Can be called again at any time: each path drops the old model before it leaves or creates a new
// one. The plot ends up empty, under construction or built, and the modules must already hold
// their final records, because they alone decide which.
void BaseBox_Building::Init() {
    auto& plots = BaseBoxBuildingModule::Instance();
    // BaseIsUnlock is used throughout this class to mean that the plot holds a building, not that
    // the player may use it.
    if (!plots.BaseIsUnlock(baseBoxID)) {
        SetShown(buildingSite, false);
        buildingID = 0;
        if (building) engine::GameObject::Destroy(building.Get());
        building = {};
        return;
    }
    buildingID = plots.GetBaseBuildingID(baseBoxID);
    buildingLevel = SlotModule::Instance().GetSlotLevel(buildingID);
    auto row = BuildingData::GetData(buildingID);
    if (!SlotModule::Instance().HaveKey(buildingID) && !TimerModule::Instance().HaveKey(buildingID)) {
        // The build stopped between its saves: its construction starts again.
        engine::Log::Warning("plot " + std::to_string(baseBoxID) + " holds building " +
                             std::to_string(buildingID) +
                             " without slot or timer; its construction starts again");
        // The interrupted build may or may not have reached its building record, so the record is
        // added only where it is absent.
        if (!KoroGame::BuildingModule::Instance().HaveKey(buildingID))
            KoroGame::BuildingModule::Instance().AddBuilding(buildingID);
        StartConstruction(buildingID, row ? static_cast<int>(row->BuildTimeNeed) : 0);
    }
    // Asked after the repair above, so a construction restarted there is shown in this same call.
    if (UnderConstruction()) {
        if (building) engine::GameObject::Destroy(building.Get());
        building = {};
        const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(buildingID);
        ShowConstruction(TimerModule::Instance().GetNextTime(buildingID), timer ? timer->timeNeed : 0);
        SetShown(adButton, TimerModule::Instance().GetNextTime(buildingID) > kAdShownAtInit);
        return;
    }
    SetShown(buildingSite, false);
    if (building) engine::GameObject::Destroy(building.Get());
    building = {};
    // With no table row there is no template to create; the plot keeps its buildingID but shows no
    // model.
    if (!row) return;
    engine::GameObject* parent = buildingParent ? buildingParent.Get() : &gameObject();
    building = engine::Templates::Instantiate(row->BasePrefab, parent->transform().Position(), parent);
    if (!building) return;
    if (auto* map = building->GetComponent<Building>())
        map->Set(buildingID);
    else
        engine::Log::Error("the template " + row->BasePrefab + " carries no Building");
}

void BaseBox_Building::ShowConstruction(int secondsLeft, int timeNeed) {
    SetShown(buildingSite, true);
    if (buildingTimeText) buildingTimeText->SetText(MyTool::TimeFormat(secondsLeft));
    // The slider shows the part already done: 150 s left of 600 gives 0.75. Without a known total
    // it keeps its value, which also avoids dividing by zero.
    if (slider && timeNeed > 0)
        slider->SetValue(1.0f - static_cast<float>(secondsLeft) / static_cast<float>(timeNeed));
}

// Hides the controls of both modes, which Init never touches, and binds the buttons once. The
// actions read the plot's fields when tapped, so they need no new binding when the building
// changes.
void BaseBox_Building::Start() {
    SetShown(buildPart, false);
    SetShown(buildButton, false);
    HideMoveControls();
    Bind(buildButton, [this] { BuildMessage(); });
    Bind(moveButton, [this] { MoveButton(); });
    Bind(adButton, [this] { SpeedUp(); });
}

void BaseBox_Building::OnEnable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::RegisterNotice(id, NoticeCall(this, &BaseBox_Building::OnNotice));
}

void BaseBox_Building::OnDisable() {
    for (NoticeEnum id : kNotices)
        NoticeTool::UnRegisterNotice(id, NoticeCall(this, &BaseBox_Building::OnNotice));
}

bool BaseBox_Building::Pinching() const {
    CameraOrthSize* camera = CameraOrthSize::Instance();
    return camera && camera->isPinchZoom;
}

void BaseBox_Building::HideMoveControls() {
    SetShown(movePart, false);
    SetShown(movePartUp, false);
    SetShown(movePartDown, false);
    SetShown(moveButton, false);
}

void BaseBox_Building::OnNotice(NoticeEnum id, engine::Args& args) {
    switch (id) {
        case NoticeEnum::TOBUILDBUILDING: {
            // Occupied plots store the choice too, but only empty ones show the button that uses
            // it.
            toBuildBuildingID = engine::Arg<int>(args, 0);
            const bool empty = !BaseBoxBuildingModule::Instance().BaseIsUnlock(baseBoxID);
            SetShown(buildPart, empty);
            SetShown(buildButton, empty);
            break;
        }
        case NoticeEnum::EXITBUILDBUILDING:
            toBuildBuildingID = 0;
            SetShown(buildPart, false);
            SetShown(buildButton, false);
            break;
        case NoticeEnum::TOMOVEBUILDING: {
            // A plot under construction shows no pick marker: its timer is still running and it
            // cannot take part in a move.
            if (UnderConstruction()) break;
            const bool held = BaseBoxBuildingModule::Instance().BaseIsUnlock(baseBoxID);
            SetShown(movePart, held);
            SetShown(movePartUp, held);
            SetShown(movePartDown, false);
            SetShown(moveButton, held);
            break;
        }
        case NoticeEnum::SETMOVEBUILDINGID:
            moveBuildingID = engine::Arg<int>(args, 0);
            // The plot that was picked is no target for itself. Empty plots pass this test, as
            // their buildingID is 0, and so offer themselves for the drop.
            if (UnderConstruction() || buildingID == moveBuildingID) break;
            SetShown(movePart, true);
            SetShown(movePartUp, false);
            SetShown(movePartDown, true);
            SetShown(moveButton, true);
            break;
        case NoticeEnum::EXITMOVEBUILDING:
            moveBuildingID = 0;
            HideMoveControls();
            // After a drop, the plots whose record changed differ from their cached id and redraw.
            // A cancelled move changes no record, so the models stay as they are.
            if (BaseBoxBuildingModule::Instance().GetBaseBuildingID(baseBoxID) != buildingID) Init();
            break;
        case NoticeEnum::RUN:
            Run();
            break;
        default:
            break;
    }
}

void BaseBox_Building::BuildMessage() {
    // A tap that is part of a pinch zoom must not open the question.
    if (Pinching() || toBuildBuildingID == 0) return;
    auto row = BuildingData::GetData(toBuildBuildingID);
    if (!row) return;
    auto& language = KoroGame::LanguageModule::Instance();
    const std::string text = engine::NumberText::Format(language.GetLanguage("解锁建筑"),
                                                        MyTool::GetResourcesMessage(toBuildBuildingID),
                                                        language.GetLanguage(row->BuildingName));
    // Build reads toBuildBuildingID again on confirmation. If build mode ended while the question
    // was open, it finds 0, logs an error and takes nothing.
    MyTool::ShowMessage(text, [this] { Build(); });
}

void BaseBox_Building::Build() {
    // The broadcast at the end resets toBuildBuildingID, so the steps work on a copy.
    const int chosen = toBuildBuildingID;
    auto& plots = BaseBoxBuildingModule::Instance();
    auto row = chosen != 0 ? BuildingData::GetData(chosen) : nullptr;
    if (!row) {
        engine::Log::Error("plot " + std::to_string(baseBoxID) + ": no building chosen to build");
    } else if (plots.BaseIsUnlock(baseBoxID) || KoroGame::BuildingModule::Instance().HaveKey(chosen) ||
               TimerModule::Instance().HaveKey(chosen)) {
        // Built, placed or already timed: a second start takes nothing.
        engine::Log::Warning("plot " + std::to_string(baseBoxID) + ": building " + std::to_string(chosen) +
                             " is already placed or the plot is taken; nothing is paid");
    } else if (!MyTool::IsEnoughResources(Cost(chosen))) {
        // The payment shows the shortage and takes nothing.
        KoroGame::PayModule::Instance().Pay(Cost(chosen));
    } else {
        // The plot entry first: a build cut short after it is restarted when the plot is shown,
        // so what was paid is never lost.
        plots.BuildBuilding(baseBoxID, chosen);
        // The cost is worked out anew at the moment of payment. If the payment fails, the plot
        // entry written just before is taken back, and Init shows an empty plot again.
        if (KoroGame::PayModule::Instance().Pay(Cost(chosen))) {
            StartConstruction(chosen, row->BuildTimeNeed);
            KoroGame::BuildingModule::Instance().AddBuilding(chosen);
            PlaySound(kBuildSound);
        } else {
            plots.RemoveBuilding(baseBoxID);
        }
        // Must follow the timer's start: an Init between the plot entry and the timer would take
        // the build for an interrupted one and start a timer of its own.
        Init();
    }
    NoticeTool::Broadcast(NoticeEnum::EXITBUILDBUILDING);
}

void BaseBox_Building::Run() {
    if (buildingID == 0 || !UnderConstruction()) return;
    auto& timers = TimerModule::Instance();
    const int s = timers.GetNextTime(buildingID);
    const KoroGame::Timer* timer = timers.GetTimerData(buildingID);
    SetShown(adButton, s > kAdShownWhileRunning);
    ShowConstruction(s, timer ? timer->timeNeed : 0);
    // Tested with <= because a tick may come after the end has passed. Deleting the timer leaves
    // the building with neither slot nor timer until Unlock adds the slot, so nothing may call
    // Init between the two.
    if (s <= 0) {
        timers.DeleteTimer(buildingID);
        Unlock();
    }
}

// The slot comes first. It makes the later Init show the model instead of restarting the
// construction, and the restaurant branch reads its level.
void BaseBox_Building::Unlock() {
    SlotModule::Instance().AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    auto row = BuildingData::GetData(buildingID);
    if (row && row->BuildingType == BuildingData::BuildingEnum::house) {
        auto& houses = KoroGame::HouseModule::Instance();
        auto& roles = KoroGame::RoleModule::Instance();
        // The house is recorded before HaveFreeHouse is asked, so that its room can count for the
        // first roles.
        houses.AddHouse(buildingID);
        // Only a game without any roles gets these: the first two keys of RoleData, or fewer if
        // the table or the free houses run out.
        if (roles.GetRoleCount() == 0) {
            const auto keys = RoleData::GetKeys();
            for (std::size_t i = 0; i < keys.size() && i < 2 && houses.HaveFreeHouse(); ++i)
                roles.AddRole(keys[i]);
        }
    }
    if (row && row->BuildingType == BuildingData::BuildingEnum::restaurant) {
        const int level = SlotModule::Instance().GetSlotLevel(buildingID);
        for (int food : KoroGame::FoodModule::Instance().FindAllFoodByLevel(level))
            KoroGame::HandBookModule::Instance().AddHandBook(food);
    }
    // Construction can finish while another scene is showing; the sound is kept for the home map.
    if (GameScenesManager::instance && GameScenesManager::instance->IsHome()) PlaySound(kCompleteSound);
    Init();
    SetShown(buildingCompletedEffect, true);
    NoticeTool::Broadcast(NoticeEnum::CHECKSIDEBARBUTTON);
    // The navigation graph is read again last, once Init has put the new model in place.
    Rescan();
}

void BaseBox_Building::SpeedUp() {
    if (Pinching() || !UnderConstruction()) return;
    PlaySound(kAdSound);
    // Both callbacks hold the id rather than the plot, so they still work if the plot is gone when
    // the player answers. They change the timer alone; the next RUN tick sees the new time and
    // does the unlocking.
    const int id = buildingID;
    AdCallback onAd = [id](AdReason, bool success) {
        if (!success) return;  // a failed ad shortens nothing
        TimerModule::Instance().ADTimeJump(id);
    };
    std::function<void()> onDiamond = [id] { TimerModule::Instance().CompleteTimer(id); };
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::BuildingTime, onAd, onDiamond,
                                   true, TimerModule::Instance().GetNextTime(id));
}

// Serves both taps of a move. With nothing picked, it broadcasts this plot's building as the pick;
// with a pick, it drops that building here.
void BaseBox_Building::MoveButton() {
    if (Pinching()) return;
    auto& plots = BaseBoxBuildingModule::Instance();
    if (moveBuildingID == 0) {
        if (buildingID == 0) return;
        // This plot ignores the coming notice because the building is its own, so it has to hide
        // its pick marker here.
        HideMoveControls();
        KoroGame::KoroFrame::HideFrame(FrameData::FrameEnum::UI_DecoratePattern);
        NoticeTool::Broadcast(NoticeEnum::SETMOVEBUILDINGID, engine::Args{engine::Box(buildingID)});
        return;
    }
    const int picked = moveBuildingID;
    const int from = plots.GetBaseBoxIDByBuildingID(picked);
    // Stops when the picked building stands on no plot, or on this one already.
    if (from == 0 || from == baseBoxID) return;
    plots.RemoveBuilding(from);
    if (plots.BaseIsUnlock(baseBoxID)) {
        // Read before the entry is removed, or the second half of the swap would be lost. If plot
        // 23001 holds building 5 and 23004 holds 7, dropping 5 on 23004 clears both entries, then
        // writes 5 to 23004 and 7 to 23001.
        const int here = plots.GetBaseBuildingID(baseBoxID);
        plots.RemoveBuilding(baseBoxID);
        plots.BuildBuilding(baseBoxID, picked);
        plots.BuildBuilding(from, here);
    } else {
        plots.BuildBuilding(baseBoxID, picked);
    }
    // Both plots redraw on this notice, so it goes out after the last module change and before the
    // rescan that has to see the new layout.
    NoticeTool::Broadcast(NoticeEnum::EXITMOVEBUILDING);
    NoticeTool::Broadcast(NoticeEnum::CLEARHOMEROLES);
    Rescan();
}

void BaseBox_Building::RegisterComponent() {
    using engine::Field;
    using T = BaseBox_Building;
    engine::ComponentRegistry::Register<T>(
        "BaseBox_Building",
        {Field<T>("buildPart", &T::buildPart), Field<T>("buildButton", &T::buildButton),
         Field<T>("movePart", &T::movePart), Field<T>("movePartUp", &T::movePartUp),
         Field<T>("movePartDown", &T::movePartDown), Field<T>("moveButton", &T::moveButton),
         Field<T>("buildingParent", &T::buildingParent), Field<T>("buildingSite", &T::buildingSite),
         Field<T>("buildingTimeText", &T::buildingTimeText), Field<T>("slider", &T::slider),
         Field<T>("adButton", &T::adButton),
         Field<T>("buildingCompletedEffect", &T::buildingCompletedEffect)});
}
