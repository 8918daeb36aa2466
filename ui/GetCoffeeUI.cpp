/*
 * Animates a stamina rise that has already taken place. Init puts the old value on screen, Update
 * waits for the opening clip, and CountUp then raises ppStart towards ppEnd, redrawing through
 * ShowPP at each point.
 */
#include "ui/GetCoffeeUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "ui/PanelButtons.h"

void GetCoffeeUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    ppStart = engine::Arg<int>(args, 1);
    pigID = engine::Arg<int>(args, 2);
    coffeeID = engine::Arg<int>(args, 3);
    auto& roles = KoroGame::RoleModule::Instance();
    // The module already holds the raised value, so only the value before has to be passed in.
    ppEnd = roles.GetPP(pigID);
    ppMax = roles.GetPP_Max(pigID);
    if (coffeePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(coffeeID);
        coffeePic->SetSprite(picture ? picture->path : std::string());
    }
    ShowPP();
    KoroFramework::PlaySound(kOpenSound);
}

void GetCoffeeUI::ShowPP() {
    if (ppText)
        ppText->SetText(engine::NumberText::Format(
            KoroGame::LanguageModule::Instance().GetLanguage("精力格式"), ppStart, ppMax));
    // A pig without a maximum shows an empty bar.
    if (ppSlider)
        ppSlider->SetValue(ppMax > 0 ? static_cast<float>(ppStart) / static_cast<float>(ppMax) : 0.0f);
}

void GetCoffeeUI::Update() {
    // Latched before the routine starts, so that later frames do not start a second count. Without
    // an animator the count begins on the first Update.
    if (stopCheck) return;
    if (animator && animator->NormalizedTime() < 1) return;
    stopCheck = true;
    StartRoutine(CountUp());
}

engine::Routine GetCoffeeUI::CountUp() {
    // From 40 to 43 takes three steps, 0.3 s, and with the hold the window closes after about 0.8
    // s. If ppEnd is not above ppStart, only the hold remains.
    while (ppStart < ppEnd) {
        ++ppStart;
        ShowPP();
        co_await engine::WaitSeconds{kStepTime};
    }
    co_await engine::WaitSeconds{kHoldTime};
    HideFrame(frameEnum);
}

void GetCoffeeUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GetCoffeeUI>(
        "GetCoffeeUI", {Field<GetCoffeeUI>("coffeePic", &GetCoffeeUI::coffeePic),
                        Field<GetCoffeeUI>("ppText", &GetCoffeeUI::ppText),
                        Field<GetCoffeeUI>("ppSlider", &GetCoffeeUI::ppSlider),
                        Field<GetCoffeeUI>("animator", &GetCoffeeUI::animator)});
}
