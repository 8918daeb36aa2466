#include "ui/RoleBag.h"

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

void RoleBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    workingPlaceID = engine::Arg<int>(args, 1);
    roleState = engine::Arg<RoleState>(args, 2);
    KoroGame::RoleModule& roles = KoroGame::RoleModule::Instance();
    const std::vector<int> ids = roles.FindAllRoleByState();
    if (roleCountText) roleCountText->SetText(std::to_string(ids.size()));
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* row = content->Child(i);
        const bool used = i < static_cast<int>(ids.size());
        row->SetActive(used);
        if (!used) continue;
        const int id = ids[static_cast<std::size_t>(i)];
        const std::shared_ptr<KoroGame::RoleSeri> pig = roles.GetRole(id);
        if (engine::GameObject* name = row->ChildByName("Name"))
            if (auto* text = name->GetComponent<engine::Text>()) text->SetText(MyTool::GetItemName(id));
        if (engine::GameObject* abilities = row->ChildByName("Abilities"))
            if (auto* text = abilities->GetComponent<engine::Text>(); text && pig)
                text->SetText(std::to_string(pig->power) + " / " + std::to_string(pig->intelligence) + " / " +
                              std::to_string(pig->diligent) + " / " + std::to_string(pig->luck));
        if (engine::GameObject* choose = row->ChildByName("ChooseButton")) {
            choose->SetActive(workingPlaceID != 0 && roles.RoleIsIdle(id));
            if (auto* button = choose->GetComponent<engine::Button>()) {
                button->onClick.RemoveAllListeners();
                button->onClick.AddListener([this, id] { Choose(id); });
            }
        }
    }
}

void RoleBag::Choose(int roleID) {
    KoroFramework::PlaySound(KoroFramework::Sound::choosePig);
    NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES_MAX, engine::Args{engine::Box(roleID)});
    KoroGame::RoleModule::Instance().SetWorkingPlace(roleID, workingPlaceID, roleState);
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    HideFrame(frameEnum);
}

void RoleBag::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void RoleBag::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<RoleBag>("RoleBag",
                                                 {Field<RoleBag>("content", &RoleBag::content),
                                                  Field<RoleBag>("roleCountText", &RoleBag::roleCountText),
                                                  Field<RoleBag>("closeButton", &RoleBag::closeButton)});
}
