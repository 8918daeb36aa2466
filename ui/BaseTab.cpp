/*
 * Runs the bottom tab bar. A tap on a map button passes the gates in OnSceneButton and only sends
 * that map's notice; the selection moves when NBBUTTON arrives and NBButton animates the old and
 * new buttons and lays out the row again. A swipe is turned into a click on the neighbouring
 * button. LayOut derives each position from nowButtonIndex, add and rowX_, which OnEnable has to
 * fill first. Masks and panel buttons are recomputed from the home level and the current map.
 */
#include "ui/BaseTab.h"

#include <string>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "framework/GameSettings.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/BagType.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleSeri.h"
#include "state/TaskModule.h"
#include "ui/PanelButtons.h"
#include "world/GameScenesManager.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

// The notice each map button sends, by index.
constexpr NoticeEnum kSceneNotice[BaseTab::kButtonCount] = {
    NoticeEnum::NOTICEMINING,   NoticeEnum::NOTICELUMBERING, NoticeEnum::NOTICEFISH,  NoticeEnum::NOTICEHOME,
    NoticeEnum::NOTICEPLANTING, NoticeEnum::NOTICEADVENTURE, NoticeEnum::NOTICETRADE, NoticeEnum::NOTICEZOO};

// A template slot may be empty, so an unset reference is passed over and callers need no test of
// their own.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a scenes manager the answer is none, which CheckButton takes as neither adventure nor
// home: the panel buttons can show, the build button cannot.
GameScenesManager::Scene SceneNow() {
    GameScenesManager* scenes = GameScenesManager::instance.Get();
    return scenes ? scenes->sceneNow : GameScenesManager::Scene::none;
}

}  // namespace

// A missing state manager counts as the normal state, so taps still work without one.
bool BaseTab::InNormalState() {
    const GameStateManager* states = GameStateManager::Instance();
    return !states || states->gameState == GameState::NormalState;
}

bool BaseTab::DeveloperInputs() {
    return GameSettings::Current().GetBool("developer_inputs");
}

// Gives null for an index outside the list, including the -1 of IndexArg, and for an empty slot,
// so callers test only the result. The bounds are those of the vector, which need not hold
// kButtonCount entries.
BaseButton* BaseTab::ButtonAt(int index) const {
    if (index < 0 || index >= static_cast<int>(baseButton.size()) ||
        !baseButton[static_cast<std::size_t>(index)])
        return nullptr;
    return baseButton[static_cast<std::size_t>(index)]->GetComponent<BaseButton>();
}

void BaseTab::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The template anchors the bar at the bottom centre of the screen.
    CheckButton();
}

// Each activation starts again from home, whatever was selected before, and places the row without
// a tween.
void BaseTab::OnEnable() {
    BindButtons();
    RegisterNotices(true);
    if (BaseButton* home = ButtonAt(kHomeIndex)) home->ToRight();
    nowButtonIndex = kHomeIndex;
    add = false;
    // Measured only once, because after a selection the buttons no longer stand where the template
    // drew them. Buttons 4 to 7 are drawn moved right by kShift, so that is taken off: a button at
    // x 200 is stored as 151.83.
    if (rowX_.empty()) {
        for (int i = 0; i < static_cast<int>(baseButton.size()); ++i) {
            const engine::GameObject* button = baseButton[static_cast<std::size_t>(i)].Get();
            const float x = button ? button->transform().LocalPosition().x : 0.0f;
            rowX_.push_back(x - (i > kHomeIndex ? kShift : 0.0f));
        }
    }
    LayOut(false);
    KoroGame::TaskModule::Instance().CheckTask();
    // Joined last, so a selection sent by this notice finds the row measured and is not undone by
    // the reset to home above.
    NoticeTool::RegisterNotice(NoticeEnum::NBBUTTON, NoticeCall(this, &BaseTab::OnNBButton));
}

void BaseTab::OnDisable() {
    RegisterNotices(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::NBBUTTON, NoticeCall(this, &BaseTab::OnNBButton));
}

