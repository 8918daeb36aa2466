#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "tables/AdventureData.h"
#include "tables/DecorationData.h"
#include "tables/FertilizerMonsterData.h"
#include "tables/FrameData.h"
#include "tables/KingData.h"
#include "tables/RootModule.h"
#include "tests/adventure/AdventureRows.h"
#include "tests/tables/TableTestSupport.h"

namespace snout::test {

using Ids = std::vector<int>;

// The adventure's modules over a small content of their own, logged in as "u1":
//   levels 1 to 8 in area 1, 9 and 10 in area 2, 20 and 21 in area 3, 56 in area 6 and 57 in
//   area 7; level 1 has the steps
//   explore and fight, level 2 "fight", "" and "boss" (one step), every other level one fight;
//   branch adventures 17001 (type 1, opened by pig 4005), 17002 (type 1), 17003 (type 2,
//   opened by pig 4005), 17004 (type 3, opened by pig 4007);
//   enemies of level 3 in table order: 8001 normal, 8002 boss, 8003 normal; 8004 of level 4;
//   fertilizer monsters 6001 to 6005 of levels 2, 5, 1, 6 and 0;
//   AddPPValue 8, MaxRATimes 5; the timers AddPP (key 90001, 60 s) and RATimes (key 90300,
//   1800 s); the king 14001; texts for the area announcement.
class AdventureTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteContent();
        Login();
        Record(NoticeEnum::FRAME_ADD);
    }

  private:
    void WriteContent() {
        using namespace rows;
        std::vector<AdventureData> levels;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 56, 57}) {
            AdventureData r;
            r.AdventureID = id;
            r.AreaID = id <= 8 ? 1 : id <= 16 ? 2 : id <= 24 ? 3 : id - 50;
            if (id == 1) {
                r.AdventureType = {"explore", "fight"};
            } else if (id == 2) {
                r.AdventureType = {"fight", "", "boss"};
            } else {
                r.AdventureType = {"fight"};
            }
            levels.push_back(r);
        }
        WriteBlob<AdventureData>(levels);
        WriteBlob<BranchAdventureData>(
            {Branch(17001, 1, 4005), Branch(17002, 1, 0), Branch(17003, 2, 4005), Branch(17004, 3, 4007)});
        WriteBlob<EnemyData>(
            {Enemy(8001, 3, false), Enemy(8002, 3, true), Enemy(8003, 3, false), Enemy(8004, 4, false)});
        std::vector<FertilizerMonsterData> monsters;
        int level[] = {2, 5, 1, 6, 0};
        for (int i = 0; i < 5; ++i) {
            FertilizerMonsterData r;
            r.MonsterID = 6001 + i;
            r.Level = level[i];
            monsters.push_back(r);
        }
        WriteBlob<FertilizerMonsterData>(monsters);
        WriteBlob<NumValueData>({Num(NumValueData::NumValueEnum::AddPPValue, 8),
                                 Num(NumValueData::NumValueEnum::MaxRATimes, 5),
                                 Num(NumValueData::NumValueEnum::MaxPPAdd, 0)});
        WriteBlob<TimerIdData>({Timer(TimerIdData::TimerEnum::AddPP, 90001, 60),
                                Timer(TimerIdData::TimerEnum::RATimes, 90300, 1800)});
        KingData king;
        king.KingID = 14001;
        king.KingName = "猪大王";
        WriteBlob<KingData>({king});
        WriteBlob<LanguageData>({Text("完成区域小标题", "第{0}区完成"),
                                 Text("完成区域信息", "{0}区的国王{1}来了。"),
                                 Text("增大冒险规模", "队伍变大。"), Text("已开放资源岛", "资源岛开放。"),
                                 Text("猪大王", "猪大王")});
        WriteBlob<DecorationData>({});
    }
};

}  // namespace snout::test
