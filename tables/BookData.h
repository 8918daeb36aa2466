#pragma once
#include "tables/TableSchema.h"

// One book (ids 7000 to 7999).

#define SNOUT_BOOKDATA_COLUMNS(X)                                                   \
    X(int, BookID)             /* key */                                            \
    X(std::string, BookName)   /* text key of the name */                           \
    X(Xint, Level)             /* item level */                                     \
    X(std::string, Icon)       /* sprite path */                                    \
    X(std::string, PrefabPath) /* template path of the model in a school slot */    \
    X(StringArray, Type)       /* entry 0: power, intelligence, diligent or luck */ \
    X(XintArray, Value)        /* entry 0: points added */                          \
    X(Xint, MoneyCost)         /* coins to make it */                               \
    X(Xint, TimeNeed)          /* making seconds */                                 \
    X(std::string, Message)    /* text key of the description; {0} = entry 0 of Value */

class BookData {
    SNOUT_TABLE(BookData, int, SNOUT_BOOKDATA_COLUMNS)
};
