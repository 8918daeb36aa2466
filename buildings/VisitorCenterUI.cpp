/*
 * Shows the state of VisitorCenterModule in the visitor centre window and lets the player collect
 * the waiting income. Opening, upgrading, collecting and the UPDATEVISITORCENTERUI notice all end
 * in UpdateMessage, which reads every figure afresh from the module, so the window keeps no copy
 * of the amounts. The notice handler is registered only while the window is enabled.
 */
#include "buildings/VisitorCenterUI.h"

#include "buildings/MapButtons.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/VisitorCenterModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::VisitorCenterModule;

void VisitorCenterUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window and argument 1 the building id; Upgrade has to rebuild the same
    // pair.
    buildingID = engine::Arg<int>(args, 1);
    SetBuildingName();
    UpdateText();
    engine::Args none;
    UpdateMessage(NoticeEnum::UPDATEVISITORCENTERUI, none);
}

void VisitorCenterUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEVISITORCENTERUI,
                               NoticeCall(this, &VisitorCenterUI::UpdateMessage));
    MapButtons::Bind(getCoinButton, [this] { Collect(); });
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void VisitorCenterUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEVISITORCENTERUI,
                                 NoticeCall(this, &VisitorCenterUI::UpdateMessage));
}

void VisitorCenterUI::UpdateMessage(NoticeEnum, engine::Args&) {
    auto& module = VisitorCenterModule::Instance();
    auto& language = KoroGame::LanguageModule::Instance();
    using engine::NumberText;
    if (pigCountText)
        pigCountText->SetText(
            NumberText::Format(language.GetLanguage("当前游客数量"), module.GetVisitorCount()));
    if (coinTodayText)
        coinTodayText->SetText(
            NumberText::Format(language.GetLanguage("今日游客消费收入"), module.GetMoneyToday()));
    if (tempcoinText)
        tempcoinText->SetText(NumberText::Format(language.GetLanguage("当前累积收入"), module.GetMoneyNow()));
    const int total = module.GetTotalCountofPart();
    for (int k = 0; k < kParts; ++k) {
        // The list position is the part's enum value, so partCoinText and partSlider must be
        // filled in the order of VisitorPart. Lists shorter than kParts and empty entries are
        // skipped.
        const auto part = static_cast<VisitorCenterModule::VisitorPart>(k);
        if (k < static_cast<int>(partCoinText.size()) && partCoinText[k])
            partCoinText[k]->SetText(
                NumberText::Format("{0}/{1}", module.GetMoney(part), module.GetMaxCount()));
        // The cast to float comes before the division: 3 of 12 places give 0.25, not 0. With no
        // places at all the slider is set to 0 instead of dividing by zero.
        if (k < static_cast<int>(partSlider.size()) && partSlider[k])
            partSlider[k]->SetValue(total > 0 ? static_cast<float>(module.GetNowCountofPart(part)) / total
                                              : 0.0f);
    }
}

void VisitorCenterUI::Collect() {
    auto& module = VisitorCenterModule::Instance();
    if (module.GetMoneyNow() <= 0) return;
    module.HarvestMoney();
    // Refreshes directly, so the emptied amounts show without waiting for the next notice.
    engine::Args none;
    UpdateMessage(NoticeEnum::UPDATEVISITORCENTERUI, none);
}

void VisitorCenterUI::Upgrade() {
    BuildingUI::Upgrade();
    // Runs the whole set-up again with the arguments of an opening, so name, texts and figures are
    // all read anew after the upgrade.
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void VisitorCenterUI::RegisterComponent() {
    using engine::Field;
    using T = VisitorCenterUI;
    // Starts from the inherited field list and appends this window's own, so the fields of the
    // base window stay bound.
    auto fields = Fields<T>();
    for (auto field :
         {Field<T>("pigCountText", &T::pigCountText), Field<T>("coinTodayText", &T::coinTodayText),
          Field<T>("tempcoinText", &T::tempcoinText), Field<T>("partCoinText", &T::partCoinText),
          Field<T>("partSlider", &T::partSlider), Field<T>("getCoinButton", &T::getCoinButton)})
        fields.push_back(field);
    engine::ComponentRegistry::Register<T>("VisitorCenterUI", std::move(fields));
}
