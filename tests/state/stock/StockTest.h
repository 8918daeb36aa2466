/*
 * Gives tests one small, fixed set of tables to run the stock code on. SetUp runs the base set-up,
 * writes the empty overrides and the content, and logs in last, so that whatever the login loads
 * finds the rows in place. Static builders make the rows, setting a few fields and leaving the
 * rest at the row type's defaults. The content writer and the builders are private, so a derived
 * test works with these rows but cannot call the helpers to make more.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "tables/AnimalData.h"
#include "tables/BookData.h"
#include "tables/BuildingData.h"
#include "tables/CoffeeData.h"
#include "tables/DecorationData.h"
#include "tables/FertilizerFodderData.h"
#include "tables/FoodData.h"
#include "tables/ItemsData.h"
#include "tables/RootModule.h"
#include "tests/tables/TableTestSupport.h"

namespace snout::test {

using Ids = std::vector<int>;

// The stock modules over a small content of their own, logged in as "u1":
//   books 7001 (level 1), 7002 (level 3), 7003 (level 2), 7009 (level 7, outside the bag's
//   levels); dishes 3001 (level 1, price 30), 3002 (level 4, price 80), 3003 (level 2, price
//   45); animals 5001, 5002, 5003; fertilizer 19001 to 19004 (levels 1, 2, 3, 4) and fodder
//   19101, 19102 (levels 1, 2); decorations 23001 (Type11, level 1), 23002 (Type11, level 2),
//   23003 (Type21, level 3); coffee 25001 (level 1), 25002 (level 3); plain items 201, 202,
//   203 (fish); the fertilizer factory 1015 and the fodder factory 1016.
class StockTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteContent();
        Login();
    }

  private:
    // Levels do not rise with the ids: books 7001, 7002 and 7003 have levels 1, 3 and 2, so a list
    // sorted by level (7001, 7003, 7002) can be told from one left in id order.
    void WriteContent() {
        WriteBlob<BookData>({Book(7001, 1), Book(7002, 3), Book(7003, 2), Book(7009, 7)});
        WriteBlob<FoodData>({Food(3001, 1, 30), Food(3002, 4, 80), Food(3003, 2, 45)});
        WriteBlob<AnimalData>({Animal(5001), Animal(5002), Animal(5003)});
        // Fertilizer and fodder share one table. The last argument tells them apart: 0 for 19001
        // to 19004, 1 for 19101 and 19102.
        WriteBlob<FertilizerFodderData>({Fertilizer(19001, 1, 0), Fertilizer(19002, 2, 0),
                                         Fertilizer(19003, 3, 0), Fertilizer(19004, 4, 0),
                                         Fertilizer(19101, 1, 1), Fertilizer(19102, 2, 1)});
        using Kind = DecorationData::DecorationEnum;
        WriteBlob<DecorationData>({Decoration(23001, Kind::Type11, 1), Decoration(23002, Kind::Type11, 2),
                                   Decoration(23003, Kind::Type21, 3)});
        WriteBlob<CoffeeData>({Coffee(25001, 1), Coffee(25002, 3)});
        WriteBlob<ItemsData>({Item(201), Item(202), Item(203)});
        WriteBlob<BuildingData>({Building(1015, BuildingData::BuildingEnum::fertilizer),
                                 Building(1016, BuildingData::BuildingEnum::fodder)});
    }

    static BookData Book(int id, int level) {
        BookData r;
        r.BookID = id;
        r.Level = level;
        return r;
    }
    static FoodData Food(int id, int level, int price) {
        FoodData r;
        r.FoodID = id;
        r.FoodLevel = level;
        r.Price = price;
        return r;
    }
    static AnimalData Animal(int id) {
        AnimalData r;
        r.AnimalID = id;
        return r;
    }
    static FertilizerFodderData Fertilizer(int id, int level, int type) {
        FertilizerFodderData r;
        r.ID = id;
        r.Level = level;
        r.Type = type;
        return r;
    }
    static DecorationData Decoration(int id, DecorationData::DecorationEnum kind, int level) {
        DecorationData r;
        r.ID = id;
        r.DecorationType = kind;
        r.Level = level;
        return r;
    }
    static CoffeeData Coffee(int id, int level) {
        CoffeeData r;
        r.CoffeeID = id;
        r.Level = level;
        return r;
    }
    // Items differ by id alone; type and level are fixed here, so a test that needs another kind
    // of item must write its own ItemsData rows.
    static ItemsData Item(int id) {
        ItemsData r;
        r.ItemID = id;
        r.Type = "saltwaterFish";
        r.Level = 1;
        return r;
    }
    static BuildingData Building(int id, BuildingData::BuildingEnum kind) {
        BuildingData r;
        r.BuildingID = id;
        r.BuildingType = kind;
        return r;
    }
};

}  // namespace snout::test
