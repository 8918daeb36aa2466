/*
 * Closes the skip window by either of two routes, its button or a notice, both ending in Close.
 * The notice is registered while the window is enabled and removed when it is disabled, so the two
 * calls must stay paired.
 */
#include "ui/OpenAnimUI.h"

#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroFramework::PlaySound;
using KoroFramework::Sound;

void OpenAnimUI::OnEnable() {
    if (jumpButton) {
        // Clearing first keeps repeated enabling from stacking handlers, which would broadcast the
        // skip several times per click.
        jumpButton->onClick.RemoveAllListeners();
        jumpButton->onClick.AddListener([this] {
            NoticeTool::Broadcast(NoticeEnum::JUMPOPENANIM);
            Close();
        });
    }
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEOPENANIMUI, NoticeCall(this, &OpenAnimUI::OnCloseNotice));
}

void OpenAnimUI::OnDisable() {
    // Names the same object, method and notice as the registration in OnEnable.
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEOPENANIMUI, NoticeCall(this, &OpenAnimUI::OnCloseNotice));
}

void OpenAnimUI::OnCloseNotice(NoticeEnum, engine::Args&) {
    Close();
}

void OpenAnimUI::Close() {
    PlaySound(Sound::closeWindow);
    HideFrame(frameEnum);
}

void OpenAnimUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    const char* name = kind == KoroGame::FrameAniType::In    ? "In"
                       : kind == KoroGame::FrameAniType::Out ? "Out"
                                                             : "Custom";
    engine::Log::Info(std::string("完成动作类型") + name);
}
