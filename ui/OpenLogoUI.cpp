/*
 * Init schedules Close with a timer, so the window ends without any button or input.
 */
#include "ui/OpenLogoUI.h"

#include "framework/NoticeTool.h"

void OpenLogoUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    Invoke([this] { Close(); }, kShownSeconds);
}

void OpenLogoUI::Close() {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::INSSTARTUI);
    HideFrame(frameEnum);
}
