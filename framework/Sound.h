#pragma once
#include "engine/Box.h"
#include "framework/NoticeTool.h"

namespace KoroFramework {

// The sounds the game code plays by name, numbered by their SoundData id.
enum class Sound : int {
    next = 1,             // the next page of a story or a list of new pigs
    tap = 3,              // a button that opens a window or a detail
    closeWindow = 5,      // a window closes
    payCoins = 6,         // a payment is made
    settingButton = 7,    // a switch or choice in the settings
    select = 8,           // a tab or an entry of a list is chosen
    choosePig = 10,       // a piece is put on a pig, a pig is chosen, a choice is confirmed
    coffee = 11,          // the coffee and remove buttons of a pig
    pageTurn = 12,        // the count buttons of a sale
    reward = 13,          // a reward or a chosen tab of the top bar
    pick = 14,            // a cell of the bag or the handbook is picked
    unlock = 16,          // one line of a reward list
    putWood = 23,         // a pig puts its wood down at the warehouse
    cutTree = 26,         // a pig cuts a tree (repeating)
    sowing = 30,          // seeds or fry are chosen for a plot or a pond
    putFish = 31,         // a pig puts fry into a pond
    harvestCrop = 32,     // a pig harvests a crop (repeating)
    harvestFish = 33,     // a pig harvests fish (repeating)
    digMine = 35,         // a pig digs ore (repeating)
    adventureMusic = 49,  // the adventure map's music
    townMusic = 50,       // the music of the other maps
    endingMusic = 59,     // the opening story's music
    coffeeTune = 60,      // the coffee result
    taskDone = 61,        // a task is completed
};

// Plays the sound: PLAYSOUND with its SoundData id.
inline void PlaySound(Sound sound) {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(static_cast<int>(sound))});
}

}  // namespace KoroFramework
