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
    }

    static void Login() {
        KoroGame::AccountModule::Instance().SetUserID("u1");
        Heard().clear();
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, &OnNotice);
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::UPDATEVISITORCENTERUI, &OnNotice);
    }
    // A new start of the game: modules and listeners go, the store stays.
    static void Restart() {
        KoroFramework::RootModule::DestroyInstance();
        KoroFramework::NoticeTool::UnRegisterAll();
        Login();
    }

    static void SetClock(int y, int mo, int d, int h, int mi, int s) {
        engine::Clock::Set(*engine::DateTime::FromCivil(y, mo, d, h, mi, s));
    }
    static std::string NowIso() { return engine::Clock::Now().ToIso(); }

    std::string Saved(std::string_view key) { return Store().GetString(std::string(key) + "u1"); }
    int SavedInt(std::string_view key) { return Store().GetInt(std::string(key) + "u1"); }
    bool Has(std::string_view key) { return Store().HasKey(std::string(key) + "u1"); }

    struct Notice {
        NoticeEnum id;
        engine::Args args;
    };
    static std::vector<Notice>& Heard() {
        static std::vector<Notice> list;
        return list;
    }
    static int CountHeard(NoticeEnum id) {
        int n = 0;
        for (const Notice& notice : Heard())
            if (notice.id == id) ++n;
        return n;
    }
    // The reward lines of every reward window asked for, as (item id, count).
    static std::vector<std::pair<int, int>> RewardsShown() {
        std::vector<std::pair<int, int>> out;
        for (const Notice& notice : Heard()) {
            if (notice.id != NoticeEnum::FRAME_ADD ||
                engine::Arg<FrameData::FrameEnum>(notice.args, 0) != FrameData::FrameEnum::UI_RewardBag)
                continue;
            for (const RewardSeri& line : engine::Arg<std::vector<RewardSeri>>(notice.args, 1))
                out.emplace_back(line.itemID, line.count);
        }
        return out;
    }

  private:
    static void OnNotice(NoticeEnum id, engine::Args& args) { Heard().push_back({id, args}); }
};

}  // namespace snout::test
