/*
 * Shows one owned pig, picked by roleID, and turns button presses into opening the bag, taking off
 * equipment or dismissing the pig. Init stores the id, and UpdateRoleDetail then fills the view
 * from RoleModule and MyTool, so the pig's values are read afresh at each redraw instead of being
 * kept here. OnEnable binds the buttons and subscribes to two notices that lead back to
 * UpdateRoleDetail, and OnDisable ends those subscriptions. Dismissal goes from Dismiss through a
 * confirm dialog to FreeRole, which removes the pig, sends a notice and closes the window.
 */
#include "ui/RoleDetail.h"

#include <cmath>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/BagType.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/RoleModule.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

using KoroGame::playertext::Tr;

namespace {

// A field the template left unset is skipped, so one missing text does not stop the rest of a
// redraw.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

constexpr engine::Color kMaxed{0, 1, 0, 1};

}  // namespace

// The handlers bound here look at roleID only when pressed, so binding does not depend on Init
// having stored the pig yet.
void RoleDetail::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEROLEBOX, NoticeCall(this, &RoleDetail::Redraw));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RoleDetail::Redraw));
    // Builds the press handler for one kind of bag. The inner lambda copies sound and kind because
    // they are parameters of the outer one and end with its call; roleID is read through this, so
    // the bag opens for the pig shown at that moment.
    auto bag = [this](KoroFramework::Sound sound, BagType kind) {
        return [this, sound, kind] {
            KoroFramework::PlaySound(sound);
            ShowFrame(FrameEnum::UI_Bag, kind, roleID);
        };
    };
    PanelButtons::Rebind(GiveBookButton, bag(kOpenSound, BagType::book));
    const BagType slots[] = {BagType::weapon_Weapon, BagType::weapon_Shield, BagType::weapon_Tool};
    // Button i opens slot i, and the loop stops at the shorter list: a template with two buttons
    // gets weapon and shield only.
    for (std::size_t i = 0; i < weaponButton.size() && i < std::size(slots); ++i)
        PanelButtons::Rebind(weaponButton[i], bag(kOpenSound, slots[i]));
    // The captured index selects the slot to empty: 0 weapon, 1 shield, 2 ring. Buttons after the
    // third are not bound here.
    for (std::size_t i = 0; i < removeWeaponButton.size() && i < 3; ++i)
        PanelButtons::Rebind(removeWeaponButton[i], [this, i] {
            KoroFramework::PlaySound(kPigSound);
            auto& roles = KoroGame::RoleModule::Instance();
            if (i == 0) roles.FreeWeapon(roleID);
            if (i == 1) roles.FreeShild(roleID);
            if (i == 2) roles.FreeRing(roleID);
            // Comes after the piece is freed, because the redraw reads the worn ids back from
            // RoleModule.
            UpdateRoleDetail();
            NoticeTool::Broadcast(NoticeEnum::UPDATEROLEBOX);
        });
    PanelButtons::Rebind(ppRecoverButton, bag(kPigSound, BagType::coffee));
    PanelButtons::Rebind(freeRoleButton, [this] { Dismiss(); });
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(kCloseSound);
        Close();
    });
}

// Names the same notices, object and method as OnEnable; a notice added there needs its
// counterpart here, or it would still be aimed at a disabled window.
void RoleDetail::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEROLEBOX, NoticeCall(this, &RoleDetail::Redraw));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RoleDetail::Redraw));
}

void RoleDetail::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window's own id, so the pig id is at index 1. It has to be stored before
    // the redraw, which looks the pig up by it.
    roleID = engine::Arg<int>(args, 1);
    UpdateRoleDetail();
}

