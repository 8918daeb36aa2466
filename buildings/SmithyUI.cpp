/*
 * Runs the smithy window around one timer kept in TimerModule under the building id: no timer
 * means idle, time left means forging, and a timer that has run out means a piece is ready.
 * InitSmithy derives what is shown from that timer, weaponDrawingID and workingRoleID; a start, a
 * harvest and a change of drawing call it again. StartForge checks, pays and adds the timer, RUN
 * notices move the countdown, and IsCompeleted starts listening for the harvest. Harvest draws the
 * piece, removes the finished run and frees the worker.
 */
#include "buildings/SmithyUI.h"

#include "buildings/MapButtons.h"
#include "buildings/SmithyResouce.h"
#include "buildings/TimedWork.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/BagType.h"
#include "state/DataModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/WeapondrawingData.h"
#include "world/RequestRoleType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using TimedWork::Show;
using TimedWork::ShowButton;

namespace {
// The drawing's resource lines, up to the first id 0.
std::vector<ItemSeri> ResourceLines(int drawingID) {
    // An unknown drawing gives no lines, which HaveEnoughResources would accept, so StartForge
    // also checks the table row itself before it pays.
    std::vector<ItemSeri> lines;
    auto row = WeapondrawingData::GetData(drawingID);
    if (!row) return lines;
    // A resource without a matching count entry is taken as needing 0. With Resources 11, 12, 0,
    // 13 the loop stops at the 0 and returns two lines.
    for (std::size_t i = 0; i < row->Resources.size() && row->Resources[i] != 0; ++i)
        lines.emplace_back(row->Resources[i], i < row->Count.size() ? static_cast<int>(row->Count[i]) : 0);
    return lines;
}

}  // namespace

void SmithyUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The id must be set before InitSmithy, whose timer, scene and worker lookups are all keyed by
    // it.
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::smithy);
    SetBuildingName();
    level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    InitSmithy();
}

void SmithyUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    static constexpr const char* kNames[] = {"In", "Out", "Custom"};
    const int k = static_cast<int>(kind);
    // A kind outside the three names is logged as its number, which also keeps the array index in
    // range.
    engine::Log::Info(std::string("完成动作类型") + (k >= 0 && k < 3 ? kNames[k] : std::to_string(k)));
}

void SmithyUI::OnEnable() {
    // RUN and HARVEST are not registered here: IsRun and IsCompeleted add them when the forge
    // reaches that state.
    Listen(NoticeEnum::RESORTWORKINGROLE, true);
    Listen(NoticeEnum::SETWEAPONDRAWING, true);
    Listen(NoticeEnum::CLOSESMITHYUI, true);
    MapButtons::Bind(harvestButton, [this] { Harvest(); });
    MapButtons::Bind(weaponDrawingButton, [this] {
        // A forge with a timer keeps its drawing until the harvest, so the bag does not open then.
        if (TimerModule::Instance().HaveKey(buildingID)) return;
        TimedWork::PlaySound(3);
        ShowFrame(FrameData::FrameEnum::UI_Bag, BagType::weaponDrawing, buildingID);
    });
    MapButtons::Bind(startButton, [this] { StartForge(); });
    MapButtons::Bind(removeButton, [this] {
        TimedWork::PlaySound(11);
        // Only the choice is cleared. The drawing is not paid for until StartForge, so nothing has
        // to be given back.
        weaponDrawingID = 0;
        InitSmithy();
    });
    MapButtons::Bind(adButton, [this] { TimedWork::SpeedUp(buildingID, AdReason::SmithyTime); });
    MapButtons::Bind(closeButton, [this] { Close(); });
    if (roleButton) roleButton->onClick.RemoveAllListeners();
    TimedWork::PlaySound(57);
}

void SmithyUI::OnDisable() {
    // The list includes RUN and HARVEST, which may have been added since OnEnable; a notice left
    // registered would keep calling a window that is no longer enabled.
    for (NoticeEnum id : {NoticeEnum::SETWEAPONDRAWING, NoticeEnum::RESORTWORKINGROLE, NoticeEnum::RUN,
                          NoticeEnum::CLOSESMITHYUI, NoticeEnum::HARVEST})
        Listen(id, false);
    NoticeTool::Broadcast(NoticeEnum::STOPAUDIOSOURCE, engine::Args{engine::Box(2)});
    // The place is freed only when no timer holds the forge: a pig that was picked but never
    // started goes free, while one that is forging, or whose piece still waits for the harvest,
    // keeps its place. StateReachable is asked before the modules are used.
    if (buildingID != 0 && TimedWork::StateReachable() && !TimerModule::Instance().HaveKey(buildingID))
        KoroGame::RoleModule::Instance().FreeWorkingPlace(buildingID);
}

