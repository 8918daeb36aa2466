#pragma once
#include "tables/TableSchema.h"

// One line a pig can say (ids 13000 to 13999).

#define SNOUT_SPEAKDATA_COLUMNS(X)                                           \
    X(int, SpeakID)           /* key */                                      \
    X(std::string, SpeakType) /* startWork, run, rest, sleep or finshWork */ \
    X(std::string, Chinese)   /* text key of the line */

class SpeakData {
    SNOUT_TABLE(SpeakData, int, SNOUT_SPEAKDATA_COLUMNS)
};