void BaseTab::Start() {
    // Init sets only the panel buttons; this notice comes back to OnUpdateBaseButton, which draws
    // the locked masks too.
    NoticeTool::Broadcast(NoticeEnum::UPDATEBASEBUTTON);
}

void BaseTab::Update() {
    if (!engine::Input::Current().GetKeyDown(engine::Key::Space) || !DeveloperInputs()) return;
    MyTool::AddOneItem(4, kSpaceDiamonds);
}

void BaseTab::BindButtons() {
    for (int i = 0; i < static_cast<int>(baseButton.size()) && i < kButtonCount; ++i)
        PanelButtons::Rebind(baseButton[static_cast<std::size_t>(i)], [this, i] { OnSceneButton(i); });
    // The id and arguments are copied into the click handler, which runs after this method has
    // returned. The edit-mode gate is read at the click, not at binding.
    auto panel = [](FrameEnum id, auto... args) {
        return [id, args...] {
            if (!InNormalState()) return;
            KoroFramework::PlaySound(KoroFramework::Sound::tap);
            KoroGame::KoroFrame::ShowFrame(id, args...);
        };
    };
    PanelButtons::Rebind(allBagButton, panel(FrameEnum::UI_Bag, BagType::all));
    // The setting is tested at each click, so a button left visible does nothing once the setting
    // is off.
    PanelButtons::Rebind(gmButton, [] {
        if (!InNormalState() || !DeveloperInputs()) return;
        KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_GM);
    });
    PanelButtons::Rebind(roleButton, panel(FrameEnum::UI_ShowRoles, 0, RoleState::idle));
    PanelButtons::Rebind(taskButton, panel(FrameEnum::UI_Task));
    PanelButtons::Rebind(storeButton, panel(FrameEnum::UI_Store));
    PanelButtons::Rebind(buildButton, panel(FrameEnum::UI_BuilderPattern));
}

// One list serves both directions, so a notice added here is also dropped in OnDisable. NBBUTTON
// stands outside it because OnEnable joins it later, and so needs its own removal.
void BaseTab::RegisterNotices(bool on) {
    const std::pair<NoticeEnum, NoticeCall> listeners[] = {
        {NoticeEnum::SWITCHSCENE, NoticeCall(this, &BaseTab::SwitchScene)},
        {NoticeEnum::UPDATEBASEBUTTON, NoticeCall(this, &BaseTab::OnUpdateBaseButton)},
        {NoticeEnum::CHECKBASETABBUTTONACTIVE, NoticeCall(this, &BaseTab::OnCheckButton)},
        {NoticeEnum::SETBASETABSTATE, NoticeCall(this, &BaseTab::SetBaseTabState)},
        {NoticeEnum::SETREDDOT, NoticeCall(this, &BaseTab::SetRedDot)},
        {NoticeEnum::HIDEREDDOT, NoticeCall(this, &BaseTab::HideRedDot)},
        {NoticeEnum::ACTIVEGM, NoticeCall(this, &BaseTab::ActiveGM)},
        {NoticeEnum::NOTICEBRANCHADVENTURE, NoticeCall(this, &BaseTab::SetAdventureButton)},
    };
    for (const auto& [id, call] : listeners) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    }
}

void BaseTab::OnSceneButton(int index) {
    if (!InNormalState()) return;
    if (index < 0 || index >= kButtonCount) return;
    // At home level 1, fishing (index 2, level 2) stops here with the message, while farm (index
    // 4, level 1) goes on.
    if (MyTool::GetHomeLevel() < kClickLevel[static_cast<std::size_t>(index)]) {
        MyTool::ShowMessage(KoroGame::LanguageModule::Instance().GetLanguage("未解锁区域"));
        return;
    }
    NoticeTool::Broadcast(kSceneNotice[index]);
}

