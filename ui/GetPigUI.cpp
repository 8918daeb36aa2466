/*
 * Presents a list of pigs page by page. Init stores the ids and shows the first page, and the next
 * button calls Show for each one after. Names, descriptions, pictures and traits are looked up by
 * id, while the four attributes come from the pig's own record, which RecordOf finds. indexNow
 * moves on at the end of Show, so it is the position of the next page.
 */
#include "ui/GetPigUI.h"

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"

using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

namespace {

// The record shown for the pig: the player's, else the kept one, else a new one of the kind.
std::shared_ptr<KoroGame::RoleSeri> RecordOf(int roleID) {
    // Each source that yields nothing passes on to the next, and the last makes a record, so the
    // result is never null and Show uses it unchecked.
    if (auto role = KoroGame::RoleModule::Instance().GetRole(roleID)) return role;
    KoroGame::RoleRecycleModule& recycle = KoroGame::RoleRecycleModule::Instance();
    if (recycle.HaveKey(roleID)) {
        if (auto role = recycle.GetRole(roleID)) return role;
    }
    return std::make_shared<KoroGame::RoleSeri>(roleID);
}

}  // namespace

void GetPigUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    if (box) box->SetActive(false);
    roles = engine::Arg<std::vector<int>>(args, 1);
    // Reset here because indexNow is also a template field and might hold another value.
    indexNow = 0;
    Show();
}

void GetPigUI::OnEnable() {
    if (!nextButton) return;
    nextButton->onClick.RemoveAllListeners();
    nextButton->onClick.AddListener([this] {
        PlaySound(Sound::next);
        Show();
    });
}

void GetPigUI::Show() {
    if (indexNow >= static_cast<int>(roles.size())) {
        Close();
        return;
    }
    if (box) {
        // Shown again so that its appearing clip plays for every pig.
        box->SetActive(false);
        box->SetActive(true);
    }
    const int roleID = roles[static_cast<std::size_t>(indexNow)];
    const std::shared_ptr<KoroGame::RoleSeri> role = RecordOf(roleID);
    if (nameText) nameText->SetText(MyTool::GetItemName(roleID));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(roleID));
    if (rolePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(roleID);
        rolePic->SetSprite(picture ? picture->path : std::string());
    }
    // This order must match the labels in abilityTexts; the loop stops at the shorter of the two.
    const int values[] = {role->power, role->intelligence, role->diligent, role->luck};
    for (std::size_t i = 0; i < abilityTexts.size() && i < std::size(values); ++i)
        if (abilityTexts[i]) abilityTexts[i]->SetText(std::to_string(values[i]));
    // All labels are hidden first, since the pig before may have had more traits: after one with
    // three, a pig with one would otherwise still show the second and third. Traits beyond the
    // last label are not shown.
    for (const auto& tag : tagsText)
        if (tag) tag->gameObject().SetActive(false);
    const std::vector<std::string> entries = MyTool::GetRoleEntry(roleID);
    for (std::size_t k = 0; k < entries.size() && k < tagsText.size(); ++k) {
        if (!tagsText[k]) continue;
        tagsText[k]->gameObject().SetActive(true);
        tagsText[k]->SetText(entries[k]);
    }
    ++indexNow;
}

void GetPigUI::Close() {
    HideFrame(frameEnum);
}

void GetPigUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GetPigUI>(
        "GetPigUI", {Field<GetPigUI>("box", &GetPigUI::box), Field<GetPigUI>("rolePic", &GetPigUI::rolePic),
                     Field<GetPigUI>("nameText", &GetPigUI::nameText),
                     Field<GetPigUI>("messageText", &GetPigUI::messageText),
                     Field<GetPigUI>("abilityTexts", &GetPigUI::abilityTexts),
                     Field<GetPigUI>("tagsText", &GetPigUI::tagsText),
                     Field<GetPigUI>("nextButton", &GetPigUI::nextButton),
                     Field<GetPigUI>("indexNow", &GetPigUI::indexNow)});
}
