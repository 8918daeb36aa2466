/*
 * Drives the panel of a seed or fry house on top of BuildingUI. Init stores the building id,
 * passes it to the research button and calls Update, which redraws the button and shows the make
 * boxes for the level. Upgrade and the fry house's resort notice go through the same Update, so
 * the slot's stored level decides the layout each time.
 */
#include "buildings/TechHouseUI.h"

#include "buildings/FactoryParts.h"
#include "buildings/MapButtons.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

template <TechKind K>
void TechHouseUI<K>::Init(engine::Args& args) {
    buildingID = engine::Arg<int>(args, 1);
    SetBuildingName();
    UpdateText();
    // The id must reach the button before Update, as InitButton looks up its timer by that id.
    if (researchButton)
        if (auto* button = researchButton->GetComponent<TechResearchButton<K>>())
            button->SetBuildingID(buildingID);
    Update();
}

template <TechKind K>
void TechHouseUI<K>::Update() {
    if (researchButton)
        if (auto* button = researchButton->GetComponent<TechResearchButton<K>>()) button->InitButton();
    level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    FactoryParts::ShowBoxes<TechMakeBox<K>>(makeBoxes, level, [](auto& box) { box.Init(); });
}

template <TechKind K>
void TechHouseUI<K>::Upgrade() {
    BuildingUI::Upgrade();
    // Init reads the building id at index 1, so the frame id has to fill index 0.
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

template <TechKind K>
void TechHouseUI<K>::Resort(NoticeEnum, engine::Args&) {
    Update();
}

template <TechKind K>
void TechHouseUI<K>::OnEnable() {
    MapButtons::Bind(closeButton, [this] { Close(); });
    if constexpr (K == TechKind::fry) {
        NoticeTool::RegisterNotice(NoticeEnum::CLOSEFRYTECHHUI, NoticeCall(this, &TechHouseUI::CloseNotice));
        NoticeTool::RegisterNotice(NoticeEnum::RESORTFRYTECH, NoticeCall(this, &TechHouseUI::Resort));
    }
}

template <TechKind K>
void TechHouseUI<K>::OnDisable() {
    // Mirrors OnEnable: a notice registered there needs its pair here, under the same condition on
    // K.
    if constexpr (K == TechKind::fry) {
        NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEFRYTECHHUI,
                                     NoticeCall(this, &TechHouseUI::CloseNotice));
        NoticeTool::UnRegisterNotice(NoticeEnum::RESORTFRYTECH, NoticeCall(this, &TechHouseUI::Resort));
    }
}

template <TechKind K>
void TechHouseUI<K>::RegisterComponent(const char* name) {
    using engine::Field;
    using P = TechHouseUI<K>;
    auto fields = Fields<P>();
    fields.push_back(Field<P>(ResearchTraits<K>::buttonField, &P::researchButton));
    fields.push_back(Field<P>(ResearchTraits<K>::boxesField, &P::makeBoxes));
    engine::ComponentRegistry::Register<P>(name, std::move(fields));
}

// The member bodies are in this .cpp, so a further kind needs its own instantiation here.
template class TechHouseUI<TechKind::seed>;
template class TechHouseUI<TechKind::fry>;