// The masks are cleared first, then locked again step by step. Each threshold is one below the
// button's kClickLevel, so the two must change together. At level 2, buttons 7, 0, 1 and 6 are
// locked and 2, 3, 4 and 5 stay open.
void BaseTab::UpdateBaseButton() {
    for (int i = 0; i < kButtonCount; ++i)
        if (BaseButton* b = ButtonAt(i)) b->SetState(true);
    const int level = MyTool::GetHomeLevel();
    auto lock = [this](int index) {
        if (BaseButton* b = ButtonAt(index)) b->SetState(false);
    };
    if (level <= 4) lock(7);
    if (level <= 3) {
        lock(0);
        lock(1);
    }
    if (level <= 2) lock(6);
    if (level <= 1) lock(2);
    if (level <= 0) {
        lock(4);
        lock(5);
    }
    CheckButton();
}

// At home level 0 none of these buttons shows, and the store button stays hidden in every case.
void BaseTab::CheckButton() {
    const GameScenesManager::Scene scene = SceneNow();
    const bool levelled = MyTool::GetHomeLevel() > 0;
    const bool panels = scene != GameScenesManager::Scene::adventure && levelled;
    SetShown(allBagButton, panels);
    SetShown(roleButton, panels);
    SetShown(taskButton, panels);
    SetShown(storeButton, false);
    SetShown(buildButton, scene == GameScenesManager::Scene::home && levelled);
}

// With 5 selected from 3, add is true and buttons 5, 6 and 7 stand kShift to the right, so button
// 4 moves back left. Going on to 2 clears add, and 3 to 7 stand right while 2 does not.
float BaseTab::PlaceOf(int index) const {
    const bool right = index > nowButtonIndex || (add && index == nowButtonIndex);
    return rowX_[static_cast<std::size_t>(index)] + (right ? kShift : 0.0f);
}

void BaseTab::LayOut(bool tween) {
    // Each button's place follows from the selection alone, so the row stays whole whatever
    // came before: the map entered at start, a switch while the bar opened, many switches.
    for (std::size_t i = 0; i < baseButton.size() && i < rowX_.size(); ++i) {
        engine::GameObject* button = baseButton[i].Get();
        if (!button) continue;
        engine::Tween::KillAll(*button);  // a move still under way gives way to the new place
        // Read after the tweens are stopped, so a button caught halfway is judged by where it
        // stands now. Only x changes; y and z are carried over.
        engine::Vec3 p = button->transform().LocalPosition();
        const float x = PlaceOf(static_cast<int>(i));
        if (p.x == x) continue;
        p.x = x;
        if (tween)
            engine::Tween::MoveLocal(*button, p, kShiftTime);
        else
            button->transform().SetLocalPosition(p);
    }
}

void BaseTab::NBButton(int index) {
    KoroFramework::PlaySound(KoroFramework::Sound::reward);
    const int now = nowButtonIndex;
    // Choosing the selected button again still plays the sound, but leaves add, the triggers and
    // the row as they are.
    if (index == now) return;
    BaseButton* to = ButtonAt(index);
    BaseButton* from = ButtonAt(now);
    if (index < now) {
        if (to) to->ToRight();
        if (from) from->ReturnRight();
    } else {
        if (to) to->ToLeft();
        if (from) from->ReturnLeft();
    }
    // Both fields must be set before LayOut, because PlaceOf reads them.
    add = index > now;
    nowButtonIndex = index;
    LayOut(true);
}

// The camera jumps back by kNudge, sweeps past its place and returns. From x 2 to the right it
// goes to 1.7, then 2.3, then 2, taking 0.6 s. SwitchScene ignores swipes while cameraIsMoving is
// set.
engine::Routine BaseTab::CameraNudge(bool right) {
    cameraIsMoving = true;
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::GameObject& object = camera->gameObject();
        const engine::Vec3 p = object.transform().Position();
        const float side = right ? 1.0f : -1.0f;
        object.transform().SetPosition({p.x - side * kNudge, p.y, p.z});
        engine::Tween::Move(object, {p.x + side * kNudge, p.y, p.z}, kNudgeTime);
        co_await engine::WaitSeconds{kNudgeTime};
        // The main camera is looked up again because the one found before the wait may be gone by
        // now.
        if (engine::Camera* again = engine::Camera::Main())
            engine::Tween::Move(again->gameObject(), p, kNudgeTime);
        co_await engine::WaitSeconds{kNudgeTime};
    } else {
        // Without a camera the wait is equally long, so swipes keep the same pace.
        co_await engine::WaitSeconds{2 * kNudgeTime};
    }
    cameraIsMoving = false;
}

