#pragma once
#include "tables/TableSchema.h"

// One row per sound, by the id sent with PLAYSOUND.

#define SNOUT_SOUNDDATA_COLUMNS(X)                               \
    X(int, SoundID)           /* key: the sound id */            \
    X(std::string, SoundName) /* not read */                     \
    X(std::string, Path)      /* asset path of the audio clip */ \
    X(Xbool, IsLoop)          /* not read */                     \
    X(Xint, Type)             /* 1 music source, 2 second source, 3 one-shot; other values play nothing */

class SoundData {
    SNOUT_TABLE(SoundData, int, SNOUT_SOUNDDATA_COLUMNS)
};
