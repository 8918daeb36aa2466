/*
 * Draws one pig's row and carries out its buttons. Set stores the pig, work place and job and
 * binds the buttons, then UpdateText reads the pig afresh from RoleModule, so a redraw needs
 * nothing but the stored id. Choose checks the pig once more, sends it to the stored work place
 * and closes the list by notice. DeleteRoleBox removes the row when its own pig is named.
 */
#include "ui/RoleBox.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "tables/WeaponData.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

namespace {

// Accepts an unset reference, so a template may leave out a panel or button.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Gives the sprite path for a state, for example "Textures/tool/icon/sceneicon_4" for mining. The
// icon numbers are set case by case and do not come from the enum's values; fishFarming and
// fishing share icon 2.
std::string RoleBox::StateIcon(RoleState state) {
    int icon = 0;
    switch (state) {
        case RoleState::idle:
            icon = 8;
            break;
        case RoleState::planting:
            icon = 1;
            break;
        case RoleState::fishFarming:
        case RoleState::fishing:
            icon = 2;
            break;
        case RoleState::lumbering:
            icon = 3;
            break;
        case RoleState::mining:
            icon = 4;
            break;
        case RoleState::trading:
            icon = 5;
            break;
        case RoleState::fighting:
            icon = 6;
            break;
        case RoleState::feeding:
            icon = 7;
            break;
        case RoleState::bookMaking:
            icon = 10;
            break;
        case RoleState::forging:
            icon = 11;
            break;
        case RoleState::cooking:
            icon = 12;
            break;
        case RoleState::technology:
            icon = 13;
            break;
        case RoleState::warTechnology:
            icon = 14;
            break;
        case RoleState::giftGiving:
            icon = 15;
            break;
        default:
            icon = 0;
            break;  // any later state shows the home
    }
    return "Textures/tool/icon/sceneicon_" + std::to_string(icon);
}

// Each notice registered here is unregistered in OnDisable with the same handler; a new one must
// be added to both.
void RoleBox::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEROLEBOX, NoticeCall(this, &RoleBox::Redraw));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RoleBox::Redraw));
    NoticeTool::RegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &RoleBox::DeleteRoleBox));
}

void RoleBox::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEROLEBOX, NoticeCall(this, &RoleBox::Redraw));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RoleBox::Redraw));
    NoticeTool::UnRegisterNotice(NoticeEnum::DELETEROLEBOX, NoticeCall(this, &RoleBox::DeleteRoleBox));
}

void RoleBox::Set(int pig, int place, RoleState work) {
    roleID = pig;
    workingPlaceID = place;
    job = work;
    // The equipment panel starts closed, also when the row is given another pig; ChangeMessage
    // opens it.
    SetActive(weaponPanel, false);
    UpdateText();
    // Both buttons open the same detail window. roleID is read at the press, not when the button
    // is bound, so the window matches the pig the row holds by then.
    auto detail = [this] {
        KoroFramework::PlaySound(kDetailSound);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_ShowRolesDetail, roleID);
    };
    PanelButtons::Rebind(detailButton, detail);
    PanelButtons::Rebind(ChangeWeaponButton, detail);
    PanelButtons::Rebind(chooseButton, [this] { Choose(); });
}

