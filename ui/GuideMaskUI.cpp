/*
 * Listens for two notices while active: one switches the mask object, the other closes the whole
 * window.
 */
#include "ui/GuideMaskUI.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void GuideMaskUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::SETGUIDEMASKSTATE,
                               NoticeCall(this, &GuideMaskUI::SetGuideMaskState));
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEGUIDEMASK, NoticeCall(this, &GuideMaskUI::Close));
}

void GuideMaskUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::SETGUIDEMASKSTATE,
                                 NoticeCall(this, &GuideMaskUI::SetGuideMaskState));
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEGUIDEMASK, NoticeCall(this, &GuideMaskUI::Close));
}

void GuideMaskUI::SetGuideMaskState(NoticeEnum, engine::Args& args) {
    // The flag is read before guideMask is checked, so the notice must carry a bool even when no
    // mask object is set.
    const bool on = engine::Arg<bool>(args, 0);
    if (guideMask) guideMask->SetActive(on);
}

void GuideMaskUI::Close(NoticeEnum, engine::Args&) {
    // Closing goes through HideFrame with the window's own id, whereas SetGuideMaskState leaves
    // the window open.
    HideFrame(frameEnum);
}

void GuideMaskUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GuideMaskUI>(
        "GuideMaskUI", {Field<GuideMaskUI>("guideMask", &GuideMaskUI::guideMask)});
}
