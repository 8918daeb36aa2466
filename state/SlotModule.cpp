/*
 * Holds the unlocked slots and announces their changes. AddSlot and UpgradeSlotLevel share one
 * path: change dic, save, send the analytics event, then re-check the tasks, with the upgrade
 * broadcast coming just before that check. The counting and listing methods scan the whole
 * dictionary on each call.
 */
#include "state/SlotModule.h"

#include <string>

#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "state/GameAnalyticsModule.h"
#include "state/TaskModule.h"
#include "tables/SlotData.h"

namespace KoroGame {

void SlotModule::AddSlot(int key, SlotSeri slot) {
    if (dic.Contains(key)) {
        engine::Log::Warning("已存在槽" + std::to_string(key));
        // Returning here keeps a repeated unlock from sending a second event or task check.
        SaveMessage();
        return;
    }
    dic.Add(key, slot);
    SaveMessage();

    GameAnalyticsModule::Properties properties;
    properties.Set(TD::SlotID, std::to_string(key));
    properties.Set(TD::SlotType, SlotTypeText(key));
    GameAnalyticsModule::Instance().OnEvent(TD::SlotUnlock, properties);
    TaskModule::Instance().CheckTask();
}

void SlotModule::RemoveSlot(int key) {
    dic.Remove(key);
    SaveMessage();
}

void SlotModule::UpgradeSlotLevel(int key) {
    SlotSeri* slot = dic.Find(key);
    if (!slot) {
        SaveMessage();
        return;
    }
    // Find gives a pointer into dic, so this raises the stored level itself. The new level is
    // copied before saving, and the event below reports that copy.
    slot->level += 1;
    const int level = slot->level;
    SaveMessage();

    GameAnalyticsModule::Properties properties;
    properties.Set(TD::SlotID, std::to_string(key));
    properties.Set(TD::SlotType, SlotTypeText(key));
    properties.Set(TD::SlotLevel, std::to_string(level));
    GameAnalyticsModule::Instance().OnEvent(TD::SlotUpgrade, properties);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPGRADEBUILDING, engine::Args{key});
    TaskModule::Instance().CheckTask();
}

int SlotModule::GetSlotLevel(int key) const {
    const SlotSeri* slot = dic.Find(key);
    return slot ? slot->level : 0;
}

void SlotModule::ChangeOtherID(int slotID, int otherID) {
    SlotSeri* slot = dic.Find(slotID);
    if (!slot) {
        engine::Log::Warning("SlotModule.ChangeOtherID: slot " + std::to_string(slotID) + " is not unlocked");
        // Unlike UpgradeSlotLevel, this refusal returns without saving.
        return;
    }
    slot->otherID = otherID;
    SaveMessage();
}

int SlotModule::GetSlotCount(SlotType slotType) const {
    int n = 0;
    for (const auto& [id, slot] : dic)
        if (slot.slotType == slotType) ++n;
    return n;
}

int SlotModule::GetSlotCount_Visitor() const {
    int n = 0;
    for (const auto& [id, slot] : dic)
        if (IsVisitorSlotType(slot.slotType)) ++n;
    return n;
}

std::vector<int> SlotModule::FindAllSlotID(SlotType slotType) const {
    std::vector<int> ids;
    for (const auto& [id, slot] : dic)
        if (slot.slotType == slotType) ids.push_back(id);
    return ids;
}

bool SlotModule::IsVisitorSlotType(SlotType type) {
    auto v = static_cast<int>(type);
    // The range test depends on the numbering in SlotType: planting is 0 and zoo is 6, so a member
    // inserted among them would change which types count. Kitchen (16) and classRoom (17) lie
    // outside the range and are named singly, while pub (15) gives false.
    return (v >= 0 && v <= 6) || type == SlotType::kitchen || type == SlotType::classRoom;
}

std::string SlotModule::SlotTypeText(int key) {
    auto row = SlotData::GetData(key);
    // A slot without a row still gets its analytics event, with an empty type text.
    return row ? row->Type : std::string();
}

}  // namespace KoroGame
