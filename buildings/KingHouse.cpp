/*
 * Derives the look of the king's house from the number of kings met: Init works out the level,
 * adds the slot, switches the object groups and places the model. Start and each UPDATEKINGHOUSE
 * notice both run it, so it has to give the same result when repeated.
 */
#include "buildings/KingHouse.h"

#include <algorithm>

#include "buildings/HouseModel.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/KingModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void KingHouse::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEKINGHOUSE, NoticeCall(this, &KingHouse::UpdateHouse));
    PlotParts::Rebind(idleButton, [this] { Tap(); });
}

void KingHouse::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEKINGHOUSE, NoticeCall(this, &KingHouse::UpdateHouse));
}

void KingHouse::UpdateHouse(NoticeEnum, engine::Args&) {
    Init();
}

void KingHouse::Init() {
    if (buildingID == 0) buildingID = MyTool::GetbuildingID(buildingEnum);
    const int kings = static_cast<int>(KoroGame::KingModule::Instance().GetAllKing().size());
    // 2 kings give level 2, 7 give level 5, and none gives 0, which IsBuilt reads as not built.
    level = std::min(kings, kTopLevel);
    auto& slots = KoroGame::SlotModule::Instance();
    // The HaveKey test keeps later refreshes from adding the slot again.
    if (kings >= 1 && !slots.HaveKey(buildingID))
        slots.AddSlot(buildingID, SlotSeri(buildingID, 1, SlotType::building));
    PlotParts::Show(lockObjects, kings == 0);
    PlotParts::Show(builtObjects, kings > 0);
    engine::GameObject& holder = stageParent ? *stageParent : gameObject();
    // Level 0 has no model and ShowLevel would log an error for it, so an empty path clears the
    // holder instead.
    if (kings > 0)
        HouseModel::ShowLevel(holder, buildingID, level);
    else
        HouseModel::Replace(holder, "");
}

void KingHouse::Tap() {
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(3);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_King);
}

void KingHouse::RegisterComponent() {
    using engine::Field;
    using T = KingHouse;
    engine::ComponentRegistry::Register<T>(
        "KingHouse", {Field<T>("buildingEnum", &T::buildingEnum), Field<T>("idleButton", &T::idleButton),
                      Field<T>("lockObjects", &T::lockObjects), Field<T>("builtObjects", &T::builtObjects),
                      Field<T>("stageParent", &T::stageParent)});
}
