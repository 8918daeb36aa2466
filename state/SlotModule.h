#pragma once
#include <string_view>
#include <vector>

#include "state/SlotSeri.h"
#include "state/SlotType.h"
#include "state/StateModule.h"

namespace KoroGame {

// Every unlocked slot of every map with its level (a building's level is the level of its
// slot): farm plots, fish ponds, fishing spots, lumbering and mining points, home buildings,
// zoo pens, trade berths, bridges, research houses, signs, covers, the pub, kitchens, class
// rooms and factories. Saved under "SLOTDIC" (Dictionary<int, SlotSeri>) after every change.
//
// A change is saved before the modules and listeners that react to it run (analytics, the task
// check, UPGRADEBUILDING); they see the new state, and a failing one cannot keep it from the
// store.
class SlotModule : public DicModule<SlotModule, int, SlotSeri> {
  public:
    static constexpr std::string_view save = "SLOTDIC";

    // Unlocks the slot: stores `slot` under `key`, saves, reports "slot_unlock" and re-checks
    // the tasks. A key already held logs "已存在槽{0}" and keeps the stored slot (and saves).
    void AddSlot(int key, SlotSeri slot);
    // Removes the slot when held; saves in every case.
    void RemoveSlot(int key);
    // Raises the slot's level by one, saves, reports "slotupgrade", broadcasts UPGRADEBUILDING
    // with [key] and re-checks the tasks. A key not held changes nothing (and still saves).
    void UpgradeSlotLevel(int key);
    // The slot's level, 0 for a slot not unlocked.
    int GetSlotLevel(int key) const;
    // Sets the slot's second id and saves. A slot not unlocked is logged and nothing changes.
    void ChangeOtherID(int slotID, int otherID);

    // How many unlocked slots have the type.
    int GetSlotCount(SlotType slotType) const;
    int GetSlotCountBySlotType_Visitor(SlotType type) const { return GetSlotCount(type); }
    // How many slots are unlocked.
    int GetSlotCount() const { return dic.Count(); }
    // How many unlocked slots have a type the visitor centre counts (see IsVisitorSlotType).
    int GetSlotCount_Visitor() const;
    // The ids of the unlocked slots of the type, in dictionary order; the caller owns the list.
    std::vector<int> FindAllSlotID(SlotType slotType) const;

    // planting to zoo (0 to 6), kitchen and classRoom.
    static bool IsVisitorSlotType(SlotType type);

  private:
    // The Type text of the slot's SlotData row, or "" when it has none.
    static std::string SlotTypeText(int key);
};

}  // namespace KoroGame
