#pragma once
#include <functional>
#include <string>

#include "engine/Box.h"
#include "engine/OrderedDict.h"
#include "tables/Module.h"

// The game's analytics facade, a module of the registry. Gameplay code hands it an event name
// and named properties; this build sends nothing anywhere, so every operation is empty. The
// event names and property names are still the game's contract with the facade (see TD).
//
// A sink may be installed to watch the events (tests, or a later forwarder); with none, which
// is the game's case, OnEvent does nothing at all.
class GameAnalyticsModule : public KoroFramework::Module<GameAnalyticsModule> {
  public:
    // Property name to value; the values the game sends are texts.
    using Properties = engine::OrderedDict<std::string, engine::Box>;
    using Sink = std::function<void(const std::string& eventname, const Properties& properties)>;

    // The kinds of change SetProperty asks for.
    enum class UserDataOp : int { UserSet = 0, UserSetOnce = 1, UserAdd = 2, UserUnset = 3, UserAppend = 4 };

    void Init() override {}
    void InitSDK() {}
    void SetUser(const std::string&) {}
    void OnEvent(const std::string& eventname, const Properties& properties);
    void SetProperty(UserDataOp, const Properties&) {}

    // Installs (or, with an empty function, removes) the watcher of OnEvent.
    static void SetSink(Sink sink) { SinkSlot() = std::move(sink); }

  private:
    static Sink& SinkSlot();
};

// Event and property names of the analytics events.
namespace TD {
inline constexpr const char* PurchaseFailed = "purchase_failed";
inline constexpr const char* PurchaseInit = "purchase_init";
inline constexpr const char* ItemID = "itemID";
inline constexpr const char* Receipt = "receipt";
inline constexpr const char* Reason = "reason";
inline constexpr const char* TransactionID = "transactionID";
inline constexpr const char* Currency = "currency";
inline constexpr const char* LocalPrice = "amount";
inline constexpr const char* IsSuccess = "is_success";
inline constexpr const char* Logic = "logic";
inline constexpr const char* LogicID = "logicID";
inline constexpr const char* SlotUnlock = "slot_unlock";
inline constexpr const char* SlotID = "slotid";
inline constexpr const char* ReportError = "report_error";
inline constexpr const char* ReportError_message = "error_message";
inline constexpr const char* ReportError_trace = "error_trace";
inline constexpr const char* SlotType = "slottype";
inline constexpr const char* SlotUpgrade = "slotupgrade";
inline constexpr const char* SlotLevel = "slotlevel";
inline constexpr const char* Adventure = "Adventure";
inline constexpr const char* AdventureID = "adventureid";
inline constexpr const char* AdventureareaID = "adventureareaID";
inline constexpr const char* ResourceAdventure = "resouceadventure";
inline constexpr const char* ResourceAdventureID = "resourceAdventureID";
inline constexpr const char* ResourceAdventureLevel = "resourceadventurelevel";
inline constexpr const char* BranchAdventure = "branchadventure";
inline constexpr const char* BranchAdventureID = "branchAdventureID";
inline constexpr const char* BranchAdventureLevel = "branchadventurelevel";
inline constexpr const char* GetRole = "getrole";
inline constexpr const char* GetRoleID = "getroleid";
inline constexpr const char* RoleCountNow = "rolecountnow";
inline constexpr const char* PlayTime = "playtime";
}  // namespace TD
