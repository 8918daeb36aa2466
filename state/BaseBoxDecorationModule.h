#pragma once
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// Which decoration (DecorationData id) stands on which decoration plot of the home map, and
// the extra maximum stamina the decorations' beauty gives every pig: one point per full 10
// beauty, up to MaxPPAdd of NumValueData. Saved under "BASEBOXDECORATIONDIC1"
// (Dictionary<int, int>).
class BaseBoxDecorationModule : public DicModule<BaseBoxDecorationModule, int, int> {
  public:
    static constexpr std::string_view save = "BASEBOXDECORATIONDIC1";

    // Sets the plot's decoration, replacing one already there; saves.
    void AddDecoration(int baseID, int targetID);
    // Removes the plot's decoration when present; saves in every case.
    void RemoveDecoration(int baseID);
    // The decoration on the plot. A plot without one is logged and answers 0.
    int GetBaseDecorationID(int baseID) const;
    // Whether the plot holds a decoration.
    bool BaseIsUnlock(int baseID) const { return dic.Contains(baseID); }

    // The sum of BeautyValue over the placed decorations, 0 when none (a decoration without a
    // table row adds nothing; the table logs it).
    int GetAllDecorationBeautyValue() const;
    // min(MaxPPAdd, beauty / 10).
    int GetDecorationAddPP() const;
    bool PPAddIsMax() const;
    // Beauty still missing for the next bonus point (10 at a multiple of 10); 0 at the maximum.
    int GetNextAddPPBetween() const;

    // Empties the dictionary in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static int MaxPPAdd();
};

}  // namespace KoroGame
