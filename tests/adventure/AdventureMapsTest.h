#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "state/AdventureModule.h"
#include "state/LanguageModule.h"
#include "state/RoleModule.h"
#include "state/RoleSeri.h"
#include "tables/RoleData.h"
#include "tests/support/GameTest.h"
#include "tests/support/WindowCanvasTest.h"
#include "world/AdventureType.h"

namespace advmaps {

using Frame = FrameData::FrameEnum;

// The adventure map's windows made from their shipped templates by the window manager of a UI
// canvas, on the shipped tables, logged in as "u1". The windows asked for, the sounds and the
// adventure notices are recorded.
class AdventureMapsTest : public snout::test::WindowCanvasTest<snout::test::GameTest> {
  protected:
    void SetUp() override {
        WindowCanvasTest::SetUp();
        Login();
        for (NoticeEnum id :
             {NoticeEnum::FRAME_ADD, NoticeEnum::FRAME_DEL, NoticeEnum::PLAYSOUND, NoticeEnum::FIGHTBEGIN,
              NoticeEnum::INITADVENTURESCENE, NoticeEnum::UPDATEADVENTUREAREAMAP,
              NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTUREROLEBAG,
              NoticeEnum::CLOSEADVENTURELEVELMAP, NoticeEnum::CLOSEADVENTURELEVELMAP2,
              NoticeEnum::CLOSEADVENTUREAREAMAP, NoticeEnum::SETBASETABSTATE,
              NoticeEnum::NOTICEBRANCHADVENTURE, NoticeEnum::CLOSEBRANCHADVENTURE})
            Record(id);
    }

    // The player stands at `level` with `steps` of its steps done; every lower level is cleared.
    static void SetProgress(int level, int steps) {
        auto& dic = KoroGame::AdventureModule::Instance().dic;
        dic.Clear();
        for (int l = 1; l < level; ++l)
            dic.Add(l, KoroGame::AdventureModule::Instance().GetAdventureCount(l));
        dic.Add(level, steps);
    }
    // The adventure team: the first `count` pigs of the table, working at the adventure place.
    static void SetTeam(int count) {
        auto& roles = KoroGame::RoleModule::Instance();
        const std::vector<int> pigs = RoleData::GetKeys();
        for (int i = 0; i < count; ++i) {
            roles.AddRole(pigs[i]);
            roles.SetWorkingPlace(pigs[i], KoroGame::AdventureModule::adventureSlotID, RoleState::fighting);
        }
    }

    // A press of the player on the object (it must be shown and on top), then two frames.
    ::testing::AssertionResult Press(const engine::GameObject* object) {
        if (!object) return ::testing::AssertionFailure() << "no object";
        auto pressed = PressButton(object->Path());
        StepFrames(2);
        return pressed;
    }
    template <typename T>
    ::testing::AssertionResult Press(const engine::Ref<T>& ref) {
        if (!ref) return ::testing::AssertionFailure() << "no object";
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return Press(ref.Get());
        else
            return Press(&ref->gameObject());
    }

    // The windows asked for since the last Clear (but those of `skip`), as "id:arg1,arg2" with
    // the integer, boolean and adventure-kind arguments written out.
    static std::string Opened(const std::vector<Frame>& skip = {}) {
        std::string out;
        for (const engine::Args& args : Windows()) {
            if (std::find(skip.begin(), skip.end(), engine::Arg<Frame>(args, 0)) != skip.end()) continue;
            if (!out.empty()) out += " ";
            out += std::to_string(static_cast<int>(engine::Arg<Frame>(args, 0)));
            for (std::size_t i = 1; i < args.size(); ++i) {
                out += i == 1 ? ":" : ",";
                if (auto* v = args[i].TryGet<int>())
                    out += std::to_string(*v);
                else if (auto* b = args[i].TryGet<bool>())
                    out += *b ? "true" : "false";
                else if (auto* k = args[i].TryGet<AdventureType>())
                    out += "kind" + std::to_string(static_cast<int>(*k));
                else
                    out += "?";
            }
        }
        return out;
    }
    // The names of the recorded notices other than those of the windows and sounds, in order.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& heard : Notices())
            if (heard.id != NoticeEnum::FRAME_ADD && heard.id != NoticeEnum::FRAME_DEL &&
                heard.id != NoticeEnum::PLAYSOUND)
                out.emplace_back(NoticeName(heard.id));
        return out;
    }
    static std::vector<int> Sounds() {
        std::vector<int> out;
        for (const auto& heard : Notices(NoticeEnum::PLAYSOUND))
            out.push_back(engine::Arg<int>(heard.args, 0));
        return out;
    }
    // The message-dialog texts asked for.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const auto& args : Windows(Frame::UI_WindowCommon))
            out.push_back(engine::Arg<std::string>(args, 1));
        return out;
    }
    // The player closes the message dialog.
    void CloseDialog() {
        KoroGame::KoroFrame::HideFrame(Frame::UI_WindowCommon);
        StepFrames(2);
    }
    // Whether a FRAME_DEL of the window was sent.
    static bool Closed(Frame id) {
        for (const auto& heard : Notices(NoticeEnum::FRAME_DEL))
            if (engine::Arg<Frame>(heard.args, 0) == id) return true;
        return false;
    }
    static void Clear() { Notices().clear(); }
    static std::string Tr(const std::string& key) {
        return KoroGame::LanguageModule::Instance().GetLanguage(key);
    }
};

}  // namespace advmaps
