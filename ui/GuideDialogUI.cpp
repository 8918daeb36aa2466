/*
 * Shows the guide step's text in a box and moves that box between its template place and the
 * mirrored one. Start records the place and hides the box, so it has to run before the first
 * CHANGEGUIDEMESSAGE; a step shown earlier would be placed around {0, 0} and then hidden. The
 * handlers are reached through notices registered while the object is active, and guideID
 * remembers the last step accepted.
 */
#include "ui/GuideDialogUI.h"

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "tables/LogicData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void GuideDialogUI::Start() {
    guideID = kNoStep;
    if (!guideDialog) return;
    defaultPos = engine::RectTransform::Of(*guideDialog).AnchoredPosition();
    guideDialog->SetActive(false);
}

void GuideDialogUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CHANGEGUIDEMESSAGE,
                               NoticeCall(this, &GuideDialogUI::ChangeGuideMessage));
    NoticeTool::RegisterNotice(NoticeEnum::HIDEGUIDEMESSAGE,
                               NoticeCall(this, &GuideDialogUI::HideGuideMessage));
    NoticeTool::RegisterNotice(NoticeEnum::ClOSEGUIDEDIALOG, NoticeCall(this, &GuideDialogUI::Close));
}

void GuideDialogUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CHANGEGUIDEMESSAGE,
                                 NoticeCall(this, &GuideDialogUI::ChangeGuideMessage));
    NoticeTool::UnRegisterNotice(NoticeEnum::HIDEGUIDEMESSAGE,
                                 NoticeCall(this, &GuideDialogUI::HideGuideMessage));
    NoticeTool::UnRegisterNotice(NoticeEnum::ClOSEGUIDEDIALOG, NoticeCall(this, &GuideDialogUI::Close));
}

void GuideDialogUI::ChangeGuideMessage(NoticeEnum, engine::Args& args) {
    const int id = engine::Arg<int>(args, 0);
    if (id == guideID) return;
    std::shared_ptr<const LogicData> row = LogicData::GetData(id);
    if (!row) throw engine::Error("GuideDialogUI.ChangeGuideMessage: no LogicData row " + std::to_string(id));
    // The id is stored only once its row is found: an unknown id throws, keeps the previous step,
    // and throws again if it is repeated.
    guideID = id;
    if (!guideDialog) return;
    guideDialog->SetActive(true);
    // Each step is placed from defaultPos, not from the current position, so mirroring does not
    // add up: with a template y of -300, a top step sits at 300 and the next ordinary one is back
    // at -300.
    engine::RectTransform::Of(*guideDialog)
        .SetAnchoredPosition(row->TopDialog.Value() ? engine::Vec2{defaultPos.x, -defaultPos.y} : defaultPos);
    if (guideText) guideText->text = KoroGame::LanguageModule::Instance().GetLanguage(row->Message);
}

void GuideDialogUI::HideGuideMessage(NoticeEnum, engine::Args&) {
    if (guideDialog) guideDialog->SetActive(false);
}

void GuideDialogUI::Close(NoticeEnum, engine::Args&) {
    engine::GameObject::Destroy(&gameObject());
}

void GuideDialogUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GuideDialogUI>(
        "GuideDialogUI", {Field<GuideDialogUI>("guideDialog", &GuideDialogUI::guideDialog),
                          Field<GuideDialogUI>("guideText", &GuideDialogUI::guideText)});
}
