/*
 * Builds one row per pig and keeps the count line above them. Init asks RoleModule for the ids,
 * fills the two placed rows first and instantiates the rest under content; each RoleBox gets the
 * pig together with the work place and job, from which it decides its own buttons. The list and
 * its rows then talk through notices: DELETEROLEBOX makes a row remove itself and the list
 * recount, and a choice made in a row ends with CLOSEROLEUI, which hides the list.
 */
#include "ui/RoleBag.h"

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "engine/Templates.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/HouseModule.h"
#include "state/LanguageModule.h"
#include "state/RoleModule.h"
#include "ui/PanelButtons.h"
#include "ui/RoleBox.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void RoleBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEROLEUI, NoticeCall(this, &RoleBag::CloseNotice));
    NoticeTool::RegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &RoleBag::Recount));
    PanelButtons::Rebind(closeButton, [] {
        KoroFramework::PlaySound(kCloseSound);
        NoticeTool::Broadcast(NoticeEnum::CLOSEROLEUI);
    });
    PanelButtons::Rebind(changeMessageButton, [this] {
        KoroFramework::PlaySound(kChangeSound);
        // The rows are gathered at the press, so rows deleted since the opening are not touched.
        for (engine::GameObject* row : Rows())
            if (auto* box = row->GetComponent<RoleBox>()) box->ChangeMessage();
    });
}

void RoleBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEROLEUI, NoticeCall(this, &RoleBag::CloseNotice));
    NoticeTool::UnRegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &RoleBag::Recount));
}

void RoleBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    workingPlaceID = engine::Arg<int>(args, 1);
    roleState = engine::Arg<RoleState>(args, 2);
    const std::vector<int> ids = KoroGame::RoleModule::Instance().FindAllRoleByState();
    // Written before the early return below, so the count is shown even when there is no pig to
    // list.
    UpdateCount();
    // With one pig the second placed row has nothing to show and is hidden.
    if (roleBox) roleBox->SetActive(!ids.empty());
    if (roleBox2) roleBox2->SetActive(ids.size() > 1);
    if (ids.empty()) return;
    auto set = [this](engine::GameObject* row, int id) {
        if (auto* box = row ? row->GetComponent<RoleBox>() : nullptr) box->Set(id, workingPlaceID, roleState);
    };
    set(roleBox.Get(), ids[0]);
    if (ids.size() > 1) set(roleBox2.Get(), ids[1]);
    // Four pigs, for example, use the placed rows for ids[0] and ids[1] and create two more for
    // ids[2] and ids[3].
    for (std::size_t i = 2; i < ids.size(); ++i) {
        engine::Ref<engine::GameObject> row = engine::Templates::Instantiate(roleBoxTemplate, content.Get());
        // Further pigs would use the same template, so the first failure ends the list.
        if (!row) return;
        row->transform().SetLocalScale({1, 1, 1});
        set(row.Get(), ids[i]);
    }
}

std::vector<engine::GameObject*> RoleBag::Rows() const {
    std::vector<engine::GameObject*> rows;
    if (!content) return rows;
    // Children without a RoleBox are passed over, but a hidden placed row still counts as a row.
    for (int i = 0; i < content->ChildCount(); ++i)
        if (content->Child(i)->GetComponent<RoleBox>()) rows.push_back(content->Child(i));
    return rows;
}

void RoleBag::UpdateCount() {
    if (!roleCountText) return;
    const int pigs = KoroGame::RoleModule::Instance().GetRoleCount();
    const int rooms = KoroGame::HouseModule::Instance().GetAllHouseCount();
    // The translated text receives the pigs first and the rooms second, so a translation has to
    // expect them in that order.
    roleCountText->SetText(engine::NumberText::Format(
        KoroGame::LanguageModule::Instance().GetLanguage("猪猪和房间数量"), pigs, rooms));
}

void RoleBag::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<RoleBag>(
        "RoleBag",
        {Field<RoleBag>("roleBox", &RoleBag::roleBox), Field<RoleBag>("roleBox2", &RoleBag::roleBox2),
         Field<RoleBag>("roleBoxTemplate", &RoleBag::roleBoxTemplate),
         Field<RoleBag>("content", &RoleBag::content), Field<RoleBag>("closeButton", &RoleBag::closeButton),
         Field<RoleBag>("changeMessageButton", &RoleBag::changeMessageButton),
         Field<RoleBag>("roleCountText", &RoleBag::roleCountText)});
}
