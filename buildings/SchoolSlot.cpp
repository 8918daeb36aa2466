/*
 * Takes one class-room through idle, running and complete. Init picks the view from the slot's
 * timer; IsRun follows the countdown on RUN notices and hands over to IsCompeleted when no time is
 * left, and Harvest deletes the timer and calls Init again. The book comes from SetBook and the
 * pig from ResortWorkingRole; both feed the predicted time and the start button, which leads to
 * StartWork. A study goes on without the panel, as the timer holds its start, length and book.
 * slotID must be set before Init, since timer, slot record and pig are looked up by it.
 */
#include "buildings/SchoolSlot.h"

#include "buildings/MapButtons.h"
#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "engine/Templates.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/RolePanel.h"
#include "state/DataModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/BookData.h"
#include "world/RequestRoleType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using TimedWork::Show;

// RUN and HARVEST are not registered here: IsRun and IsCompeleted do it when the slot reaches
// those views.
void SchoolSlot::OnEnable() {
    MapButtons::Bind(harvestButton, [this] { Harvest(); });
    MapButtons::Bind(bookButton, [this] {
        TimedWork::PlaySound(3);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowBooks, buildingID, slotID);
    });
    MapButtons::Bind(removeBookButton, [this] {
        TimedWork::PlaySound(11);
        bookID = 0;
        UpdateBook();
    });
    MapButtons::Bind(startButton, [this] {
        TimedWork::PlaySound(1);
        StartWork();
    });
    MapButtons::Bind(adButton, [this] { TimedWork::SpeedUp(slotID, AdReason::SchoolTime); });
    Listen(NoticeEnum::RESORTWORKINGROLE, true);
    Listen(NoticeEnum::SETBOOK, true);
}

void SchoolSlot::OnDisable() {
    for (NoticeEnum id :
         {NoticeEnum::RESORTWORKINGROLE, NoticeEnum::SETBOOK, NoticeEnum::RUN, NoticeEnum::HARVEST})
        Listen(id, false);
    // An idle slot does not keep its pig once the panel closes; a running one does.
    if (slotID != 0 && TimedWork::StateReachable() && !TimerModule::Instance().HaveKey(slotID))
        KoroGame::RoleModule::Instance().FreeWorkingPlace(slotID);
}

// Picks the handler for a notice. An id outside the first three falls to Harvest, so a new notice
// needs a branch of its own.
void SchoolSlot::Listen(NoticeEnum id, bool on) {
    NoticeCall call = id == NoticeEnum::RESORTWORKINGROLE ? NoticeCall(this, &SchoolSlot::ResortWorkingRole)
                      : id == NoticeEnum::SETBOOK         ? NoticeCall(this, &SchoolSlot::SetBook)
                      : id == NoticeEnum::RUN             ? NoticeCall(this, &SchoolSlot::Run)
                                                          : NoticeCall(this, &SchoolSlot::Harvest);
    if (on)
        NoticeTool::RegisterNotice(id, call);
    else
        NoticeTool::UnRegisterNotice(id, call);
}

void SchoolSlot::Init(int building) {
    buildingID = building;
    auto& slots = KoroGame::SlotModule::Instance();
    if (!slots.HaveKey(slotID)) slots.AddSlot(slotID, SlotSeri(slotID, 1, SlotType::classRoom));
    Show(lockUI, false);
    Show(unlockUI, true);
    if (TimerModule::Instance().HaveKey(slotID))
        IsRun();
    else
        IsIdle();
    // Comes last because IsRun takes bookID from the timer, and the book shown must be that one.
    UpdateText();
}

void SchoolSlot::Lock() {
    Show(lockUI, true);
    Show(unlockUI, false);
}

// The book goes first: an unknown id is set to 0 there, and the second call then works with a
// valid book and settles the start button for the current pig.
void SchoolSlot::UpdateText() {
    UpdateBook();
    engine::Args none;
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, none);
}

void SchoolSlot::SetBook(NoticeEnum, engine::Args& args) {
    // The notice reaches each listening class-room, so the first argument says which one it is
    // meant for.
    if (engine::Arg<int>(args, 0) != slotID) return;
    bookID = engine::Arg<int>(args, 1);
    UpdateText();
}