void RoleDetail::UpdateRoleDetail() {
    auto& roles = KoroGame::RoleModule::Instance();
    const auto role = roles.GetRole(roleID);
    // Returns before the first write, so for a pig that is not owned the window keeps whatever it
    // showed before.
    if (!role) {
        engine::Log::Error("RoleDetail: pig " + std::to_string(roleID) + " is not the player's");
        return;
    }
    if (rolePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(roleID);
        rolePic->SetSprite(picture ? picture->path : std::string());
    }
    SetText(nameText, MyTool::GetItemName(roleID));
    // The rows hold references to the text fields, so the table copies no Ref and must not outlive
    // this call.
    const struct {
        const engine::Ref<engine::Text>& text;
        int value;
        bool maxed;
    } attributes[] = {{powText, role->power, roles.PowerIsMax(roleID)},
                      {inteText, role->intelligence, roles.IntelligenceIsMax(roleID)},
                      {dilText, role->diligent, roles.DiligentIsMax(roleID)},
                      {lucText, role->luck, roles.LuckIsMax(roleID)}};
    for (const auto& a : attributes) {
        SetText(a.text, std::to_string(a.value));
        if (a.text && a.maxed) a.text->color = kMaxed;
    }
    SetText(introduceText, MyTool::GetItemMessage(roleID));
    engine::Log::Info(engine::NumberText::Format("power:{0},powerExtra:{1},powerMax:{2}", role->power,
                                                 role->power_Extra, role->power_Max));
    // Hides the labels before the loop below shows one per trait. With five labels and two traits,
    // labels 0 and 1 come back and 2 to 4 stay hidden; without this step a redraw with fewer
    // traits would leave old labels visible.
    for (const auto& tag : tagsText)
        if (tag) tag->gameObject().SetActive(false);
    const std::vector<std::string> entries = MyTool::GetRoleEntry(roleID);
    // Traits beyond the number of labels are dropped. An unset label uses up its index, so its
    // trait is not moved to the next label.
    for (std::size_t i = 0; i < entries.size() && i < tagsText.size(); ++i) {
        if (!tagsText[i]) continue;
        tagsText[i]->gameObject().SetActive(true);
        tagsText[i]->SetText(entries[i]);
    }
    // The numbers are taken by position: 0 hp, 1 ap, 2 crit rate, 3 attack speed, 4 move speed. A
    // position the list does not reach reads as 0, so an empty list shows zeros instead of being
    // read past its end.
    const std::vector<float> fight = MyTool::GetFightProp(roleID);
    auto at = [&fight](std::size_t i) { return i < fight.size() ? fight[i] : 0.0f; };
    // Hp and ap lose their fraction toward zero, so 125.9 is shown as 125; the three values after
    // them keep theirs for NumberText to format.
    SetText(hpText, std::to_string(static_cast<long long>(std::trunc(at(0)))));
    SetText(apText, std::to_string(static_cast<long long>(std::trunc(at(1)))));
    SetText(critRateText, engine::NumberText::ToString(at(2)));
    SetText(attackSpeedText, engine::NumberText::ToString(at(3)));
    SetText(moveSpeedText, engine::NumberText::ToString(at(4)));

    const int p = roles.GetPP(roleID);
    const int m = roles.GetPP_Max(roleID);
    SetText(ppText, engine::NumberText::Format(Tr("精力格式"), p, m));
    // The slider takes a fraction: 30 of 120 gives 0.25. The casts come before the division
    // because integer division would give 0 for anything below the maximum, and a maximum of 0
    // gives 0 instead of dividing by it.
    if (ppSlider) ppSlider->SetValue(m > 0 ? static_cast<float>(p) / static_cast<float>(m) : 0.0f);

    // One row per slot in the order weapon, shield, ring, which must match the order of
    // removeWeaponButton. A worn id of 0 means the slot is empty.
    const struct {
        int worn;
        const engine::Ref<engine::Image>& pic;
        const engine::Ref<engine::Text>& name;
        const engine::Ref<engine::Text>& message;
        const char* empty;
    } slots[] = {{role->weaponID, weaponPic, weaponNameText, weaponMessageText, kNoWeaponPic},
                 {role->shieldID, shieldPic, shieldNameText, shieldMessageText, kNoShieldPic},
                 {role->ringID, ringPic, ringNameText, ringMessageText, kNoRingPic}};
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        const auto& s = slots[i];
        // Both texts are cleared first because only the worn branch writes them again; otherwise a
        // slot just emptied would still name its old piece.
        SetText(s.name, {});
        SetText(s.message, {});
        const bool worn = s.worn != 0;
        if (i < removeWeaponButton.size()) SetActive(removeWeaponButton[i], worn);
        if (!s.pic) continue;
        s.pic->gameObject().SetActive(true);
        if (worn) {
            const MyTool::SpritePtr picture = MyTool::GetItemPicture(s.worn);
            s.pic->SetSprite(picture ? picture->path : std::string());
            SetText(s.name, MyTool::GetItemName(s.worn));
            SetText(s.message, MyTool::GetItemMessage(s.worn));
        } else {
            s.pic->SetSprite(s.empty);
        }
    }
}

