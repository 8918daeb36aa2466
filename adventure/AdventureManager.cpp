/*
 * Turns the INITADVENTURESCENE notice into the opening of the area map, with the top bar taken
 * down first and shown again last. It listens only between OnEnable and OnDisable, so the notice
 * has no effect through this object while it is disabled.
 */
#include "adventure/AdventureManager.h"

#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "world/AdventureType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

void AdventureManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::INITADVENTURESCENE,
                               NoticeCall(this, &AdventureManager::InitAdventureScene));
}

void AdventureManager::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::INITADVENTURESCENE,
                                 NoticeCall(this, &AdventureManager::InitAdventureScene));
}

void AdventureManager::InitAdventureScene(NoticeEnum, engine::Args& args) {
    const AdventureType kind = engine::Arg<AdventureType>(args, 0);
    // The size check makes the id optional: AdventureSpecialEvent::Collect sends only the kind,
    // and the area map then gets id 1.
    const int id = args.size() > 1 ? engine::Arg<int>(args, 1) : 1;
    KoroGame::KoroFrame::HideFrame(FrameEnum::TopFence);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_AdventureAreaMap, kind, false, id);
    // The top bar opens after the area map so that it lies above it.
    KoroGame::KoroFrame::ShowFrame(FrameEnum::TopFence);
}

void AdventureManager::RegisterComponent() {
    engine::ComponentRegistry::Register<AdventureManager>("AdventureManager");
}
