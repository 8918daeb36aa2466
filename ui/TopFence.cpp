/*
 * Turns shared game state into what the top bar shows: the Check methods read the modules afresh
 * and show or hide template objects, so a check can be repeated without piling up effects. Init
 * runs them all once; from OnEnable to OnDisable, notices rerun single checks through thin
 * handlers. The bar keeps little state of its own: the list of reminder objects, their resting
 * position, and the shown flags of its objects, which double as memory for the side bar, the
 * completed mark and the reminder slots. CheckTu has to come before CheckTimer, because the
 * reminders' height depends on whether the task panel shows.
 */
#include "ui/TopFence.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/ResourcesGiftModule.h"
#include "state/SlotModule.h"
#include "state/TaskModule.h"
#include "state/TimerModule.h"
#include "tables/TimerIdData.h"
#include "ui/PanelButtons.h"
#include "world/GameScenesManager.h"

using BuildingEnum = BuildingData::BuildingEnum;
using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;

namespace {

// Without a scenes manager the scene counts as none, which hides the home part and the gifts but
// leaves the reminder column visible, since that is hidden only in the adventure scene.
GameScenesManager::Scene SceneNow() {
    GameScenesManager* scenes = GameScenesManager::instance.Get();
    return scenes ? scenes->sceneNow : GameScenesManager::Scene::none;
}

// An unset reference is skipped, so callers need no null check for an object that the template
// leaves out.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// An unset reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// The side bar's shortcuts: the building, its window and the window's own argument (0: none).
struct Shortcut {
    // A pointer to member rather than a button, so that one constant table serves whichever bar
    // applies it with `this->*s.button`.
    engine::Ref<engine::Button> TopFence::*button;
    BuildingEnum kind;
    FrameEnum window;
    int argument;
};
// Drives the click handlers, the buttons' visibility and the test for showing the side bar button,
// so a row added here takes part in all three; its button still has to be registered as a template
// field.
constexpr Shortcut kShortcuts[] = {
    {&TopFence::marketButton, BuildingEnum::market, FrameEnum::UI_Market, 0},
    {&TopFence::pubButton, BuildingEnum::pub, FrameEnum::UI_Pub, 0},
    {&TopFence::smithyButton, BuildingEnum::smithy, FrameEnum::UI_Smithy, 0},
    {&TopFence::schoolButton, BuildingEnum::school, FrameEnum::UI_School, 0},
    {&TopFence::restaurantButton, BuildingEnum::restaurant, FrameEnum::UI_Restaurant, 0},
    {&TopFence::techButton, BuildingEnum::technology, FrameEnum::UI_Technology, 1},
    {&TopFence::warTechButton, BuildingEnum::warTechnology, FrameEnum::UI_WarTechnology, 1},
};

}  // namespace

// Without a state manager the state counts as normal, so the window buttons keep working.
bool TopFence::InNormalState() {
    const GameStateManager* states = GameStateManager::Instance();
    return !states || states->gameState == GameState::NormalState;
}

bool TopFence::BuildingExists(BuildingEnum kind) {
    return KoroGame::SlotModule::Instance().HaveKey(MyTool::GetbuildingID(kind));
}

void TopFence::Init(engine::Args& args) {
    KoroFrame::Init(args);
    const GameScenesManager::Scene scene = SceneNow();
    SetShown(homePart, scene == GameScenesManager::Scene::home);
    // Emptied first so that a repeated Init does not list the same children twice.
    reminds.clear();
    if (remindParent) {
        // Stored before CheckTimer first moves the parent, because later positions are computed
        // from this value.
        remindsLocalPosDefault = remindParent->transform().LocalPosition();
        for (int i = 0; i < remindParent->ChildCount(); ++i) {
            engine::GameObject* child = remindParent->Child(i);
            reminds.emplace_back(child);
            // A hidden child is a free slot for AddRemind, so all of them start hidden.
            child->SetActive(false);
        }
    }
    // The template pins the bar to the top centre of the screen.
    SetSideBar(false);
    UpdateText();
    SetShown(remindParent, scene != GameScenesManager::Scene::adventure);
    // Settles whether tuPanel shows, which CheckTimer reads on the next step to place the
    // reminders.
    CheckTu();
    CheckTimer();
    CheckSideBarButton();
    CheckResouceGift();
}

