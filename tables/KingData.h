#pragma once
#include "tables/TableSchema.h"

// One king (ids 14000 to 14999).

#define SNOUT_KINGDATA_COLUMNS(X)                                                  \
    X(int, KingID)                 /* key */                                       \
    X(std::string, KingName)       /* text key of the name */                      \
    X(std::string, KingPic)        /* sprite path */                               \
    X(XintArray, GiftRequireID)    /* entry g: gift item from goodwill g */        \
    X(XintArray, GiftRequireCount) /* entry g: its amount */                       \
    X(XintArray, GiftID)           /* entries 2g and 2g + 1: the letter's items */ \
    X(XintArray, GiftCount)        /* amount of each letter item */                \
    X(StringArray, LetterMessage)  /* entry g: text key of the letter */           \
    X(std::string, KingMessage)    /* text key of the description */

class KingData {
    SNOUT_TABLE(KingData, int, SNOUT_KINGDATA_COLUMNS)
};
