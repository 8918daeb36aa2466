#pragma once
#include <string>
#include <vector>

#include "state/ItemSeri.h"
#include "tables/Module.h"

namespace KoroGame {

// Charges the player for whatever is bought or built with game items and currencies. A cost is
// checked whole against the stock before anything is taken: either every line is charged or
// none. A refusal tells the player in the message dialog, 0.1 s of game time later (the routine
// runs on this module's own object, which survives scene loads, so the message still appears
// when the calling window has closed meanwhile). Holds no state and saves nothing itself; the
// owning modules save what is charged.
class PayModule : public KoroFramework::Module<PayModule> {
  public:
    static constexpr int coinID = 1;
    static constexpr int woodID = 2;
    static constexpr int stoneID = 3;
    static constexpr int diamondID = 4;

    // The delay of a shortage message, in seconds of game time.
    static constexpr float kMessageDelay = 0.1f;

    void Init() override {}

    // Charges every line of the cost, or nothing. Lines of one item are added up before they
    // are compared with the stock. Refused with "资源不足" when an item is short, and when a
    // line names a kind that keeps no count (books, animals, pigs ...: such a cost could never
    // be taken), which is also logged as an error. A negative amount is refused with an error
    // log and no message. An empty cost is paid at once. On success the lines are charged in
    // list order through MyTool::ReduceItem.
    bool Pay(const std::vector<ItemSeri>& items);
    // Charges `count` coins: "金币不足" when short; otherwise PLAYSOUND [6] and the charge.
    bool PayCoin(int count);
    // Charges `count` diamonds: "钻石不足" when short; otherwise PLAYSOUND [6] and the charge.
    bool PayDiamond(int count);

  private:
    bool PayCurrency(int id, int count, const std::string& shortText);
    // Shows the translated text in the message dialog after kMessageDelay.
    void ShowShortage(const std::string& text);
};

}  // namespace KoroGame