void TopFence::OnEnable() {
    RegisterNotices(true);
    BindButtons();
}

void TopFence::OnDisable() {
    RegisterNotices(false);
}

void TopFence::RegisterNotices(bool on) {
    // One list serves both directions, so whatever OnEnable registers OnDisable also removes. The
    // calls are built anew each time, so removal has to match them by object and method, not by
    // identity.
    const std::pair<NoticeEnum, NoticeCall> listeners[] = {
        {NoticeEnum::UPDATETOPFENCETEXT, NoticeCall(this, &TopFence::OnUpdateText)},
        {NoticeEnum::CHECKTU, NoticeCall(this, &TopFence::OnCheckTu)},
        {NoticeEnum::SETTASKBUTTONSTATE, NoticeCall(this, &TopFence::SetTaskButtonState)},
        {NoticeEnum::CHECKTIMER, NoticeCall(this, &TopFence::OnCheckTimer)},
        {NoticeEnum::CHECKSIDEBARBUTTON, NoticeCall(this, &TopFence::OnCheckSideBarButton)},
        {NoticeEnum::RUN, NoticeCall(this, &TopFence::Run)},
        {NoticeEnum::CHECKRESOURCESGIFT, NoticeCall(this, &TopFence::OnCheckResourceGift)},
    };
    for (const auto& [id, call] : listeners) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    }
}

void TopFence::BindButtons() {
    auto open = [](FrameEnum window) {
        // The window is captured by value because the handler outlives this call. The game state
        // is tested at the click, not when the button is bound, so a click outside the normal
        // state does nothing, not even play the sound.
        return [window] {
            if (!InNormalState()) return;
            KoroFramework::PlaySound(KoroFramework::Sound::tap);
            KoroGame::KoroFrame::ShowFrame(window);
        };
    };
    PanelButtons::Rebind(settingButton, open(FrameEnum::UI_Setting));
    PanelButtons::Rebind(tuTaskButton, open(FrameEnum::UI_Task));
    // The toggle reads the side bar's own shown flag, so there is no second flag to keep in step
    // with SetSideBar.
    PanelButtons::Rebind(sideBarButton, [this] { SetSideBar(!Shown(sideBar)); });
    for (const Shortcut& s : kShortcuts) {
        PanelButtons::Rebind(this->*s.button, [s] {
            // Sent before the window is opened, so the listeners of GOTOBUILDING are told of the
            // building first.
            NoticeTool::Broadcast(NoticeEnum::GOTOBUILDING, engine::Args{engine::Box(s.kind)});
            if (s.argument != 0)
                KoroGame::KoroFrame::ShowFrame(s.window, s.argument);
            else
                KoroGame::KoroFrame::ShowFrame(s.window);
        });
    }
}

void TopFence::UpdateText() {
    KoroGame::ItemsModule& items = KoroGame::ItemsModule::Instance();
    const std::pair<engine::Ref<engine::Text>*, int> texts[] = {
        {&coinText, coinID}, {&woodText, woodID}, {&stoneText, stoneID}, {&diamondText, diamondID}};
    // `text` points to the reference, so `*text` tests whether the template set it; a currency
    // without a text is skipped.
    for (auto [text, id] : texts)
        if (*text) (*text)->SetText(std::to_string(items.GetItemsCount(id)));
}

void TopFence::SetSideBar(bool open) {
    SetShown(sideBar, open);
    // Evaluated at every call, on closing as well as opening, so a building added since the last
    // call has its button when the bar next folds out.
    for (const Shortcut& s : kShortcuts)
        SetShown(this->*s.button, BuildingExists(s.kind));
}

void TopFence::CheckSideBarButton() {
    bool any = false;
    for (const Shortcut& s : kShortcuts)
        any = any || BuildingExists(s.kind);
    SetShown(sideBarButton, any);
}