int BaseTab::IndexArg(const engine::Args& args, const char* notice) {
    const int index = engine::Arg<int>(args, 0);
    if (index < 0 || index >= kButtonCount) {
        engine::Log::Error(std::string("BaseTab: ") + notice + " for button " + std::to_string(index) +
                           ", which the bar does not have");
        return -1;
    }
    return index;
}

void BaseTab::SwitchScene(NoticeEnum, engine::Args& args) {
    const bool right = engine::Arg<bool>(args, 0);
    if (cameraIsMoving) return;
    // The row does not wrap: a left swipe from 0 or a right swipe from 7 ends here, without a
    // nudge.
    const int next = nowButtonIndex + (right ? 1 : -1);
    if (next < 0 || next >= kButtonCount) return;
    // Pressed as a tap would press it, so every gate of a tap holds.
    if (engine::GameObject* object = next < static_cast<int>(baseButton.size())
                                         ? baseButton[static_cast<std::size_t>(next)].Get()
                                         : nullptr) {
        if (engine::Button* button = object->GetComponent<engine::Button>()) button->onClick.Invoke();
    }
    StartRoutine(CameraNudge(right));
}

void BaseTab::OnUpdateBaseButton(NoticeEnum, engine::Args&) {
    UpdateBaseButton();
}

void BaseTab::OnCheckButton(NoticeEnum, engine::Args&) {
    CheckButton();
}

void BaseTab::SetBaseTabState(NoticeEnum, engine::Args& args) {
    SetShown(all, engine::Arg<bool>(args, 0));
}

void BaseTab::SetRedDot(NoticeEnum, engine::Args& args) {
    const int index = IndexArg(args, "SETREDDOT");
    if (BaseButton* b = ButtonAt(index)) b->SetRedDot();
}

void BaseTab::HideRedDot(NoticeEnum, engine::Args& args) {
    const int index = IndexArg(args, "HIDEREDDOT");
    if (BaseButton* b = ButtonAt(index)) b->HideRedDot();
}

void BaseTab::ActiveGM(NoticeEnum, engine::Args&) {
    // The notice carries no wanted state; each one flips the button's visibility.
    if (!DeveloperInputs() || !gmButton) return;
    gmButton->SetActive(!gmButton->ActiveSelf());
}

// Selecting through the notice lets other NBBUTTON listeners follow too. The home level is not
// checked on this path.
void BaseTab::SetAdventureButton(NoticeEnum, engine::Args&) {
    NoticeTool::Broadcast(NoticeEnum::NBBUTTON, engine::Args{engine::Box(kAdventureIndex)});
}

void BaseTab::OnNBButton(NoticeEnum, engine::Args& args) {
    const int index = IndexArg(args, "NBBUTTON");
    // A bad index has to stop here, since NBButton would store it in nowButtonIndex unchecked.
    if (index < 0) return;
    NBButton(index);
}

void BaseTab::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void BaseTab::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<BaseTab>(
        "BaseTab", {Field<BaseTab>("baseButton", &BaseTab::baseButton), Field<BaseTab>("all", &BaseTab::all),
                    Field<BaseTab>("gmButton", &BaseTab::gmButton),
                    Field<BaseTab>("allBagButton", &BaseTab::allBagButton),
                    Field<BaseTab>("roleButton", &BaseTab::roleButton),
                    Field<BaseTab>("taskButton", &BaseTab::taskButton),
                    Field<BaseTab>("storeButton", &BaseTab::storeButton),
                    Field<BaseTab>("buildButton", &BaseTab::buildButton)});
}
