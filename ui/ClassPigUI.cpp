/*
 * Fills the book result window from its opening arguments and from the pig's present record. The
 * old attributes arrive as a list because the record already holds the new values by then. Init
 * stores the arguments and calls Show, which writes the old values and at most one new one.
 */
#include "ui/ClassPigUI.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "tables/BookData.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void ClassPigUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSECLASSPIGUI, NoticeCall(this, &ClassPigUI::CloseNotice));
    PanelButtons::Rebind(nextButton, [this] {
        KoroFramework::PlaySound(kNextSound);
        HideFrame(frameEnum);
    });
}

void ClassPigUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSECLASSPIGUI, NoticeCall(this, &ClassPigUI::CloseNotice));
}

void ClassPigUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Position 0 holds the window id, so the window's own arguments begin at 1.
    roleID = engine::Arg<int>(args, 1);
    bookID = engine::Arg<int>(args, 2);
    oldProperty = engine::Arg<std::vector<int>>(args, 3);
    Show();
}

void ClassPigUI::Show() {
    if (nameText) nameText->SetText(MyTool::GetItemName(roleID));
    if (rolePic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(roleID);
        rolePic->SetSprite(picture ? picture->path : std::string());
    }
    for (std::size_t i = 0; i < text.size() && i < oldProperty.size(); ++i)
        if (text[i]) text[i]->SetText(std::to_string(oldProperty[i]));
    // All new-value lines are hidden first, so each early return below leaves the old values
    // standing alone.
    for (const auto& line : text_Add)
        if (line) line->gameObject().SetActive(false);
    const auto book = BookData::GetData(bookID);
    if (!book || book->Type.empty() || book->Type[0].empty()) return;
    const auto role = KoroGame::RoleModule::Instance().GetRole(roleID);
    const std::string& type = book->Type[0];
    std::size_t index = 0;
    int now = 0;
    // The index must follow the order of oldProperty. For a power book that raised 12 to 15,
    // text[0] reads "12" and text_Add[0] "-> 15". A pig that cannot be found gives 0.
    if (type == "power") {
        index = 0;
        now = role ? role->power : 0;
    } else if (type == "intelligence") {
        index = 1;
        now = role ? role->intelligence : 0;
    } else if (type == "diligent") {
        index = 2;
        now = role ? role->diligent : 0;
    } else if (type == "luck") {
        index = 3;
        now = role ? role->luck : 0;
    } else {
        // A type outside these four is only logged, and no new value is shown.
        engine::Log::Info("检查");
        return;
    }
    if (index >= text_Add.size() || !text_Add[index]) return;
    text_Add[index]->gameObject().SetActive(true);
    text_Add[index]->SetText("-> " + std::to_string(now));
}

void ClassPigUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<ClassPigUI>(
        "ClassPigUI",
        {Field<ClassPigUI>("box", &ClassPigUI::box), Field<ClassPigUI>("rolePic", &ClassPigUI::rolePic),
         Field<ClassPigUI>("nameText", &ClassPigUI::nameText), Field<ClassPigUI>("text", &ClassPigUI::text),
         Field<ClassPigUI>("text_Add", &ClassPigUI::text_Add),
         Field<ClassPigUI>("nextButton", &ClassPigUI::nextButton)});
}
