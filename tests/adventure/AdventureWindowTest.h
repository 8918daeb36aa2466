#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/AdventureModule.h"
#include "state/RoleModule.h"
#include "tables/RoleData.h"
#include "tests/support/GameTest.h"
#include "tests/support/WindowCanvasTest.h"

namespace snout::test {

// The adventure's side windows made from their shipped templates by the window manager of a UI
// canvas, on the shipped tables, logged in as "u1". The notices the windows send are recorded.
class AdventureWindowTest : public WindowCanvasTest<GameTest> {
  protected:
    void SetUp() override {
        WindowCanvasTest::SetUp();
        Login();
        for (NoticeEnum id :
             {NoticeEnum::FRAME_ADD, NoticeEnum::PLAYSOUND, NoticeEnum::FIGHTBEGIN,
              NoticeEnum::CLOSEADVENTUREROLEBAG, NoticeEnum::SETBASETABSTATE, NoticeEnum::CLOSERESADVLEVELMAP,
              NoticeEnum::CLOSEBRANCHLEVELMAP, NoticeEnum::CLOSEADVENTUREAREAMAP,
              NoticeEnum::UPDATEADVENTUREAREAMAP, NoticeEnum::RESORTWORKINGROLE})
            Record(id);
    }

    // Opens the window through FRAME_ADD and runs a frame; the open window of that id. What the
    // opening sent is forgotten.
    template <typename T, typename... A>
    T* Open(FrameData::FrameEnum id, A&&... args) {
        T* window = WindowCanvasTest::Open<T>(id, std::forward<A>(args)...);
        Notices().clear();
        return window;
    }

    // Presses the button at `path` under the window's object, then runs the frames that close
    // what the press closed.
    ::testing::AssertionResult Press(const KoroGame::KoroFrame& window, const std::string& path) {
        auto pressed = PressButton(window.gameObject().Path() + "/" + path);
        StepFrames(2);
        return pressed;
    }
    // Closes the windows of that id (a dialog or list a press opened) and runs the frames it takes.
    void Close(FrameData::FrameEnum id) {
        KoroGame::KoroFrame::HideFrame(id);
        StepFrames(2);
    }
    // The object at `path` under the window's object (null when missing).
    static engine::GameObject* At(const KoroGame::KoroFrame& window, const std::string& path) {
        return window.gameObject().ChildByName(path);
    }
    static bool Shown(const KoroGame::KoroFrame& window, const std::string& path) {
        engine::GameObject* o = At(window, path);
        return o && o->ActiveInHierarchy();
    }
    static std::string TextAt(const KoroGame::KoroFrame& window, const std::string& path) {
        engine::GameObject* o = At(window, path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<no text at " + path + ">");
    }

    // The names of the recorded notices, in broadcast order.
    static std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : Notices())
            names.emplace_back(NoticeName(n.id));
        return names;
    }

    // The first `n` pigs of the pig table, owned; the adventure team is those put to work at 231.
    static std::vector<int> OwnPigs(int n) {
        const std::vector<int> keys = RoleData::GetKeys();
        std::vector<int> pigs(keys.begin(), keys.begin() + n);
        for (int pig : pigs)
            KoroGame::RoleModule::Instance().AddRole(pig);
        return pigs;
    }
    static void Join(int pig) {
        KoroGame::RoleModule::Instance().SetWorkingPlace(pig, KoroGame::AdventureModule::adventureSlotID,
                                                         RoleState::fighting);
    }
};

}  // namespace snout::test