void SmithyUI::Listen(NoticeEnum id, bool on) {
    // Adding and removing build the same pair of object and method, so that a removal can match
    // the earlier registration. An id not named here falls through to Harvest, so a new notice
    // needs its own branch.
    NoticeCall call = id == NoticeEnum::RESORTWORKINGROLE  ? NoticeCall(this, &SmithyUI::ResortWorkingRole)
                      : id == NoticeEnum::SETWEAPONDRAWING ? NoticeCall(this, &SmithyUI::SetWeaponDrawing)
                      : id == NoticeEnum::CLOSESMITHYUI    ? NoticeCall(this, &SmithyUI::CloseNotice)
                      : id == NoticeEnum::RUN              ? NoticeCall(this, &SmithyUI::Run)
                                                           : NoticeCall(this, &SmithyUI::Harvest);
    if (on)
        NoticeTool::RegisterNotice(id, call);
    else
        NoticeTool::UnRegisterNotice(id, call);
}

// The order matters. The drawing is restored from the timer first, because the drawing panel and
// the predicted time read weaponDrawingID, and UpdateScene must find animRole before
// ResortWorkingRole shows or hides it.
void SmithyUI::InitSmithy() {
    if (const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(buildingID)) {
        weaponDrawingID = timer->itemID;
        IsRun();
    } else {
        IsIdle();
    }
    UpdateText();
    UpdateScene();
    UpdateWeaponDrawing();
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
    CheckStartButton();
}

void SmithyUI::SetWeaponDrawing(NoticeEnum, engine::Args& args) {
    weaponDrawingID = engine::Arg<int>(args, 0);
    InitSmithy();
}

// Hides all three lists before showing one, so an object that belongs to several states still ends
// up visible when the current one needs it.
void SmithyUI::ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown) {
    for (auto* list : {&idleObjects, &runObjects, &completeObjects})
        for (auto& o : *list)
            Show(o, false);
    for (auto& o : shown)
        Show(o, true);
}

void SmithyUI::IsIdle() {
    Listen(NoticeEnum::RUN, false);
    ShowState(idleObjects);
}

void SmithyUI::IsRun() {
    ShowState(runObjects);
    engine::Args none;
    // Running once by hand fills the countdown without waiting for the next notice, and switches
    // to the complete state if the time is already over.
    Run(NoticeEnum::RUN, none);
    if (TimerModule::Instance().GetNextTime(buildingID) <= 0) return;  // complete already
    // Removing before adding keeps repeated InitSmithy calls from piling up registrations.
    Listen(NoticeEnum::RUN, false);
    Listen(NoticeEnum::RUN, true);
}

void SmithyUI::IsCompeleted() {
    ShowState(completeObjects);
    Listen(NoticeEnum::RUN, false);
    Listen(NoticeEnum::HARVEST, false);
    Listen(NoticeEnum::HARVEST, true);
    Show(animRole, false);
}

void SmithyUI::Run(NoticeEnum, engine::Args&) {
    // The time left decides the state: at 0 or less IsCompeleted takes over and also stops the RUN
    // notices.
    if (TimedWork::ShowCountdown(buildingID, timeText, slider) <= 0) IsCompeleted();
}

void SmithyUI::UpdateScene() {
    for (auto& s : scenes)
        Show(s, false);
    // Two levels share a picture: levels 2 and 3 both give index 1. A level beyond a non-empty
    // list logs an error and leaves both the scene and animRole unset.
    const int index = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID) / 2;
    animRole = nullptr;
    if (index < 0 || index >= static_cast<int>(scenes.size()) || !scenes[index]) {
        if (!scenes.empty()) engine::Log::Error("铁匠铺场景图片数量不足，等级" + std::to_string(index * 2));
        return;
    }
    scenes[index]->SetActive(true);
    for (int k = 0; k < scenes[index]->ChildCount(); ++k) {
        engine::GameObject* child = scenes[index]->Child(k);
        // The match is case-sensitive, and if several children fit, the last one is kept. Renaming
        // the model in the template would leave animRole empty.
        if (child->Name().find("pig") != std::string::npos) animRole = child;
    }
}