// Hides before it shows, so that an object listed for two views ends up visible. The other order
// would hide it again.
void SchoolSlot::ShowState(const std::vector<engine::Ref<engine::GameObject>>& shown) {
    for (auto* list : {&idleObjects, &runObjects, &completeObjects})
        for (auto& o : *list)
            Show(o, false);
    for (auto& o : shown)
        Show(o, true);
}

void SchoolSlot::IsIdle() {
    Listen(NoticeEnum::RUN, false);
    ShowState(idleObjects);
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->CanRemove();
}

void SchoolSlot::IsRun() {
    Show(unlockUI, true);
    TimedWork::ShowButton(startButton, false);
    ShowState(runObjects);
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->CantRemove();
    SetPredictTime(false);
    // bookID lives only in this component, so after the panel is reopened the timer is where the
    // book under study is found. Harvest later gives the book by this id.
    if (const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(slotID)) bookID = timer->itemID;
    if (TimerModule::Instance().GetNextTime(slotID) <= 0) {
        IsCompeleted();
        return;
    }
    engine::Args none;
    Run(NoticeEnum::RUN, none);
    // Off and then on leaves a single registration even if IsRun is entered twice.
    Listen(NoticeEnum::RUN, false);
    Listen(NoticeEnum::RUN, true);
}

void SchoolSlot::IsCompeleted() {
    Show(unlockUI, true);
    ShowState(completeObjects);
    Show(time, false);
    // Goes from the last child to the first, so a child taken away does not shift those still to
    // come.
    if (bookAnimParent)
        for (int k = bookAnimParent->ChildCount() - 1; k >= 0; --k)
            engine::GameObject::Destroy(bookAnimParent->Child(k));
    Listen(NoticeEnum::RUN, false);
    Listen(NoticeEnum::HARVEST, false);
    Listen(NoticeEnum::HARVEST, true);
}

void SchoolSlot::Run(NoticeEnum, engine::Args&) {
    if (TimedWork::ShowCountdown(slotID, timeText, slider) <= 0) IsCompeleted();
}

// Offers a start only with a book, a pig and no timer; StartWork tests the same three again.
void SchoolSlot::ShowStartButton() {
    if (startButton)
        startButton->gameObject().SetActive(bookID != 0 && workingRoleID != 0 &&
                                            !TimerModule::Instance().HaveKey(slotID));
}

void SchoolSlot::UpdateBook() {
    // The former book's figure goes first, or the new one would be added beside it.
    if (bookAnimParent)
        for (int k = bookAnimParent->ChildCount() - 1; k >= 0; --k)
            engine::GameObject::Destroy(bookAnimParent->Child(k));
    auto row = bookID != 0 ? BookData::GetData(bookID) : nullptr;
    // No book and an id without a row end the same way: bookID becomes 0, and the book panel,
    // start button and predicted time are hidden.
    if (!row) {
        bookID = 0;
        Show(bookPanel, false);
        TimedWork::ShowButton(startButton, false);
        SetPredictTime(false);
        return;
    }
    Show(bookPanel, true);
    if (bookName) bookName->SetText(MyTool::GetItemName(bookID));
    if (doneBookPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(bookID);
        doneBookPic->SetSprite(picture ? picture->path : std::string());
    }
    if (costText) costText->SetText(std::to_string(static_cast<int>(row->MoneyCost)));
    if (bookAnimParent && !row->PrefabPath.empty())
        engine::Templates::Instantiate(row->PrefabPath, bookAnimParent.Get());
    if (slider) slider->SetValue(1.0f);
    SetPredictTime(true);
    ShowStartButton();
}

// Also runs while the slot studies: the timer then keeps the start button and the predicted time
// hidden, though both are asked for.
void SchoolSlot::ResortWorkingRole(NoticeEnum, engine::Args&) {
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->Init(slotID, RoleState::bookMaking);
    workingRoleID = TimedWork::Worker(slotID);
    if (workingRoleID != 0) {
        if (RolePanel* card = TimedWork::Card(rolePanel)) card->Set(workingRoleID);
        SetPredictTime(true);
        ShowStartButton();
    } else {
        TimedWork::ShowButton(startButton, false);
        SetPredictTime(false);
    }
}

