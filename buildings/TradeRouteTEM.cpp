/*
 * Fills one temporary-route entry of the picker and sends the player's choice. Set copies the
 * table row into the pictures and texts and binds the choose button to that slot and route. Choose
 * is static and works from its two arguments alone, which lets the fixed-route entries use it too.
 */
#include "buildings/TradeRouteTEM.h"

#include "buildings/TimedWork.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "tables/TradeRoutesData.h"

using KoroFramework::NoticeTool;

void TradeRouteTEM::Choose(int slotID, int routeID) {
    TimedWork::PlaySound(10);
    // The choice is broadcast before the close notice, so the picker is still open when it is
    // announced.
    NoticeTool::Broadcast(NoticeEnum::SETTRADEROUTE, engine::Args{engine::Box(slotID), engine::Box(routeID)});
    NoticeTool::Broadcast(NoticeEnum::CLOSESHOWTRADEROUTESUI);
}

void TradeRouteTEM::Set(int slotID, int routeID) {
    tradeSlotID = slotID;
    tradeRouteID = routeID;
    auto row = TradeRoutesData::GetData(routeID);
    if (!row) return;
    resource1ID = row->Resources1;
    resource2ID = row->Resources2;
    // The tuples hold pointers to the members, so one loop fills picture and name of both goods; a
    // missing picture gives an empty path.
    for (auto [pic, name, id] : {std::tuple{&resource1Pic, &resource1NameText, resource1ID},
                                 std::tuple{&resource2Pic, &resource2NameText, resource2ID}}) {
        if (*pic) {
            const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
            (*pic)->SetSprite(picture ? picture->path : std::string());
        }
        if (*name) (*name)->SetText(MyTool::GetItemName(id));
    }
    // Temporary routes have no level, so the first entry of the list is used, and an empty list
    // shows 0.
    if (resource1CountText)
        resource1CountText->SetText(
            std::to_string(row->Resources1Count.empty() ? 0 : static_cast<int>(row->Resources1Count[0])));
    if (resource2CountText) resource2CountText->SetText(std::to_string(static_cast<int>(row->Count)));
    if (timeText) timeText->SetText(MyTool::TimeFormat(row->TimeNeed));
    if (!chooseButton) return;
    // Set runs again when the entry is reused. The old listener carries the earlier slot and route
    // by value, so it has to go before the new one is added.
    chooseButton->onClick.RemoveAllListeners();
    chooseButton->onClick.AddListener([slotID, routeID] { Choose(slotID, routeID); });
}

void TradeRouteTEM::RegisterComponent() {
    using engine::Field;
    using T = TradeRouteTEM;
    engine::ComponentRegistry::Register<T>(
        "TradeRouteTEM",
        {Field<T>("timeText", &T::timeText), Field<T>("resource1Pic", &T::resource1Pic),
         Field<T>("resource2Pic", &T::resource2Pic), Field<T>("resource1NameText", &T::resource1NameText),
         Field<T>("resource2NameText", &T::resource2NameText),
         Field<T>("resource1CountText", &T::resource1CountText),
         Field<T>("resource2CountText", &T::resource2CountText), Field<T>("chooseButton", &T::chooseButton)});
}