void TopFence::CheckTu() {
    // Tested before the task is asked for: while IsInTU holds, the panel stays hidden whatever the
    // task text is.
    if (KoroFramework::LogicModule::Instance().IsInTU()) {
        SetShown(tuPanel, false);
        return;
    }
    KoroGame::TaskModule& tasks = KoroGame::TaskModule::Instance();
    const std::string text = tasks.CheackTuTask();
    if (text.empty()) {
        SetShown(tuPanel, false);
        return;
    }
    SetShown(tuPanel, true);
    if (tuText) tuText->SetText(text);
    if (tasks.HaveCompletedTask_TU()) {
        // The sign's flag must be read before the next line sets it: the sound marks the change
        // from hidden to shown, so two CHECKTU notices in a row for one completed task play it
        // once.
        if (!Shown(tuCompletedSign)) KoroFramework::PlaySound(KoroFramework::Sound::taskDone);
        SetShown(tuCompletedSign, true);
    } else {
        SetShown(tuCompletedSign, false);
    }
}

bool TopFence::Qualifies(const TimerCheckData& row) {
    // A MaxID of 0 or less makes the range a single key: MinID 41 with MaxID 0 covers just 41. A
    // positive MaxID below MinID makes an empty range, which never qualifies.
    const int first = row.MinID;
    const int last = row.MaxID <= 0 ? first : static_cast<int>(row.MaxID);
    const TimerModule& timers = TimerModule::Instance();
    // Only the keys that hold a timer can qualify; trying those in rising order is the same as
    // walking the whole range, without walking a wide one.
    std::vector<int> keys;
    for (int key : timers.GetKeys())
        if (key >= first && key <= last) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    // Read once, so that the keys of one call are measured against the same moment.
    const engine::DateTime now = engine::Clock::Now();
    for (int key : keys) {
        // A countdown that is not at 0 does not remind yet.
        if (timers.GetNextTime(key) != 0) continue;
        // Outside the half-minute keys an ended countdown is enough, and the remaining keys need
        // no look.
        if (key < kHalfMinuteFirst || key > kHalfMinuteLast) return true;
        const KoroGame::Timer* timer = timers.GetTimerData(key);
        if (!timer) continue;
        const engine::DateTime end = timer->timeStart.AddSeconds(timer->timeNeed);
        // The difference in ticks becomes whole seconds, with the fraction dropped. An end 95 s
        // ago gives 95 % 60 = 35, which reminds; at 125 s the result is 5, which does not.
        const std::int64_t since = std::llabs(now.ticks - end.ticks) / engine::DateTime::kTicksPerSecond;
        if (since % 60 >= 30) return true;
    }
    return false;
}

void TopFence::CheckTimer() {
    if (remindParent) {
        // Starts from the stored position, not the current one, so repeated checks do not add up:
        // with a resting y of 300 and the panel shown, y is 180 after the first check and after
        // the tenth.
        engine::Vec3 p = remindsLocalPosDefault;
        if (Shown(tuPanel)) p.y -= kTuPanelDrop;
        remindParent->transform().SetLocalPosition(p);
    }
    // Frees every slot before the rows claim them again; otherwise a reminder whose timer no
    // longer qualifies would stay, and lasting ones would take a second slot.
    for (auto& remind : reminds)
        SetShown(remind, false);
    for (TimerCheckData::TimerCheckEnum key : TimerCheckData::GetKeys()) {
        auto row = TimerCheckData::GetData(key);
        // A row takes at most one slot however many of its keys qualify, and the order of GetKeys
        // decides which row gets the earlier child.
        if (row && Qualifies(*row)) AddRemind(row->TimerCheckType);
    }
}

void TopFence::AddRemind(TimerCheckData::TimerCheckEnum category) {
    for (auto& remind : reminds) {
        // The shown flag marks a slot as taken. With three children and four qualifying rows, the
        // fourth row finds no free slot and is dropped.
        if (!remind || remind->ActiveSelf()) continue;
        remind->SetActive(true);
        if (Remind* r = remind->GetComponent<Remind>()) r->Set(category);
        return;
    }
}