// The parent of the text is switched as a whole, and a slot with a timer hides it even when true
// is passed. Without a book row or a pig the text shows a time of 0.
void SchoolSlot::SetPredictTime(bool isActive) {
    engine::GameObject* parent = predictTimeText ? predictTimeText->gameObject().Parent() : nullptr;
    if (parent) parent->SetActive(isActive && !TimerModule::Instance().HaveKey(slotID));
    if (!predictTimeText) return;
    auto row = bookID != 0 ? BookData::GetData(bookID) : nullptr;
    const bool ready = isActive && row && workingRoleID != 0;
    predictTimeText->SetText(MyTool::TimeFormat(ready ? GetFinalTime(row->TimeNeed) : 0));
}

int SchoolSlot::GetFinalTime(int normalTime) const {
    return TimedWork::FinalTime(normalTime, 1.0f - TimedWork::TimeBonus(workingRoleID), kTimeLog);
}

void SchoolSlot::StartWork() {
    if (workingRoleID == 0 || bookID == 0) return;
    if (TimerModule::Instance().HaveKey(slotID)) return;  // already studying: a second start is nothing
    auto row = BookData::GetData(bookID);
    if (!row) return;
    if (!TimedWork::CheckStamina(workingRoleID, PPData::PPEnum::School)) return;
    // Payment is the last test because it takes the coins: a refusal after it would charge for a
    // start that does not happen.
    if (!KoroGame::PayModule::Instance().PayCoin(row->MoneyCost)) return;
    TimedWork::PlaySound(4);
    // The timer carries bookID as its item for IsRun to read back, and the length is fixed here
    // with the pig's present bonus.
    TimerModule::Instance().AddTimer(slotID, bookID, engine::Clock::Now(), GetFinalTime(row->TimeNeed), 1,
                                     false);
    KoroGame::DataModule::Instance().AddDataCount(DataType::learnCount, 1);
    KoroGame::RoleModule::Instance().UsePP(workingRoleID, PPData::PPEnum::School);
    if (RolePanel* card = TimedWork::Card(rolePanel)) card->UpdatePP();
    IsRun();
    NoticeTool::Broadcast(NoticeEnum::ADDHOMEMTASK,
                          engine::Args{engine::Box(workingRoleID), engine::Box(buildingID),
                                       engine::Box(RequestRoleType::onlyGO)});
}

void SchoolSlot::Harvest(NoticeEnum, engine::Args&) {
    Harvest();
}

void SchoolSlot::Harvest() {
    // HARVEST stays registered after a harvest, until the slot is disabled, so a later notice
    // comes here too and needs a finished cycle to give a book.
    if (TimerModule::Instance().GetTimes(slotID) <= 0) return;
    MyTool::AddOneItem(bookID, 1);
    // Deleted before Init, which would otherwise show the complete view again; the book is given
    // first because bookID is cleared next.
    TimerModule::Instance().DeleteTimer(slotID);
    bookID = 0;
    Init(buildingID);
}

void SchoolSlot::GetCoffee() {
    TimedWork::GetCoffee(workingRoleID);
}

void SchoolSlot::RegisterComponent() {
    using engine::Field;
    using T = SchoolSlot;
    // slotID is a template field, unlike bookID, workingRoleID and buildingID, which start at 0
    // and are filled at run time.
    engine::ComponentRegistry::Register<T>("SchoolSlot", {Field<T>("slotID", &T::slotID),
                                                          Field<T>("lockUI", &T::lockUI),
                                                          Field<T>("unlockUI", &T::unlockUI),
                                                          Field<T>("bookName", &T::bookName),
                                                          Field<T>("costText", &T::costText),
                                                          Field<T>("bookButton", &T::bookButton),
                                                          Field<T>("startButton", &T::startButton),
                                                          Field<T>("time", &T::time),
                                                          Field<T>("timeText", &T::timeText),
                                                          Field<T>("slider", &T::slider),
                                                          Field<T>("bookAnimParent", &T::bookAnimParent),
                                                          Field<T>("bookPanel", &T::bookPanel),
                                                          Field<T>("rolePanel", &T::rolePanel),
                                                          Field<T>("removeBookButton", &T::removeBookButton),
                                                          Field<T>("doneBookPic", &T::doneBookPic),
                                                          Field<T>("harvestButton", &T::harvestButton),
                                                          Field<T>("harvestText", &T::harvestText),
                                                          Field<T>("predictTimeText", &T::predictTimeText),
                                                          Field<T>("idleObjects", &T::idleObjects),
                                                          Field<T>("runObjects", &T::runObjects),
                                                          Field<T>("completeObjects", &T::completeObjects),
                                                          Field<T>("adButton", &T::adButton)});
}