void RoleDetail::Dismiss() {
    auto& roles = KoroGame::RoleModule::Instance();
    // The checks run in this order and only the first that fails is reported: with 19 pigs even a
    // working one gets the count message, and from 20 on the idle check decides.
    if (roles.GetRoleCount() < kDismissThreshold) {
        MyTool::ShowMessage(engine::NumberText::Format(Tr("遣散规则"), kDismissThreshold));
        return;
    }
    if (!roles.RoleIsIdle(roleID)) {
        MyTool::ShowMessage(Tr("无法遣散"));
        return;
    }
    // The dialog can outlast this window, so its handler keeps the id by value and a Ref that it
    // tests before use.
    const int pig = roleID;
    engine::Ref<RoleDetail> self(this);
    MyTool::ShowMessage(engine::NumberText::Format(Tr("遣散猪猪"), MyTool::GetItemName(pig)), [self, pig] {
        if (self) {
            self->FreeRole();
            return;
        }
        // The detail was closed meanwhile: the dismissal still holds for that pig.
        if (!KoroGame::RoleModule::Instance().GetRole(pig)) return;
        // The same removal and notice as in FreeRole, without Close because the window is already
        // gone.
        KoroGame::RoleModule::Instance().RemoveRole(pig);
        NoticeTool::Broadcast(NoticeEnum::DELETEROLEBOX, engine::Args{engine::Box(pig)});
    });
}

// Ownership is checked again because the pig may have gone while the dialog was open; the window
// closes in either case.
void RoleDetail::FreeRole() {
    auto& roles = KoroGame::RoleModule::Instance();
    if (!roles.GetRole(roleID)) {
        engine::Log::Error("RoleDetail: pig " + std::to_string(roleID) + " was dismissed already");
        Close();
        return;
    }
    // The pig is removed before the notice goes out, so a listener that asks RoleModule no longer
    // finds it.
    roles.RemoveRole(roleID);
    NoticeTool::Broadcast(NoticeEnum::DELETEROLEBOX, engine::Args{engine::Box(roleID)});
    Close();
}

void RoleDetail::Close() {
    KoroFramework::PlaySound(kCloseSound);
    HideFrame(frameEnum);
}

void RoleDetail::RegisterComponent() {
    using engine::Field;
    using R = RoleDetail;
    // Pairs field names with member pointers so the registry can reach the fields by name. roleID
    // is not listed because it comes from Init's arguments.
    engine::ComponentRegistry::Register<R>("RoleDetail",
                                           {Field<R>("rolePic", &R::rolePic),
                                            Field<R>("nameText", &R::nameText),
                                            Field<R>("tagsText", &R::tagsText),
                                            Field<R>("powText", &R::powText),
                                            Field<R>("inteText", &R::inteText),
                                            Field<R>("dilText", &R::dilText),
                                            Field<R>("lucText", &R::lucText),
                                            Field<R>("hpText", &R::hpText),
                                            Field<R>("apText", &R::apText),
                                            Field<R>("critRateText", &R::critRateText),
                                            Field<R>("attackSpeedText", &R::attackSpeedText),
                                            Field<R>("moveSpeedText", &R::moveSpeedText),
                                            Field<R>("introduceText", &R::introduceText),
                                            Field<R>("weaponNameText", &R::weaponNameText),
                                            Field<R>("shieldNameText", &R::shieldNameText),
                                            Field<R>("ringNameText", &R::ringNameText),
                                            Field<R>("weaponMessageText", &R::weaponMessageText),
                                            Field<R>("shieldMessageText", &R::shieldMessageText),
                                            Field<R>("ringMessageText", &R::ringMessageText),
                                            Field<R>("weaponPic", &R::weaponPic),
                                            Field<R>("shieldPic", &R::shieldPic),
                                            Field<R>("ringPic", &R::ringPic),
                                            Field<R>("GiveBookButton", &R::GiveBookButton),
                                            Field<R>("weaponButton", &R::weaponButton),
                                            Field<R>("removeWeaponButton", &R::removeWeaponButton),
                                            Field<R>("ppSlider", &R::ppSlider),
                                            Field<R>("ppText", &R::ppText),
                                            Field<R>("ppRecoverButton", &R::ppRecoverButton),
                                            Field<R>("freeRoleButton", &R::freeRoleButton),
                                            Field<R>("closeButton", &R::closeButton)});
}
