#pragma once
#include "tables/TableSchema.h"

// One decoration (ids 23000 to 24999).

#define SNOUT_DECORATIONDATA_DECORATIONENUM(X) \
    X(None, 0)                                 \
    X(Type11, 1)                               \
    X(Type12, 2)                               \
    X(Type21, 3)                               \
    X(Type22, 4)

#define SNOUT_DECORATIONDATA_COLUMNS(X)                                \
    X(int, ID)                        /* key */                        \
    X(std::string, Name)              /* text key of the name */       \
    X(DecorationEnum, DecorationType) /* the kind of plot it fits */   \
    X(Xint, Level)                    /* item level */                 \
    X(Xint, BeautyValue)              /* beauty points */              \
    X(Xint, Price)                    /* the item's value */           \
    X(std::string, PicPath)           /* sprite path of the icon */    \
    X(std::string, ModelPath)         /* template path of the model */ \
    X(std::string, Message)           /* text key of the description */

class DecorationData {
  public:
    SNOUT_TABLE_ENUM(DecorationData, DecorationEnum, SNOUT_DECORATIONDATA_DECORATIONENUM)
    SNOUT_TABLE(DecorationData, int, SNOUT_DECORATIONDATA_COLUMNS)
};
