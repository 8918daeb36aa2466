#include "adventure/FinishExploreUI.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"

void FinishExploreUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    MapButtons::PlaySound(19);
    MapButtons::Bind(comfirmButton, [this] { Comfirm(); });
}

void FinishExploreUI::Comfirm() {
    MapButtons::PlaySound(5);
    // The panel is closing: a second press before it is gone opens no second transition.
    if (comfirmButton) comfirmButton->interactable = false;
    ShowFrame(FrameData::FrameEnum::UI_Transition);
    HideFrame(frameEnum);
}

void FinishExploreUI::RegisterComponent() {
    using engine::Field;
    using T = FinishExploreUI;
    engine::ComponentRegistry::Register<T>("FinishExploreUI", {Field<T>("comfirmButton", &T::comfirmButton)});
}
