/*
 * Shows a row of status boxes, one per fighter id, each with a name, a picture and an HP bar. The
 * panel gathers its boxes from the children of stateParent and hands each id to the box at the
 * same index. From then on the boxes work without the panel: each listens for the HP broadcast
 * while enabled and picks out its own fighter by roleID.
 */
#include "adventure/FightRoleStatePanel.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void FightRoleState::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEFIGHTROLESTATE,
                               NoticeCall(this, &FightRoleState::UpdateFightRoleState));
}

void FightRoleState::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEFIGHTROLESTATE,
                                 NoticeCall(this, &FightRoleState::UpdateFightRoleState));
}

void FightRoleState::SetRole(int id) {
    roleID = id;
    if (roleNameText) roleNameText->SetText(MyTool::GetItemName(id));
    if (rolePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        rolePic->SetSprite(picture ? picture->path : std::string());
    }
    // The bar starts full and stays so until the first broadcast for this id.
    if (slider) slider->SetValue(1);
}

void FightRoleState::UpdateFightRoleState(NoticeEnum, engine::Args& args) {
    // The broadcast carries [roleID, fraction] and is not addressed to one box, so other fighters'
    // updates are dropped here; 30 of 120 HP arrives as 0.25.
    if (engine::Arg<int>(args, 0) != roleID) return;
    if (slider) slider->SetValue(engine::Arg<float>(args, 1));
}

void FightRoleState::RegisterComponent() {
    using engine::Field;
    using T = FightRoleState;
    engine::ComponentRegistry::Register<T>(
        "FightRoleState", {Field<T>("rolePic", &T::rolePic), Field<T>("roleNameText", &T::roleNameText),
                           Field<T>("slider", &T::slider), Field<T>("roleID", &T::roleID)});
}

void FightRoleStatePanel::OnEnable() {
    CollectBoxes();
}

void FightRoleStatePanel::CollectBoxes() {
    if (!stateParent) return;
    for (int i = 0; i < stateParent->ChildCount(); ++i) {
        engine::Ref<engine::GameObject> box(stateParent->Child(i));
        // Boxes already gathered are skipped, so a repeated call neither duplicates them nor hides
        // ones in use.
        if (std::find(stateBox.begin(), stateBox.end(), box) != stateBox.end()) continue;
        stateBox.push_back(box);
        box->SetActive(false);
    }
}

void FightRoleStatePanel::SetRoleStatePanel(const std::vector<int>& ids) {
    CollectBoxes();
    // Hiding all first keeps boxes from a longer earlier list from staying visible.
    for (auto& box : stateBox)
        if (box) box->SetActive(false);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // With 3 boxes and 5 ids, the first three are shown and the error is logged once, at i =
        // 3.
        if (i >= stateBox.size()) {
            engine::Log::Error("FightRoleStatePanel has " + std::to_string(stateBox.size()) + " boxes for " +
                               std::to_string(ids.size()) + " pigs");
            break;
        }
        // An empty entry uses up its id; later ids keep their own index.
        if (!stateBox[i]) continue;
        stateBox[i]->SetActive(true);
        if (auto* state = stateBox[i]->GetComponent<FightRoleState>()) state->SetRole(ids[i]);
    }
}

void FightRoleStatePanel::RegisterComponent() {
    using engine::Field;
    using T = FightRoleStatePanel;
    engine::ComponentRegistry::Register<T>("FightRoleStatePanel", {Field<T>("stateParent", &T::stateParent)});
}
