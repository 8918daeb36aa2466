/*
 * Ties a sign to a work place and keeps its look in step with the workers there. Awake settles
 * slotID and the plots in landID once, by a different route for each kind of sign. Init then
 * derives the look from the stored slots and workers, and Refresh repeats it whenever workers or
 * buildings change, before passing the news on to the plots.
 */
#include "lands/FishRoleSign.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/Fishing.h"
#include "lands/PlotParts.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "tables/LandAndSlotData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::SlotModule;

// Returns null if the chain of parents ends before the wanted level, so callers test the result.
// With levels 0 it returns the object itself.
engine::GameObject* FishRoleSign::Above(engine::GameObject& from, int levels) {
    engine::GameObject* o = &from;
    for (int i = 0; i < levels && o; ++i)
        o = o->Parent();
    return o;
}

void FishRoleSign::Awake() {
    if (roleSignType == RoleSignType::fishing) {
        engine::GameObject* holder = Above(gameObject(), 2);
        // The spot's own id replaces the template value. If no Fishing component is found two
        // levels up, slotID keeps what the template gave it.
        if (const Fishing* spot = holder ? holder->GetComponent<Fishing>() : nullptr) slotID = spot->slotID;
        landID[0] = slotID;
    } else if (roleSignType == RoleSignType::zoo) {
        engine::GameObject* holder = Above(gameObject(), 3);
        if (holder && zooLandIdHook) slotID = zooLandIdHook(*holder);
        landID[0] = slotID;
    } else if (auto row = LandAndSlotData::GetData(slotID)) {
        // A work place can serve two plots. If its row names only one, the second entry stays 0.
        for (std::size_t i = 0; i < 2 && i < row->CorrespondingID.size(); ++i)
            landID[i] = row->CorrespondingID[i];
    }
    Init();
}

void FishRoleSign::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &FishRoleSign::Refresh));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &FishRoleSign::Refresh));
}

void FishRoleSign::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &FishRoleSign::Refresh));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &FishRoleSign::Refresh));
}

void FishRoleSign::Init() {
    SlotModule& slots = SlotModule::Instance();
    // One open plot is enough to show the sign. This return also keeps the work place's slot from
    // being made too early.
    if (!slots.HaveKey(landID[0]) && !slots.HaveKey(landID[1])) {
        PlotParts::Show(roleButton, false);
        PlotParts::Show(removeRoleButton, false);
        return;
    }
    // Both looks react to a press in the same way. This runs on every refresh, so the handler is
    // rebound rather than added anew.
    for (const auto& look : {roleButton, removeRoleButton})
        if (look)
            if (auto* button = look->GetComponent<engine::Button>())
                PlotParts::Rebind(engine::Ref<engine::Button>(button), [this] { Press(); });
    // Init runs many times, so the slot is made only while it is missing; an existing one keeps
    // its data.
    if (roleSignType == RoleSignType::farm && !slots.HaveKey(slotID))
        slots.AddSlot(slotID, SlotSeri(slotID, 1, SlotType::farmRole));
    if (roleSignType == RoleSignType::fish && !slots.HaveKey(slotID))
        slots.AddSlot(slotID, SlotSeri(slotID, 1, SlotType::fishRole));
    // 0 means nobody works here, and exactly one of the two looks is then shown.
    roleID = PlotParts::FirstPig(slotID);
    PlotParts::Show(removeRoleButton, roleID != 0);
    PlotParts::Show(roleButton, roleID == 0);
}

// Farm, fish and zoo share one window and differ in the RoleState passed along; the fishing window
// needs only the place.
void FishRoleSign::Press() {
    if (!PlotParts::CanTapMap()) return;
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(3)});
    using FE = FrameData::FrameEnum;
    switch (roleSignType) {
        case RoleSignType::farm:
            KoroFramework::OpenWindow(FE::UI_ShowWorkingRole, slotID, RoleState::planting);
            break;
        case RoleSignType::fish:
            KoroFramework::OpenWindow(FE::UI_ShowWorkingRole, slotID, RoleState::fishFarming);
            break;
        case RoleSignType::zoo:
            KoroFramework::OpenWindow(FE::UI_ShowWorkingRole, slotID, RoleState::feeding);
            break;
        case RoleSignType::fishing:
            KoroFramework::OpenWindow(FE::UI_Fishing, slotID);
            break;
    }
}

// Init goes first, so the work place's slot exists by the time the plots hear of the change. The
// notice carries the work place's id, which FishLand::ListenRoleButton compares with its own
// WorkPlace.
void FishRoleSign::Refresh(NoticeEnum, engine::Args&) {
    Init();
    // Zoo and fishing signs pass nothing on; a Fishing spot listens to RESORTWORKINGROLE itself.
    if (roleSignType == RoleSignType::farm)
        NoticeTool::Broadcast(NoticeEnum::LISTENFARMROLEBUTTON, engine::Args{engine::Box(slotID)});
    else if (roleSignType == RoleSignType::fish)
        NoticeTool::Broadcast(NoticeEnum::LISTENFISHROLEBUTTON, engine::Args{engine::Box(slotID)});
}

void FishRoleSign::RegisterComponent() {
    using engine::Field;
    using C = FishRoleSign;
    engine::EnumNames::Register<RoleSignType>({{"farm", RoleSignType::farm},
                                               {"fish", RoleSignType::fish},
                                               {"fishing", RoleSignType::fishing},
                                               {"zoo", RoleSignType::zoo}});
    engine::ComponentRegistry::Register<C>(
        "FishRoleSign",
        {Field<C>("roleSignType", &C::roleSignType), Field<C>("slotID", &C::slotID),
         Field<C>("roleButton", &C::roleButton), Field<C>("removeRoleButton", &C::removeRoleButton)});
}
