/*
 * Fills and drives the card of a work place. Init puts the card in its empty state; Set switches
 * it to a pig's data and ends in UpdatePP, which also runs on UPDATEPP notices while the card is
 * enabled. The buttons are bound in OnEnable with handlers that read workingPlaceID, roleState and
 * roleID at the moment of the tap, so the values stored last decide what they act on. BonusLine
 * builds its text from the per-job table in LineOf and the two percent formatters.
 */
#include "lands/RolePanel.h"

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/BagType.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

namespace {

// "(+12%)" of a ring bonus above 0, highlighted; the highlight of an empty text otherwise.
std::string RingText(float r) {
    // The bonus is a fraction, so 0.25 gives "(+25%)". Unlike in Percent, the value is not rounded
    // here.
    const std::string part = r > 0 ? "(+" + engine::NumberText::ToString(r * 100) + "%)" : std::string();
    return MyTool::ToHighLightString(part);
}

// A job bonus in percent, one decimal, ties to even.
std::string Percent(float a) {
    // 0.1234 becomes 12.34 and then 12.3. No percent sign is added, so the sign has to come from
    // the language text.
    return engine::NumberText::ToString(
        static_cast<float>(engine::RoundHalfToEven(static_cast<double>(a * 100.0f), 1)));
}

// The key of the job's bonus line and how many values it has; the zoo repeats the first ring
// text after both values.
struct Line {
    // Key of the format text in LanguageModule; null marks a job without a bonus line.
    const char* key;
    // With 1, BonusLine fills {0} alone and ignores the second bonus and the second ring value.
    int values;
    bool firstRingTwice;
};

Line LineOf(RoleState job) {
    switch (job) {
        case RoleState::planting:
            return {"农场效果", 2, false};
        case RoleState::fishFarming:
            return {"渔场效果", 2, false};
        case RoleState::fishing:
            return {"钓鱼效果", 2, false};
        case RoleState::trading:
            return {"贸易效果", 2, false};
        case RoleState::mining:
            return {"矿场效果", 2, false};
        case RoleState::lumbering:
            return {"伐木场效果", 2, false};
        case RoleState::cooking:
            return {"餐厅效果", 2, false};
        case RoleState::feeding:
            return {"动物园效果", 2, true};
        case RoleState::technology:
            return {"研究院效果", 1, false};
        case RoleState::forging:
            return {"铁匠铺效果", 1, false};
        case RoleState::warTechnology:
            return {"战斗研究院效果", 1, false};
        case RoleState::bookMaking:
            return {"学校效果", 1, false};
        default:
            // Jobs without a case, such as idle, end here; BonusLine tests the null key before it
            // asks for a text.
            return {nullptr, 0, false};
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Replaces the listeners of the button on the object by fn.
template <typename T>
void Bind(const engine::Ref<T>& object, std::function<void()> fn) {
    if (!object) return;
    // A Ref to a Button is used directly; for another type the button is looked up among the
    // object's components.
    engine::Button* button = nullptr;
    if constexpr (std::is_same_v<T, engine::Button>)
        button = object.Get();
    else
        button = object->template GetComponent<engine::Button>();
    if (!button) return;
    // OnEnable binds again at each activation. Without the removal, one tap would run the handler
    // once for every time the card had been enabled.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}

}  // namespace

// Each placeholder gets the pig's bonus followed by the highlighted ring part. For planting with
// a0 = 0.5 and r0 = 0.25, {0} becomes "50" plus the highlighted "(+25%)", and {1} is made the same
// way from a1 and r1.
std::string RolePanel::BonusLine(RoleState job, float a0, float a1, float r0, float r1) {
    const Line line = LineOf(job);
    if (!line.key) return {};
    const std::string w0 = RingText(r0);
    // For feeding, r1 is ignored and the text of r0 stands after both values.
    const std::string w1 = line.firstRingTwice ? w0 : RingText(r1);
    const std::string format = KoroGame::LanguageModule::Instance().GetLanguage(line.key);
    const std::string first = Percent(a0) + w0;
    if (line.values == 1) return engine::NumberText::Format(format, first);
    return engine::NumberText::Format(format, first, Percent(a1) + w1);
}

void RolePanel::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RolePanel::UpdatePPNotice));
    Bind(addButton, [this] {
        KoroFramework::PlaySound(kAddSound);
        KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ShowRoles, workingPlaceID, roleState);
    });
    Bind(ppRecoverButton, [this] {
        KoroFramework::PlaySound(kPigSound);
        KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Bag, BagType::coffee, roleID);
    });
    Bind(removeButton, [this] { Remove(); });
}

void RolePanel::OnDisable() {
    // Names the same object and method as the registration in OnEnable; the two have to change
    // together.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEPP, NoticeCall(this, &RolePanel::UpdatePPNotice));
}

