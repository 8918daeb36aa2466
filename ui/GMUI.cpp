/*
 * Gives a developer shortcuts for handing out goods, resetting data and tuning timers and camera
 * drag. Init decides whether the window may stay open, while OnEnable wires the buttons to
 * handlers that call state modules or broadcast a notice. The drag values live in the main
 * camera's CameraDrag, not in the panel, so a change is written there and the texts are read back
 * from it.
 */
#include "ui/GMUI.h"

#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/GameSettings.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/HighLevelAccount.h"
#include "state/HouseModule.h"
#include "state/ItemsModule.h"
#include "state/RoleModule.h"
#include "tables/RoleData.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

bool GMUI::DeveloperInputs() {
    return GameSettings::Current().GetBool("developer_inputs");
}

void GMUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The return keeps the texts from being filled for a window that is already closing.
    if (!DeveloperInputs()) {
        engine::Log::Warning("UI_GM closed: developer inputs are off");
        Close();
        return;
    }
    RefreshTexts();
}

void GMUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEROLEUI, NoticeCall(this, &GMUI::CloseRoleUI));
    // Wraps an action so that the setting is read at each press, not once at binding; switching it
    // off while the panel is open stops these buttons too. The close button below is bound without
    // the wrapper, so it works in either case.
    auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> fn) {
        PanelButtons::Rebind(button, [fn = std::move(fn)] {
            if (DeveloperInputs()) fn();
        });
    };
    bind(addItemButton, &GMUI::AddItems);
    bind(addRoleButton, &GMUI::AddRoles);
    bind(clearButton,
         [] { NoticeTool::Broadcast(NoticeEnum::CLEARALLDATA, engine::Args{engine::Box(false)}); });
    bind(quickTimerButton,
         [] { NoticeTool::Broadcast(NoticeEnum::CHANGETIMERTIME, engine::Args{engine::Box(kQuickTimer)}); });
    bind(normalTimerButton,
         [] { NoticeTool::Broadcast(NoticeEnum::CHANGETIMERTIME, engine::Args{engine::Box(kNormalTimer)}); });
    bind(adventureBackButton, [] { AdventureModule::Instance().ReduceAdventure(); });
    bind(addSenButton, [this] { ChangeDrag(1, 0); });
    bind(reduceSenButton, [this] { ChangeDrag(-1, 0); });
    bind(addDamButton, [this] { ChangeDrag(0, 1); });
    bind(reduceDamButton, [this] { ChangeDrag(0, -1); });
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void GMUI::OnDisable() {
    // Names the same object and method as the registration in OnEnable; change the two together.
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEROLEUI, NoticeCall(this, &GMUI::CloseRoleUI));
}

void GMUI::AddItems() {
    HighLevelAccount::GrantEveryItem(1);
    ItemsModule& items = ItemsModule::Instance();
    items.AddItems(1, 1000);
    items.AddItems(2, 1000);
    items.AddItems(3, 1000);
    items.AddItems(4, 50);
    HighLevelAccount::GrantOneOfEveryKind();
}

void GMUI::AddRoles() {
    const std::vector<int> ids = RoleData::GetKeys();
    // The limit counts ids walked, not pigs added: with 80 ids, of which 10 among the first 60 are
    // owned, at most 50 join. Room is checked again before each id because the pig just added may
    // have taken the last place.
    for (std::size_t i = 0; i < ids.size() && i < static_cast<std::size_t>(kRoleWalk); ++i) {
        if (!HouseModule::Instance().HaveFreeHouse()) return;
        RoleModule::Instance().AddRole(ids[i]);
    }
}

engine::CameraDrag* GMUI::CameraDrag() {
    // Looked up anew on each call, so a change of main camera is followed and no old pointer is
    // kept.
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->gameObject().GetComponent<engine::CameraDrag>() : nullptr;
}

void GMUI::ChangeDrag(float sensitivity, float dampening) {
    // Without a drag nothing changes, but RefreshTexts still runs and logs its warning. The
    // sensitivity plus button passes (1, 0), taking 2.5 to 3.5 and leaving smoothing alone.
    if (engine::CameraDrag* drag = CameraDrag()) {
        drag->sensitivity += sensitivity;
        drag->smoothing += dampening;
    }
    RefreshTexts();
}

void GMUI::RefreshTexts() {
    const engine::CameraDrag* drag = CameraDrag();
    if (!drag) {
        engine::Log::Warning("UI_GM: the main camera has no drag");
        return;
    }
    if (senText) senText->SetText("sensitivity:" + engine::NumberText::ToString(drag->sensitivity));
    if (damText) damText->SetText("dampening:" + engine::NumberText::ToString(drag->smoothing));
}

void GMUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GMUI>(
        "GMUI",
        {Field<GMUI>("addItemButton", &GMUI::addItemButton),
         Field<GMUI>("addRoleButton", &GMUI::addRoleButton), Field<GMUI>("clearButton", &GMUI::clearButton),
         Field<GMUI>("closeButton", &GMUI::closeButton),
         Field<GMUI>("quickTimerButton", &GMUI::quickTimerButton),
         Field<GMUI>("normalTimerButton", &GMUI::normalTimerButton),
         Field<GMUI>("adventureBackButton", &GMUI::adventureBackButton),
         Field<GMUI>("addSenButton", &GMUI::addSenButton),
         Field<GMUI>("reduceSenButton", &GMUI::reduceSenButton),
         Field<GMUI>("addDamButton", &GMUI::addDamButton),
         Field<GMUI>("reduceDamButton", &GMUI::reduceDamButton), Field<GMUI>("senText", &GMUI::senText),
         Field<GMUI>("damText", &GMUI::damText)});
}
