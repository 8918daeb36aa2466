#pragma once
#include "tables/TableSchema.h"

// One step of the tutorial guide.

#define SNOUT_LOGICDATA_COLUMNS(X)                                                             \
    X(int, LogicID)                    /* key: the step id */                                  \
    X(Xbool, StoreNode)                /* carrying out the step saves the guide flags */       \
    X(std::string, Message)            /* text key of the guide message */                     \
    X(Xbool, TopDialog)                /* the guide dialog is placed at the top */             \
    X(StringArray, ConditionNameArray) /* flags the step needs */                              \
    X(XintArray, ConditionValueArray)  /* the value each needed flag must have, by position */ \
    X(StringArray, ActiveNameArray)    /* flags the step sets */                               \
    X(XintArray, ActiceValueArray)     /* the value given to each set flag, by position */     \
    X(std::string, Prefab)             /* template path of the pointer; empty: none */

class LogicData {
    SNOUT_TABLE(LogicData, int, SNOUT_LOGICDATA_COLUMNS)
};
