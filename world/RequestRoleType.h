#pragma once
#include <cstdint>

// What a pig sent to a target does when it arrives (Pig::OnTargetReached), numbered as declared.
// Saved nowhere; passed in notices and task records.
enum class RequestRoleType : std::int32_t {
    None = 0,                 // stays where it arrived
    onlyGO = 1,               // vanishes where it arrives (the way home)
    goAndWait = 2,            // stays
    watering = 3,             // waters a farm plot
    harvest_Farm = 4,         // harvests a farm plot
    harvest_Fish = 5,         // harvests a fish pond
    feedFish = 6,             // feeds a fish pond
    mining_Up = 7,            // digs at a mining point, facing up
    mining_Down = 8,          // digs at a mining point, facing down
    lumbering_Right = 9,      // cuts a tree from the right (and reports the cut)
    lumbering_Left = 10,      // cuts a tree from the left
    lumbering_Follow = 11,    // stays
    lumbring_Back = 12,       // carries wood to the warehouse
    trade_Start = 13,         // trade leg: waits, TRADEOUT, vanishes
    trade_Out = 14,           // trade leg: waits, TRADEIN, vanishes
    trade_In = 15,            // trade leg: waits, TRADEEND, vanishes
    RemovePig = 16,           // the forced way home: vanishes where it arrives
    stroll = 17,              // a stroll with a leisure pose
    RunLand_Fish = 18,        // puts fry into a pond
    RunLand_Farm = 19,        // sows a farm plot
    harvest_Fertilizer = 20,  // harvests at a fertilizer plot
    zooRequest = 21,          // tends a zoo enclosure
    goToMineCar = 22,         // carries ore to the mine cart
    rest = 23,                // back to the mining point to sleep
    swim = 24,                // swims at a special target
    sleep = 25,               // sleeps at a special target
    catchBug = 26,            // catches a bug at a special target
    recorded = 27,            // writes a record at a plot
    sitChair = 28,            // sits on a chair
};

// Registers the member names for templates (a pig's canRunType list). Safe to call more than once.
void RegisterRequestRoleTypeNames();