void SmithyUI::UpdateWeaponDrawing() {
    for (auto& line : resources)
        Show(line, false);
    // A null row covers both no drawing chosen and an id the table does not know; either way the
    // empty state with the add sign is shown.
    auto row = weaponDrawingID != 0 ? WeapondrawingData::GetData(weaponDrawingID) : nullptr;
    if (!row) {
        ShowButton(removeButton, false);
        Show(addSign, true);
        if (weaponDrawingPic) weaponDrawingPic->gameObject().SetActive(false);
        Show(resourcesPanel, false);
        if (weaponDrawingText) weaponDrawingText->SetText("");
        SetPredictTime(false);
        return;
    }
    if (weaponDrawingPic) {
        weaponDrawingPic->gameObject().SetActive(true);
        weaponDrawingPic->SetSprite(row->Picture);
    }
    if (weaponDrawingText) weaponDrawingText->SetText(MyTool::GetItemMessage(weaponDrawingID));
    const auto lines = ResourceLines(weaponDrawingID);
    // Lines beyond the template's entries are not shown, yet the resource check and the payment
    // still count them.
    if (lines.size() > resources.size()) engine::Log::Error("铁匠铺资源条目少于图纸所需资源");
    for (std::size_t i = 0; i < lines.size() && i < resources.size(); ++i) {
        if (!resources[i]) continue;
        resources[i]->SetActive(true);
        if (auto* line = resources[i]->GetComponent<SmithyResouce>())
            line->Set(lines[i].itemID, lines[i].count);
    }
    Show(addSign, false);
    const bool running = TimerModule::Instance().HaveKey(buildingID);
    // Once a timer exists the cost has been paid, so the drawing can no longer be taken out and
    // its resource list is hidden.
    ShowButton(removeButton, !running);
    Show(resourcesPanel, !running);
    SetPredictTime(!running);
}

void SmithyUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->Init(buildingID, RoleState::forging);
    // Looked up afresh instead of read from the notice, and before the calls below, since
    // CheckStartButton and SetPredictTime both depend on workingRoleID.
    workingRoleID = TimedWork::Worker(buildingID);
    engine::GameObject* predict = predictTimeText ? &predictTimeText->gameObject() : nullptr;
    if (workingRoleID != 0) {
        if (predict) predict->SetActive(true);
        if (RolePanel* card = TimedWork::Card(rolePanel)) card->Set(workingRoleID);
        Show(animRole, TimedWork::StateOf(buildingID) != TimedWork::State::complete);
        SetPredictTime(true);
        CheckStartButton();
    } else {
        CheckStartButton();
        SetPredictTime(false);
        if (predict) predict->SetActive(false);
        Show(animRole, false);
    }
}

void SmithyUI::CheckStartButton() {
    // A timer, running or finished, hides both start widgets. Without one exactly one of the two
    // is wanted: startButton when drawing and worker are both chosen, proStartButton otherwise.
    if (TimerModule::Instance().HaveKey(buildingID)) {
        ShowButton(startButton, false);
        Show(proStartButton, false);
        return;
    }
    const bool ready = weaponDrawingID != 0 && workingRoleID != 0;
    ShowButton(startButton, ready);
    Show(proStartButton, !ready);
}

void SmithyUI::SetPredictTime(bool isActive) {
    engine::GameObject* parent = predictTimeText ? predictTimeText->gameObject().Parent() : nullptr;
    // The whole block around the label is switched here; ResortWorkingRole switches the label
    // itself.
    if (parent) parent->SetActive(isActive);
    if (!predictTimeText) return;
    auto row = weaponDrawingID != 0 ? WeapondrawingData::GetData(weaponDrawingID) : nullptr;
    const bool ready = isActive && row && workingRoleID != 0;
    // Without a known drawing and a worker the text falls back to a time of 0.
    predictTimeText->SetText(MyTool::TimeFormat(ready ? GetFinalTime(row->Time) : 0));
}

int SmithyUI::GetFinalTime(int normalTime) const {
    // A bonus of 0.2 is passed on as 1.0 - 0.2 = 0.8. The prediction and StartForge both come
    // through here, so the timer gets the time computed the same way as the one shown.
    return TimedWork::FinalTime(normalTime, 1.0f - TimedWork::TimeBonus(workingRoleID), kTimeLog);
}

bool SmithyUI::HaveEnoughResources() const {
    auto& items = KoroGame::ItemsModule::Instance();
    for (const auto& line : ResourceLines(weaponDrawingID))
        if (items.GetItemsCount(line.itemID) < line.count) return false;
    return true;
}

