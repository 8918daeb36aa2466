/*
 * Fills the worker window of a plot and starts its run. Init takes the plot and the job from the
 * window's arguments and writes the yield text, then ResortWorkingRole lays out the cards. The
 * same method answers RESORTWORKINGROLE, so it builds cards, button and time again from RoleModule
 * and keeps the pig ids in workingRoleID. The start button, the predicted time and the coffee
 * offer read those ids through Pig.
 */
#include "lands/LumberingRoleUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/BagType.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/LumberingMiningData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::LanguageModule;
using KoroGame::RoleModule;
using PlotParts::Show;

void LumberingRoleUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    slotID = engine::Arg<int>(args, 1);
    // Opened without a state the window is idle: Job then answers false, and the start button
    // starts nothing and closes the window.
    state = args.size() > 2 ? engine::Arg<RoleState>(args, 2) : RoleState::idle;
    const bool wood = slotID < kLumberingBelow;
    std::string text;
    if (auto row = LumberingMiningData::GetData(slotID)) {
        LanguageModule& language = LanguageModule::Instance();
        text = engine::NumberText::Format(language.GetLanguage(wood ? "木材数量" : "矿石数量"),
                                          static_cast<int>(row->ResourcesCount)) +
               "\n";
        // LevelRate is indexed from 0 but shown from level 1: entry 0 is printed as level 1, entry
        // 2 as level 3.
        for (std::size_t i = 0; i < row->LevelRate.size(); ++i)
            text += engine::NumberText::Format(language.GetLanguage(wood ? "木材概率" : "矿石概率"),
                                               static_cast<int>(i + 1), static_cast<int>(row->LevelRate[i])) +
                    "\n";
    }
    if (rateText) rateText->SetText(text);
    ResortWorkingRole(NoticeEnum::RESORTWORKINGROLE, args);
}

void LumberingRoleUI::OnEnable() {
    PlotParts::Rebind(closeButton, [this] {
        PlotParts::Sound(5);
        engine::Args none;
        Close(NoticeEnum::CLOSELUMBERINGROLEUI, none);
    });
    PlotParts::Rebind(startButton, [this] { StartWork(); });
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &LumberingRoleUI::ResortWorkingRole));
    NoticeTool::RegisterNotice(NoticeEnum::CLOSELUMBERINGROLEUI, NoticeCall(this, &LumberingRoleUI::Close));
}

void LumberingRoleUI::OnDisable() {
    // Must mirror OnEnable: a notice registered there and missing here would stay registered for
    // the disabled window.
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &LumberingRoleUI::ResortWorkingRole));
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSELUMBERINGROLEUI, NoticeCall(this, &LumberingRoleUI::Close));
}

// Gives 0 for a place past the end of the list, so callers can ask for both places even after the
// list was cleared.
int LumberingRoleUI::Pig(int index) const {
    return index < static_cast<int>(workingRoleID.size()) ? workingRoleID[index] : 0;
}

// The cards are initialised first and then given their pigs, and workingRoleID is emptied before
// the early return, so that Pig answers 0 when nobody works here. With pigs {7, 0} the first card
// is set, the second is not, and the button and the time are hidden.
void LumberingRoleUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    for (const auto& card : rolePanels)
        if (card) card->Init(slotID, state);
    workingRoleID.clear();
    if (!RoleModule::Instance().HaveWorkingRole(slotID)) {
        Show(startButton, false);
        SetPredictTime(false);
        return;
    }
    workingRoleID = RoleModule::Instance().GetWokringRole(slotID);
    for (std::size_t i = 0; i < rolePanels.size() && i < workingRoleID.size(); ++i)
        if (rolePanels[i] && workingRoleID[i] != 0) rolePanels[i]->Set(workingRoleID[i]);
    const bool two = Pig(0) != 0 && Pig(1) != 0;
    Show(startButton, two);
    SetPredictTime(two);
    // Comes last because it overrides the button shown above for two pigs: a plot with a timer on
    // it cannot be started again.
    if (KoroGame::TimerModule::Instance().HaveKey(slotID)) {
        Show(startButton, false);
        for (const auto& card : rolePanels)
            if (card) card->CantRemove();
    }
}

void LumberingRoleUI::SetPredictTime(bool isActive) {
    if (!predictTimeText) return;
    if (engine::GameObject* parent = predictTimeText->gameObject().Parent()) parent->SetActive(isActive);
    // The text is written even when it is hidden, then for 0 seconds, so no time of an earlier
    // plot stays behind.
    int seconds = 0;
    if (auto row = LumberingMiningData::GetData(slotID); row && isActive && Pig(0) != 0 && Pig(1) != 0)
        seconds = row->Time;
    predictTimeText->SetText(MyTool::TimeFormat(seconds));
}

bool LumberingRoleUI::Job(PPData::PPEnum& pp, NoticeEnum& notice) const {
    if (state == RoleState::mining) {
        pp = PPData::PPEnum::Mining;
        notice = NoticeEnum::MININGSTART;
        return true;
    }
    if (state == RoleState::lumbering) {
        pp = PPData::PPEnum::Lumbering;
        notice = NoticeEnum::LUMBERINGSTART;
        return true;
    }
    return false;
}

void LumberingRoleUI::StartWork() {
    PlotParts::Sound(1);
    PPData::PPEnum pp{};
    NoticeEnum notice{};
    if (Job(pp, notice)) {
        RoleModule& roles = RoleModule::Instance();
        const int p0 = Pig(0), p1 = Pig(1);
        if (p0 != 0 && p1 != 0 && roles.CanStartWork(p0, pp) && roles.CanStartWork(p1, pp)) {
            NoticeTool::Broadcast(notice, engine::Args{engine::Box(slotID)});
            roles.UsePP(p0, pp);
            roles.UsePP(p1, pp);
        } else {
            // GetCoffee is handed over as the message's callback and works from the state and the
            // pig ids this object still holds when it is called.
            MyTool::ShowMessage(
                LanguageModule::Instance().GetLanguage("精力不足"), [this] { GetCoffee(); }, true);
        }
    }
    NoticeTool::Broadcast(NoticeEnum::CLOSELUMBERINGROLEUI, engine::Args{});
}

void LumberingRoleUI::GetCoffee() {
    PPData::PPEnum pp{};
    NoticeEnum notice{};
    if (!Job(pp, notice)) return;
    RoleModule& roles = RoleModule::Instance();
    int pig = 0;
    // Tests the stamina afresh and offers coffee for one pig: with both tired it is the first, and
    // with both fit again by now nothing opens.
    if (!roles.CanStartWork(Pig(0), pp))
        pig = Pig(0);
    else if (!roles.CanStartWork(Pig(1), pp))
        pig = Pig(1);
    if (pig == 0) return;
    PlotParts::Sound(11);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Bag, BagType::coffee, pig);
}

void LumberingRoleUI::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void LumberingRoleUI::RegisterComponent() {
    using engine::Field;
    using C = LumberingRoleUI;
    engine::ComponentRegistry::Register<C>(
        "LumberingRoleUI", {Field<C>("rolePanels", &C::rolePanels), Field<C>("closeButton", &C::closeButton),
                            Field<C>("startButton", &C::startButton), Field<C>("rateText", &C::rateText),
                            Field<C>("predictTimeText", &C::predictTimeText)});
}
