#pragma once
#include <initializer_list>

#include "buildings/MapButtons.h"
#include "engine/Box.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"
#include "world/AdventureType.h"

// What the side-adventure windows (the island and branch level windows and the team window)
// share: the notices that close them, and what they send when the player starts a fight or goes
// back to the area map.
namespace AdventureWindows {

// Registers (`listen`) or unregisters the window's Close for each of the notices; a window
// registers them when it becomes active and unregisters the same set when it becomes inactive.
template <typename W>
void CloseOn(W* window, std::initializer_list<NoticeEnum> ids, bool listen) {
    for (NoticeEnum id : ids) {
        if (listen)
            KoroFramework::NoticeTool::RegisterNotice(id, KoroFramework::NoticeCall(window, &W::Close));
        else
            KoroFramework::NoticeTool::UnRegisterNotice(id, KoroFramework::NoticeCall(window, &W::Close));
    }
}

// A fight begins: PLAYSOUND [1], FIGHTBEGIN [id1, id2, false, kind], then the adventure team
// window, the bottom bar (SETBASETABSTATE [false]), the sending window (its close notice
// `closeOwn`) and the area map close, in this order.
inline void BeginFight(int id1, int id2, AdventureType kind, NoticeEnum closeOwn) {
    using KoroFramework::NoticeTool;
    MapButtons::PlaySound(1);
    NoticeTool::Broadcast(NoticeEnum::FIGHTBEGIN, engine::Args{engine::Box(id1), engine::Box(id2),
                                                               engine::Box(false), engine::Box(kind)});
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
    NoticeTool::Broadcast(NoticeEnum::SETBASETABSTATE, engine::Args{engine::Box(false)});
    NoticeTool::Broadcast(closeOwn);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
}

// Back to the area map on the tab of `kind` with `id` selected: PLAYSOUND [5],
// UPDATEADVENTUREAREAMAP [UI_AdventureAreaMap, kind, true, id] (the area map's own opening
// arguments) and the adventure team window closes. The caller closes its own window after.
inline void BackToAreaMap(AdventureType kind, int id) {
    using KoroFramework::NoticeTool;
    MapButtons::PlaySound(5);
    NoticeTool::Broadcast(NoticeEnum::UPDATEADVENTUREAREAMAP,
                          engine::Args{engine::Box(FrameData::FrameEnum::UI_AdventureAreaMap),
                                       engine::Box(kind), engine::Box(true), engine::Box(id)});
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREROLEBAG);
}

}  // namespace AdventureWindows
