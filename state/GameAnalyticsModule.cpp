/*
 * Passes each event to the sink in one static slot, or drops it when empty.
 */
#include "state/GameAnalyticsModule.h"

void GameAnalyticsModule::OnEvent(const std::string& eventname, const Properties& properties) {
    if (const Sink& sink = SinkSlot()) sink(eventname, properties);
}

GameAnalyticsModule::Sink& GameAnalyticsModule::SinkSlot() {
    static Sink sink;
    return sink;
}
