#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/RewardSeri.h"
#include "tables/FrameData.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace snout::test {

// Paying and granting on the shipped tables, logged in as "u1", with the windows and sounds
// that the operations ask for recorded as they are broadcast (no window manager answers them).
class PayTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Login();
        Listen();
    }

    // A new start of the game: modules and listeners go, the store stays.
    static void Restart() {
        GameTest::Restart();
        Listen();
    }

    static KoroGame::ItemsModule& Items() { return KoroGame::ItemsModule::Instance(); }
    static std::string Tr(const std::string& text) {
        return KoroGame::LanguageModule::Instance().GetLanguage(text);
    }

    // The windows asked for, by id, each with its FRAME_ADD arguments.
    struct Opened {
        FrameData::FrameEnum id;
        engine::Args args;
    };
    static std::vector<Opened>& Windows() {
        static std::vector<Opened> list;
        return list;
    }
    static std::vector<Opened> WindowsOf(FrameData::FrameEnum id) {
        std::vector<Opened> out;
        for (const Opened& w : Windows())
            if (w.id == id) out.push_back(w);
        return out;
    }
    // The message-dialog texts asked for so far.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const Opened& w : WindowsOf(FrameData::FrameEnum::UI_WindowCommon))
            out.push_back(engine::Arg<std::string>(w.args, 1));
        return out;
    }
    // The sound ids played so far.
    static std::vector<int>& Sounds() {
        static std::vector<int> list;
        return list;
    }
    static void ClearSeen() {
        Windows().clear();
        Sounds().clear();
    }

  private:
    static void Listen() {
        ClearSeen();
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, &OnFrameAdd);
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::PLAYSOUND, &OnSound);
    }
    static void OnFrameAdd(NoticeEnum, engine::Args& args) {
        Windows().push_back({engine::Arg<FrameData::FrameEnum>(args, 0), args});
    }
    static void OnSound(NoticeEnum, engine::Args& args) { Sounds().push_back(engine::Arg<int>(args, 0)); }
};

}  // namespace snout::test
