/*
 * Subscribes one Close handler to each notice in closers_ on enable and takes the same object and
 * method pair off on disable, so a derived window that overrides OnEnable must still call this one
 * or no notice closes it.
 */
#include "adventure/AdventureFrame.h"

#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "world/AdventureType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void AdventureFrame::OnEnable() {
    for (NoticeEnum id : closers_)
        NoticeTool::RegisterNotice(id, NoticeCall(this, &AdventureFrame::Close));
}

void AdventureFrame::OnDisable() {
    for (NoticeEnum id : closers_)
        NoticeTool::UnRegisterNotice(id, NoticeCall(this, &AdventureFrame::Close));
}

void AdventureFrame::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void AdventureFrame::BackToAreaMap() {
    NoticeTool::Broadcast(NoticeEnum::UPDATEADVENTUREAREAMAP,
                          engine::Args{engine::Box(FrameData::FrameEnum::UI_AdventureAreaMap),
                                       engine::Box(AdventureType::main), engine::Box(true)});
}
