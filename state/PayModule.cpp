/*
 * Charges costs against the stock of MyTool. Pay first adds up the lines per item, then tests
 * every sum, and takes items only after the last test has passed. PayCoin and PayDiamond share
 * PayCurrency, which has one item to compare and plays a sound before it charges.
 */
#include "state/PayModule.h"

#include <cstdint>
#include <unordered_map>

#include "engine/Box.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"

namespace KoroGame {

namespace {

// One item of a cost with all its lines added up.
struct Need {
    int itemID;
    // Wider than int, so that several large lines of one item cannot wrap their sum.
    std::int64_t count;
};

}  // namespace

bool PayModule::Pay(const std::vector<ItemSeri>& items) {
    std::vector<Need> needs;
    std::unordered_map<int, std::size_t> index;
    for (const ItemSeri& line : items) {
        if (line.count < 0) {
            engine::Log::Error("PayModule.Pay: refused a cost of " + std::to_string(line.count) +
                               " of item " + std::to_string(line.itemID));
            return false;
        }
        // `index` maps an item to its place in `needs`. Lines of 3 and 4 for item 2 become one
        // need of 7, so a stock of 5 is refused although each line alone would fit.
        auto [it, added] = index.try_emplace(line.itemID, needs.size());
        if (added)
            needs.push_back({line.itemID, line.count});
        else
            needs[it->second].count += line.count;
    }
    for (const Need& need : needs) {
        // A sum of 0 passes this test even for a kind without a count, since nothing has to be
        // taken.
        if (need.count > 0 && !MyTool::HasItemStock(need.itemID)) {
            engine::Log::Error("PayModule.Pay: item " + std::to_string(need.itemID) +
                               " is of a kind that keeps no count and cannot be charged");
            ShowShortage("资源不足");
            return false;
        }
        if (MyTool::GetItemCount(need.itemID) < need.count) {
            ShowShortage("资源不足");
            return false;
        }
    }
    for (const ItemSeri& line : items)
        MyTool::ReduceItem(line.itemID, line.count);
    return true;
}

bool PayModule::PayCoin(int count) {
    return PayCurrency(coinID, count, "金币不足");
}

bool PayModule::PayDiamond(int count) {
    return PayCurrency(diamondID, count, "钻石不足");
}

bool PayModule::PayCurrency(int id, int count, const std::string& shortText) {
    // A negative count would pass the stock comparison below and reach ReduceItem as a charge.
    if (count < 0) {
        engine::Log::Error("PayModule: refused a charge of " + std::to_string(count) + " of item " +
                           std::to_string(id));
        return false;
    }
    if (MyTool::GetItemCount(id) < count) {
        ShowShortage(shortText);
        return false;
    }
    KoroFramework::PlaySound(KoroFramework::Sound::payCoins);
    MyTool::ReduceItem(id, count);
    return true;
}

void PayModule::ShowShortage(const std::string& text) {
    StartRoutine(MyTool::DelaySM(LanguageModule::Instance().GetLanguage(text), kMessageDelay));
}

}  // namespace KoroGame
