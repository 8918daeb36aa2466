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

    void Init() override {}
    void InitSDK() {}
    void SetUser(const std::string&) {}
    void OnEvent(const std::string& eventname, const Properties& properties);

    // Installs (or, with an empty function, removes) the watcher of OnEvent.
    static void SetSink(Sink sink) { SinkSlot() = std::move(sink); }

  private:
    static Sink& SinkSlot();
};

// Event and property names of the analytics events.
namespace TD {
inline constexpr const char* SlotUnlock = "slot_unlock";
inline constexpr const char* SlotUpgrade = "slotupgrade";
inline constexpr const char* SlotID = "slotid";
inline constexpr const char* SlotType = "slottype";
inline constexpr const char* SlotLevel = "slotlevel";
}  // namespace TD
