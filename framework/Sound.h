#pragma once
#include "engine/Box.h"
#include "framework/NoticeTool.h"

namespace KoroFramework {

// The sounds the game code plays by name, numbered by their SoundData id.
enum class Sound : int {
    next = 1,             // the next page of a story or a list of new pigs
    closeWindow = 5,      // a window closes
    payCoins = 6,         // a payment is made
    choosePig = 10,       // a piece is put on a pig
    unlock = 16,          // one line of a reward list
    adventureMusic = 49,  // the adventure map's music
    townMusic = 50,       // the music of the other maps
    endingMusic = 59,     // the opening story's music
};

// Plays the sound: PLAYSOUND with its SoundData id.
inline void PlaySound(Sound sound) {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(static_cast<int>(sound))});
}

}  // namespace KoroFramework
