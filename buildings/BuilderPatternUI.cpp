/*
 * Shows the beauty figures once per Init and turns the window's buttons into either a change of
 * window or a broadcast of an edit mode. The mode itself is carried out by whoever listens to the
 * notice; this window only announces it, opens UI_DecoratePattern and hides itself. All figures
 * are read from BaseBoxDecorationModule, and nothing is stored here.
 */
#include "buildings/BuilderPatternUI.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"
#include "state/BaseBoxDecorationModule.h"
#include "state/LanguageModule.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

namespace {
// A missing state manager counts as the normal state, so the buttons still work without one.
bool Normal() {
    GameStateManager* state = GameStateManager::Instance();
    return !state || state->gameState == GameState::NormalState;
}
}  // namespace

void BuilderPatternUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    auto& plots = KoroGame::BaseBoxDecorationModule::Instance();
    auto& language = KoroGame::LanguageModule::Instance();
    using engine::NumberText;
    MapButtons::SetShown(max, plots.PPAddIsMax());
    if (beautyValueNowText)
        beautyValueNowText->SetText(
            NumberText::Format(language.GetLanguage("美观度格式"), plots.GetAllDecorationBeautyValue()));
    if (beautyAddPPText)
        beautyAddPPText->SetText(
            NumberText::Format(language.GetLanguage("美观度加成格式"), plots.GetDecorationAddPP()));
    const int next = plots.GetNextAddPPBetween();
    if (beautyAddPPNextText)
        beautyAddPPNextText->SetText(NumberText::Format(language.GetLanguage("下次美观度加成格式"), next));
    // Only the last digit counts, as tenths of the slider: 7 gives 0.7, 13 gives 0.3, and 10 or 20
    // gives 0. The text above shows the full number.
    if (beautyAddPPNextSlider) beautyAddPPNextSlider->SetValue(static_cast<float>(next % 10) / 10.0f);
}

void BuilderPatternUI::OnEnable() {
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(kCloseSound);
        HideFrame(frameEnum);
    });
    MapButtons::Bind(BuildButton, [this] {
        // Outside the normal state the click does nothing at all, not even the sound. The close
        // button has no such check.
        if (!Normal()) return;
        MapButtons::PlaySound(kActSound);
        ShowFrame(FrameEnum::UI_BuildingList);
        HideFrame(frameEnum);
    });
    MapButtons::Bind(DecorationButton, [this] { EnterMode(NoticeEnum::TODECORATION); });
    MapButtons::Bind(RemoveDecorationButton, [this] { EnterMode(NoticeEnum::TOREMOVEDECORATION); });
    MapButtons::Bind(moveBuildingButton, [this] { EnterMode(NoticeEnum::TOMOVEBUILDING); });
}

// Shared by the three mode buttons, which differ only in the notice they pass. The notice is
// broadcast before UI_DecoratePattern opens, so its listeners are told of the mode first. Outside
// the normal state neither sound nor notice is sent.
void BuilderPatternUI::EnterMode(NoticeEnum mode) {
    if (Normal()) {
        MapButtons::PlaySound(kActSound);
        NoticeTool::Broadcast(mode);
        HideFrame(frameEnum);
    }
    ShowFrame(FrameEnum::UI_DecoratePattern);
    HideFrame(frameEnum);
}

void BuilderPatternUI::RegisterComponent() {
    using engine::Field;
    using T = BuilderPatternUI;
    engine::ComponentRegistry::Register<T>(
        "BuilderPatternUI",
        {Field<T>("BuildButton", &T::BuildButton), Field<T>("DecorationButton", &T::DecorationButton),
         Field<T>("RemoveDecorationButton", &T::RemoveDecorationButton),
         Field<T>("moveBuildingButton", &T::moveBuildingButton), Field<T>("closeButton", &T::closeButton),
         Field<T>("beautyValueNowText", &T::beautyValueNowText),
         Field<T>("beautyAddPPText", &T::beautyAddPPText),
         Field<T>("beautyAddPPNextText", &T::beautyAddPPNextText),
         Field<T>("beautyAddPPNextSlider", &T::beautyAddPPNextSlider), Field<T>("max", &T::max)});
}