void TopFence::CheckResouceGift() {
    // Shared by the four gifts: outside the home scene, or while IsInTU holds, they are all hidden
    // whatever their timers say.
    const bool open =
        SceneNow() == GameScenesManager::Scene::home && !KoroFramework::LogicModule::Instance().IsInTU();
    TimerModule& timers = TimerModule::Instance();
    auto diamondRow = TimerIdData::GetData(TimerIdData::TimerEnum::DiamondGift);
    // The row is tested before its Id is read, so a missing row hides the gift.
    SetShown(diamondGift, open && diamondRow && timers.GetNextTime(diamondRow->Id) == 0);
    KoroGame::ResourcesGiftModule& gifts = KoroGame::ResourcesGiftModule::Instance();
    const std::pair<engine::Ref<engine::GameObject>*, int> resources[] = {
        {&coinGift, coinID}, {&woodGift, woodID}, {&stoneGift, stoneID}};
    for (auto [gift, id] : resources) {
        // Two conditions per resource: the gift module wants it active, and its own timer has run
        // out.
        const bool shown = open && gifts.ResourceGiftShouldActice(id) &&
                           timers.GetNextTime(KoroGame::ResourcesGiftModule::GetResourceGiftTimerID(id)) == 0;
        SetShown(*gift, shown);
    }
}

void TopFence::OnUpdateText(NoticeEnum, engine::Args&) {
    UpdateText();
}
void TopFence::OnCheckTu(NoticeEnum, engine::Args&) {
    CheckTu();
}
void TopFence::SetTaskButtonState(NoticeEnum, engine::Args&) {
    // Passed on as CHECKTU instead of calling CheckTu directly, so other listeners of that notice
    // hear it too; this bar gets it back through OnCheckTu.
    NoticeTool::Broadcast(NoticeEnum::CHECKTU);
}
void TopFence::OnCheckTimer(NoticeEnum, engine::Args&) {
    CheckTimer();
}
void TopFence::OnCheckSideBarButton(NoticeEnum, engine::Args&) {
    CheckSideBarButton();
}
void TopFence::OnCheckResourceGift(NoticeEnum, engine::Args&) {
    CheckResouceGift();
}

void TopFence::Run(NoticeEnum, engine::Args&) {
    // Comes before the early return, so the gifts are refreshed even when the template has no
    // testDiamondText.
    NoticeTool::Broadcast(NoticeEnum::CHECKRESOURCESGIFT);
    const int s = TimerModule::Instance().GetNextTime(testDiamondTimerID);
    if (!testDiamondText) return;
    testDiamondText->SetText(s == 0 ? KoroGame::LanguageModule::Instance().GetLanguage("测试模式免费钻石")
                                    : MyTool::TimeFormat(s));
}

void TopFence::RegisterComponent() {
    using engine::Field;
    // The quoted names are what templates refer to, so renaming one breaks the templates that set
    // it. The reminder list and its position are absent because Init fills them.
    engine::ComponentRegistry::Register<TopFence>(
        "TopFence", {Field<TopFence>("coinText", &TopFence::coinText),
                     Field<TopFence>("woodText", &TopFence::woodText),
                     Field<TopFence>("stoneText", &TopFence::stoneText),
                     Field<TopFence>("diamondText", &TopFence::diamondText),
                     Field<TopFence>("remindParent", &TopFence::remindParent),
                     Field<TopFence>("tuPanel", &TopFence::tuPanel),
                     Field<TopFence>("tuCompletedSign", &TopFence::tuCompletedSign),
                     Field<TopFence>("tuTaskButton", &TopFence::tuTaskButton),
                     Field<TopFence>("tuText", &TopFence::tuText),
                     Field<TopFence>("homePart", &TopFence::homePart),
                     Field<TopFence>("settingButton", &TopFence::settingButton),
                     Field<TopFence>("sideBarButton", &TopFence::sideBarButton),
                     Field<TopFence>("sideBar", &TopFence::sideBar),
                     Field<TopFence>("marketButton", &TopFence::marketButton),
                     Field<TopFence>("pubButton", &TopFence::pubButton),
                     Field<TopFence>("smithyButton", &TopFence::smithyButton),
                     Field<TopFence>("schoolButton", &TopFence::schoolButton),
                     Field<TopFence>("restaurantButton", &TopFence::restaurantButton),
                     Field<TopFence>("techButton", &TopFence::techButton),
                     Field<TopFence>("warTechButton", &TopFence::warTechButton),
                     Field<TopFence>("testDiamondButton", &TopFence::testDiamondButton),
                     Field<TopFence>("testDiamondText", &TopFence::testDiamondText),
                     Field<TopFence>("diamondGift", &TopFence::diamondGift),
                     Field<TopFence>("coinGift", &TopFence::coinGift),
                     Field<TopFence>("woodGift", &TopFence::woodGift),
                     Field<TopFence>("stoneGift", &TopFence::stoneGift)});
}
