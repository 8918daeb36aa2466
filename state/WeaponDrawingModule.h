#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The player's stock of weapon drawings, the blueprints the smithy forges equipment from,
// counted per WeapondrawingData id. Saved whole under "WEAPONDRAWINGDIC" (Dictionary<int, int>)
// after every change, also after a refused removal. An id leaves the stock when its count
// reaches 0. The dictionary is not readable from outside: ask the operations.
class WeaponDrawingModule : public StateModule<WeaponDrawingModule> {
  public:
    static constexpr std::string_view save = "WEAPONDRAWINGDIC";

    void LoadMessage() { LoadStructValue(save, dic); }
    void SaveMessage() { SaveStructValue(save, dic); }

    // Adds `count` to the held count, making the entry when missing; saves. Refused with a log,
    // nothing changed: a negative count, and a new id without a WeapondrawingData row. A count
    // that would pass the int range stops at its top.
    void AddWeaponDrawing(int weaponDrawingID, int count);
    // Takes `count` when at least that many are held ("成功减少图纸{0} {1}个", and
    // "图纸{0}数量已为0,删除物品" when the entry goes). Otherwise logs "物品{0}数量不足" and changes
    // nothing. Saves in every case; a negative count is refused with a log and saves nothing.
    void ReduceItems(int weaponDrawingID, int count);
    // The count held, logged as "图纸{0}数量为{1}"; a drawing not held logs "当前未拥有物品{0}" and
    // answers 0.
    int GetWeaponDrawingCount(int weaponDrawingID) const;

    // Every held drawing id, by MyTool::SortItems.
    std::vector<int> FindAllWeaponDrawing() const;
    // Every WeapondrawingData id whose WeaponLevel is at most `level`, in table order.
    std::vector<int> FindAllWeaponDrawingDataUnderLevel(int level) const;

    bool HaveKey(int key) const { return dic.Contains(key); }
    // Empties the stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughOrSave;

  private:
    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
