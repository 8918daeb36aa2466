#include "ui/OpenAnimUI.h"

#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void OpenAnimUI::OnEnable() {
    if (jumpButton) {
        jumpButton->onClick.RemoveAllListeners();
        jumpButton->onClick.AddListener([this] {
            NoticeTool::Broadcast(NoticeEnum::JUMPOPENANIM);
            Close();
        });
    }
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEOPENANIMUI, NoticeCall(this, &OpenAnimUI::OnCloseNotice));
}

void OpenAnimUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEOPENANIMUI, NoticeCall(this, &OpenAnimUI::OnCloseNotice));
}

void OpenAnimUI::OnCloseNotice(NoticeEnum, engine::Args&) {
    Close();
}

void OpenAnimUI::Close() {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(5)});
    HideFrame(frameEnum);
}

void OpenAnimUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    const char* name = kind == KoroGame::FrameAniType::In    ? "In"
                       : kind == KoroGame::FrameAniType::Out ? "Out"
                                                             : "Custom";
    engine::Log::Info(std::string("完成动作类型") + name);
}
