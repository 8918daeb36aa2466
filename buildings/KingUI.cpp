/*
 * Fills the king panel by pairing the list of kings with the boxes found under boxParent, index by
 * index. Init and the UPDATEKINGUI notice both lead to Build, which can run any number of times:
 * it collects new boxes, hides them all, then enables and sets one per king. Each KingSlot handles
 * its own countdown and buttons after that.
 */
#include "buildings/KingUI.h"

#include <algorithm>
#include <string>

#include "buildings/KingSlot.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/KingModule.h"
#include "state/MyTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void KingUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEKINGUI, NoticeCall(this, &KingUI::UpdateKingUI));
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(5);
        HideFrame(frameEnum);
    });
    // buildingID is read when the button is clicked, so the text follows the value stored by the
    // latest Build.
    MapButtons::Bind(detailButton,
                     [this] { MyTool::ShowMessage(MyTool::GetBuildingInstructions(buildingID)); });
}

void KingUI::OnDisable() {
    // Matches the registration in OnEnable, so a disabled panel is not rebuilt by the notice.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEKINGUI, NoticeCall(this, &KingUI::UpdateKingUI));
}

void KingUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Build();
}

void KingUI::UpdateKingUI(NoticeEnum, engine::Args&) {
    Build();
}

void KingUI::Build() {
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::king);
    if (buildingNameText) buildingNameText->SetText(MyTool::GetBuildingName(buildingID));
    if (boxParent)
        for (int i = 0; i < boxParent->ChildCount(); ++i) {
            engine::Ref<engine::GameObject> box(boxParent->Child(i));
            // Build runs again on each notice; the search keeps a box from being added twice,
            // which would give two kings the same box.
            if (std::find(kingBoxes.begin(), kingBoxes.end(), box) == kingBoxes.end())
                kingBoxes.push_back(box);
        }
    // Hiding all boxes first clears those left over from an earlier build with more kings.
    for (auto& box : kingBoxes)
        if (box) box->SetActive(false);
    const std::vector<int> kings = KoroGame::KingModule::Instance().GetAllKing();
    for (std::size_t i = 0; i < kings.size(); ++i) {
        // With 7 kings and 5 boxes, the first five are shown, the error is logged once and the
        // loop ends.
        if (i >= kingBoxes.size()) {
            engine::Log::Error("UI_King has " + std::to_string(kingBoxes.size()) + " boxes for " +
                               std::to_string(kings.size()) + " kings");
            break;
        }
        // An empty entry still uses up its index, so the king at that position is not shown and
        // later kings keep their boxes.
        if (!kingBoxes[i]) continue;
        // Enabled before Set, since KingSlot::OnEnable supplies the heart sprites that Set draws.
        kingBoxes[i]->SetActive(true);
        if (auto* slot = kingBoxes[i]->GetComponent<KingSlot>()) slot->Set(kings[i], buildingID);
    }
}

void KingUI::RegisterComponent() {
    using engine::Field;
    using T = KingUI;
    engine::ComponentRegistry::Register<T>(
        "KingUI",
        {Field<T>("buildingNameText", &T::buildingNameText), Field<T>("detailButton", &T::detailButton),
         Field<T>("closeButton", &T::closeButton), Field<T>("boxParent", &T::boxParent)});
}
