#pragma once
#include "tables/TableSchema.h"

// One market merchant; per-level lists hold entry L - 1 for market level L.

#define SNOUT_MARKETDATA_MARKETENUM(X) \
    X(None, 0)                         \
    X(Farm, 1)                         \
    X(Fish, 2)                         \
    X(WoodOre, 3)                      \
    X(WeaponDrawing, 4)                \
    X(Decoration, 5)                   \
    X(Coffee, 6)

#define SNOUT_MARKETDATA_COLUMNS(X)                                                 \
    X(int, MarketID)                    /* key */                                   \
    X(MarketEnum, MarketType)           /* the family of goods */                   \
    X(Xint, UnlockLevel)                /* market level from which it trades */     \
    X(XintArray, CargoTypeCount_Sell)   /* per level: items on sale */              \
    X(XintArray, CargoCount_Sell)       /* per level: amount of each sale line */   \
    X(Xint, LevelCountReduce_Sell)      /* amount off per item level above 1 */     \
    X(Xint, LowPriceCargoRate)          /* chance in percent of a bargain */        \
    X(Xint, LowPriceCargoAddition)      /* percent off for a bargain */             \
    X(XintArray, CargoTypeCount_Wanted) /* per level: items wanted */               \
    X(XintArray, CargoCount_Wanted)     /* per level: amount of each wanted line */ \
    X(Xint, LevelCountReduce_Wanted)    /* amount off per item level above 1 */     \
    X(Xint, DefaultWantedPrice)         /* ordinary bid in percent of the price */  \
    X(Xint, HighPriceCargoRate)         /* chance in percent of a high bid */       \
    X(Xint, HighPriceCargoAddition)     /* percent added for a high bid */

class MarketData {
  public:
    SNOUT_TABLE_ENUM(MarketData, MarketEnum, SNOUT_MARKETDATA_MARKETENUM)
    SNOUT_TABLE(MarketData, int, SNOUT_MARKETDATA_COLUMNS)
};
