/*
 * Covers the screen with a tip until told to go. Init picks the tip, and the close notice, heard
 * only between OnEnable and OnDisable, starts a timer that ends in Close.
 */
#include "ui/LoadingUI.h"

#include <vector>

#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RandomTools.h"
#include "state/MyTool.h"
#include "tables/TipsData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void LoadingUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    const std::vector<int> keys = TipsData::GetKeys();
    if (keys.empty()) {
        engine::Log::Error("LoadingUI: TipsData has no tip to show");
    } else {
        // The size is passed as the upper bound, so the draw has to leave it out: with 3 keys the
        // index must be 0, 1 or 2.
        const int index = KoroFramework::RandomTools::GetRandomInt(0, static_cast<int>(keys.size()));
        if (tipsText) tipsText->text = MyTool::GetItemMessage(keys[static_cast<std::size_t>(index)]);
    }
    // Sent even when the table has no tips, since hiding the mask does not depend on the text.
    NoticeTool::Broadcast(NoticeEnum::SETGUIDEMASKSTATE, engine::Args{engine::Box(false)});
}

void LoadingUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSELOADINGUI, NoticeCall(this, &LoadingUI::CloseLoadingUI));
}

void LoadingUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSELOADINGUI, NoticeCall(this, &LoadingUI::CloseLoadingUI));
}

void LoadingUI::CloseLoadingUI(NoticeEnum, engine::Args&) {
    Invoke([this] { Close(); }, kCloseDelaySeconds);
}

void LoadingUI::Close() {
    HideFrame(frameEnum);
}
