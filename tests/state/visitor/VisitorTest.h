#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Box.h"
#include "engine/Clock.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/RewardSeri.h"
#include "tables/FrameData.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace snout::test {

// The visitor centre, gifts and speech on the shipped tables, logged in as "u1", with the
// notices the modules send recorded as they are broadcast.
class VisitorTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        SetClock(2026, 3, 14, 10, 20, 0);
        Login();
        Record(NoticeEnum::FRAME_ADD);
        Record(NoticeEnum::UPDATEVISITORCENTERUI);
    }
    // A new start of the game; what was heard before it is forgotten.
    static void Restart() {
        GameTest::Restart();
        Notices().clear();
    }

    static void SetClock(int y, int mo, int d, int h, int mi, int s) {
        engine::Clock::Set(*engine::DateTime::FromCivil(y, mo, d, h, mi, s));
    }
    static std::string NowIso() { return engine::Clock::Now().ToIso(); }

    int SavedInt(std::string_view key) { return Store().GetInt(std::string(key) + "u1"); }
    bool Has(std::string_view key) { return Store().HasKey(std::string(key) + "u1"); }

    static int CountHeard(NoticeEnum id) { return static_cast<int>(Notices(id).size()); }
    // The reward lines of every reward window asked for, as (item id, count).
    static std::vector<std::pair<int, int>> RewardsShown() {
        std::vector<std::pair<int, int>> out;
        for (const engine::Args& args : Windows(FrameData::FrameEnum::UI_RewardBag))
            for (const RewardSeri& line : engine::Arg<std::vector<RewardSeri>>(args, 1))
                out.emplace_back(line.itemID, line.count);
        return out;
    }
};

}  // namespace snout::test