void RoleBox::UpdateText() {
    if (roleID == 0) return;
    auto& roles = KoroGame::RoleModule::Instance();
    const auto role = roles.GetRole(roleID);
    // A pig that RoleModule no longer knows leaves the row as last drawn; taking the row away is
    // the work of DeleteRoleBox.
    if (!role) return;
    if (pigPic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(roleID);
        pigPic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(roleID));
    if (strText) strText->SetText(std::to_string(role->power));
    if (intText) intText->SetText(std::to_string(role->intelligence));
    if (dilText) dilText->SetText(std::to_string(role->diligent));
    if (lucText) lucText->SetText(std::to_string(role->luck));
    // The order must match the pictures in weaponPic: weapon, shield, ring. The loop stops at the
    // shorter of the two lists, so a template with fewer pictures shows only the first items.
    const int worn[] = {role->weaponID, role->shieldID, role->ringID};
    for (std::size_t i = 0; i < weaponPic.size() && i < std::size(worn); ++i) {
        if (!weaponPic[i]) continue;
        // Id 0 means nothing is worn and hides the picture. It is switched on again for any other
        // id, since an earlier draw may have hidden it.
        weaponPic[i]->gameObject().SetActive(worn[i] != 0);
        if (worn[i] == 0) continue;
        const auto row = WeaponData::GetData(worn[i]);
        weaponPic[i]->SetSprite(row ? row->Picture : std::string());
    }
    // Work place 0 shows the detail button on every row. Any other place shows the choose button
    // for an idle pig only, so a pig that is mining then has neither button.
    const bool choosing = workingPlaceID != 0;
    SetActive(chooseButton, choosing && role->state == RoleState::idle);
    SetActive(detailButton, !choosing);
    if (statePic) statePic->SetSprite(StateIcon(role->state));
    const int p = roles.GetPP(roleID);
    const int m = roles.GetPP_Max(roleID);
    if (ppText) ppText->SetText(std::to_string(p) + "/" + std::to_string(m));
    // The casts keep the fraction, which integer division would drop: 30 of 120 gives 0.25. A
    // maximum of 0 gives an empty slider instead of a division by zero.
    if (ppSlider) ppSlider->SetValue(m > 0 ? static_cast<float>(p) / static_cast<float>(m) : 0.0f);
}

// Each row flips its own panel, so rows that differ before the press still differ after it.
void RoleBox::ChangeMessage() {
    if (weaponPanel) weaponPanel->SetActive(!weaponPanel->ActiveSelf());
}

void RoleBox::Choose() {
    KoroFramework::PlaySound(kChooseSound);
    auto& roles = KoroGame::RoleModule::Instance();
    // A pig dismissed or put to work since the list was drawn is not sent.
    if (!roles.GetRole(roleID) || !roles.RoleIsIdle(roleID)) {
        engine::Log::Error("RoleBox: pig " + std::to_string(roleID) + " can no longer be chosen");
        // The list is closed on a refusal too, since its rows no longer match the pigs.
        NoticeTool::Broadcast(NoticeEnum::CLOSEROLEUI);
        return;
    }
    // Sent while the pig is still idle, before SetWorkingPlace changes its state;
    // RESORTWORKINGROLE follows only once the new place is set. Closing comes last, when the
    // assignment is complete.
    NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES_MAX, engine::Args{engine::Box(roleID)});
    roles.SetWorkingPlace(roleID, workingPlaceID, job);
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    NoticeTool::Broadcast(NoticeEnum::CLOSEROLEUI);
}

void RoleBox::DeleteRoleBox(NoticeEnum, engine::Args& args) {
    // The notice reaches every enabled row, and the pig id in the first argument picks the one to
    // remove. Without arguments no row goes.
    if (args.empty() || engine::Arg<int>(args, 0) != roleID) return;
    // This destroys the object the method runs on, so it must stay the last statement and no
    // member may be used after it.
    engine::GameObject::DestroyImmediate(&gameObject());
}

void RoleBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<RoleBox>(
        "RoleBox",
        {Field<RoleBox>("nameText", &RoleBox::nameText), Field<RoleBox>("strText", &RoleBox::strText),
         Field<RoleBox>("intText", &RoleBox::intText), Field<RoleBox>("dilText", &RoleBox::dilText),
         Field<RoleBox>("lucText", &RoleBox::lucText), Field<RoleBox>("pigPic", &RoleBox::pigPic),
         Field<RoleBox>("statePic", &RoleBox::statePic),
         Field<RoleBox>("chooseButton", &RoleBox::chooseButton),
         Field<RoleBox>("detailButton", &RoleBox::detailButton),
         Field<RoleBox>("weaponPanel", &RoleBox::weaponPanel),
         Field<RoleBox>("ChangeWeaponButton", &RoleBox::ChangeWeaponButton),
         Field<RoleBox>("weaponPic", &RoleBox::weaponPic), Field<RoleBox>("ppSlider", &RoleBox::ppSlider),
         Field<RoleBox>("ppText", &RoleBox::ppText)});
}