void SmithyUI::StartForge() {
    auto& language = KoroGame::LanguageModule::Instance();
    // Each check returns before anything is spent; the timer, the forge count and the stamina
    // change only after Pay has accepted the cost.
    if (!KoroGame::WeaponDrawingModule::Instance().HaveKey(weaponDrawingID) ||
        !KoroGame::RoleModule::Instance().HaveKey(workingRoleID)) {
        MyTool::ShowMessage(language.GetLanguage("未选择"));
        return;
    }
    if (TimerModule::Instance().HaveKey(buildingID)) return;  // already forging: a second start is nothing
    if (!HaveEnoughResources()) {
        MyTool::ShowMessage(language.GetLanguage("资源不足"));
        return;
    }
    if (!TimedWork::CheckStamina(workingRoleID, PPData::PPEnum::Smithy)) return;
    auto row = WeapondrawingData::GetData(weaponDrawingID);
    if (!row) return;
    std::vector<ItemSeri> cost = ResourceLines(weaponDrawingID);
    // The drawing joins the cost, so a single Pay covers it together with the resources.
    cost.emplace_back(weaponDrawingID, 1);
    if (!KoroGame::PayModule::Instance().Pay(cost)) return;
    TimedWork::PlaySound(4);
    // The timer stores the drawing as its item id, which is where InitSmithy gets it back when the
    // window is opened again.
    TimerModule::Instance().AddTimer(buildingID, weaponDrawingID, engine::Clock::Now(),
                                     GetFinalTime(row->Time), 1, false);
    KoroGame::DataModule::Instance().AddDataCount(DataType::forgeCount, 1);
    // Copied because InitSmithy looks up the worker again and may overwrite workingRoleID, while
    // the notice below must name the pig that started.
    const int pig = workingRoleID;
    KoroGame::RoleModule::Instance().UsePP(pig, PPData::PPEnum::Smithy);
    InitSmithy();
    NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK, engine::Args{engine::Box(pig), engine::Box(buildingID),
                                                                 engine::Box(RequestRoleType::onlyGO)});
}

void SmithyUI::Harvest(NoticeEnum, engine::Args&) {
    Harvest();
}

void SmithyUI::Harvest() {
    auto& timers = TimerModule::Instance();
    // A press or notice that comes before a run has finished ends here.
    if (timers.GetTimes(buildingID) <= 0) return;
    const int drawing = weaponDrawingID;
    const int piece = KoroGame::WeaponModule::Instance().GetRandomWeapon(drawing);
    // Nothing is added to stock here: the result window does that in its own Init, and a draw of 0
    // opens no window.
    if (piece != 0) ShowFrame(FrameData::FrameEnum::UI_SmithyGetWeapon, piece, drawing);
    timers.DeleteTimes(buildingID);
    if (timers.HaveKey(buildingID)) return;
    // The drawing is cleared and the place freed before InitSmithy, so that it paints the idle
    // state from values already reset.
    weaponDrawingID = 0;
    KoroGame::RoleModule::Instance().FreeWorkingPlace(buildingID);
    InitSmithy();
}

void SmithyUI::GetCoffee() {
    TimedWork::GetCoffee(workingRoleID);
}

void SmithyUI::Upgrade() {
    BuildingUI::Upgrade();
    // The arguments are rebuilt with the frame first and the building second, and Init then reads
    // the new level and picks its scene.
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void SmithyUI::RegisterComponent() {
    using engine::Field;
    using T = SmithyUI;
    auto fields = Fields<T>();
    for (auto field : {Field<T>("scenes", &T::scenes),
                       Field<T>("weaponDrawingButton", &T::weaponDrawingButton),
                       Field<T>("removeButton", &T::removeButton),
                       Field<T>("resourcesPanel", &T::resourcesPanel),
                       Field<T>("addSign", &T::addSign),
                       Field<T>("roleButton", &T::roleButton),
                       Field<T>("harvestButton", &T::harvestButton),
                       Field<T>("startButton", &T::startButton),
                       Field<T>("proStartButton", &T::proStartButton),
                       Field<T>("resources", &T::resources),
                       Field<T>("weaponDrawingPic", &T::weaponDrawingPic),
                       Field<T>("weaponDrawingText", &T::weaponDrawingText),
                       Field<T>("rolePanel", &T::rolePanel),
                       Field<T>("idleObjects", &T::idleObjects),
                       Field<T>("runObjects", &T::runObjects),
                       Field<T>("completeObjects", &T::completeObjects),
                       Field<T>("time", &T::time),
                       Field<T>("timeText", &T::timeText),
                       Field<T>("slider", &T::slider),
                       Field<T>("predictTimeText", &T::predictTimeText),
                       Field<T>("adButton", &T::adButton)})
        fields.push_back(field);
    engine::ComponentRegistry::Register<T>("SmithyUI", std::move(fields));
}