void RolePanel::Init(int place, RoleState job) {
    workingPlaceID = place;
    roleState = job;
    // Role 0 means an empty card: UpdatePP returns early on it, so an UPDATEPP notice leaves the
    // card alone.
    roleID = 0;
    SetActive(addButton, true);
    SetActive(rolePanel, false);
    if (roleMessageText) roleMessageText->SetText({});
}

void RolePanel::Set(int id) {
    SetActive(addButton, false);
    SetActive(rolePanel, true);
    roleID = id;
    const auto role = KoroGame::RoleModule::Instance().GetRole(id);
    if (rolePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        // An item without a picture gets an empty path, so the previous pig's picture does not
        // stay on the card.
        rolePic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(id));
    if (role) {
        if (strText) strText->SetText(std::to_string(role->power));
        if (intText) intText->SetText(std::to_string(role->intelligence));
        if (dilText) dilText->SetText(std::to_string(role->diligent));
        if (lucText) lucText->SetText(std::to_string(role->luck));
        // The pig's own state replaces the job given to Init. The bonus line below and the choice
        // of notices in Remove both follow this value.
        roleState = role->state;
    }
    if (roleMessageText && roleID != 0 && role) {
        const std::vector<float> a = MyTool::GetRoleAllAddition(id);
        const std::vector<float> r = MyTool::GetRoleWeaponAddition(id);
        // Missing entries count as 0, so a short list of bonuses still yields a complete line.
        auto at = [](const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; };
        roleMessageText->SetText(BonusLine(roleState, at(a, 0), at(a, 1), at(r, 0), at(r, 1)));
    }
    // Needs roleID to be set already, since UpdatePP takes the pig from there.
    UpdatePP();
}

void RolePanel::UpdatePP() {
    if (roleID == 0) return;
    auto& roles = KoroGame::RoleModule::Instance();
    const int p = roles.GetPP(roleID);
    const int m = roles.GetPP_Max(roleID);
    if (ppText) ppText->SetText(std::to_string(p) + "/" + std::to_string(m));
    // A pig without a maximum shows an empty bar.
    if (ppSlider) ppSlider->SetValue(m > 0 ? static_cast<float>(p) / static_cast<float>(m) : 0.0f);
}

// Neither Init nor Set touches this button, so the last call of CanRemove or CantRemove stays in
// force when the card changes to another pig.
void RolePanel::CanRemove() {
    SetActive(removeButton, true);
}

void RolePanel::CantRemove() {
    SetActive(removeButton, false);
}

void RolePanel::Remove() {
    KoroFramework::PlaySound(kPigSound);
    // Copied first because a listener of the notices below may call Init, which sets roleID to 0;
    // REMOVEPIGINSCENES still has to name the freed pig.
    const int pig = roleID;
    KoroGame::RoleModule::Instance().FreeRole(pig);
    // Sent after FreeRole so that listeners find the pig already freed when they read the roles.
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    if (roleState == RoleState::planting || roleState == RoleState::fishFarming ||
        roleState == RoleState::fishing) {
        NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES, engine::Args{engine::Box(pig)});
        NoticeTool::Broadcast(NoticeEnum::CLOSEFISHROLEUI);
    }
}

void RolePanel::RegisterComponent() {
    using engine::Field;
    // roleID and roleState are not among the fields, as Init and Set fill them at run time.
    engine::ComponentRegistry::Register<RolePanel>(
        "RolePanel",
        {Field<RolePanel>("nameText", &RolePanel::nameText), Field<RolePanel>("strText", &RolePanel::strText),
         Field<RolePanel>("intText", &RolePanel::intText), Field<RolePanel>("dilText", &RolePanel::dilText),
         Field<RolePanel>("lucText", &RolePanel::lucText),
         Field<RolePanel>("roleMessageText", &RolePanel::roleMessageText),
         Field<RolePanel>("addButton", &RolePanel::addButton),
         Field<RolePanel>("rolePanel", &RolePanel::rolePanel),
         Field<RolePanel>("removeButton", &RolePanel::removeButton),
         Field<RolePanel>("rolePic", &RolePanel::rolePic), Field<RolePanel>("ppSlider", &RolePanel::ppSlider),
         Field<RolePanel>("ppText", &RolePanel::ppText),
         Field<RolePanel>("ppRecoverButton", &RolePanel::ppRecoverButton),
         Field<RolePanel>("workingPlaceID", &RolePanel::workingPlaceID)});
}

void RolePanelWithMessage::RegisterComponent() {
    engine::ComponentRegistry::Register<RolePanelWithMessage>(
        "RolePanelWithMessage",
        {engine::Field<RolePanelWithMessage>("roleMessagePanel", &RolePanelWithMessage::roleMessagePanel)});
}
