#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/Box.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/OrderedDict.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AccountModule.h"
#include "framework/DataTools.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/ItemsModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FrameData.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"
#include "world/SpriteSlider.h"

namespace lands_test {

// One heard notice: its id and its arguments.
struct Heard {
    NoticeEnum id;
    engine::Args args;
};

// The shipped content, a logged-in player and a record of the notices the lands send; the clock
// and the one-second tick are moved by hand.
class LandsTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
        engine::Random::Seed(7);
        SeedGuide(39);
        Login();
        Listen({NoticeEnum::ADDFARMTASK, NoticeEnum::CANCELFARMTASK, NoticeEnum::ADDFISHTASK,
                NoticeEnum::CANCELFISHTASK, NoticeEnum::PLAYSOUND, NoticeEnum::FRAME_ADD,
                NoticeEnum::UPDATEBUILDING, NoticeEnum::UNLOCKBUILDBUTTON, NoticeEnum::SETREDDOT,
                NoticeEnum::UPDATEUNLOCKPART_FARM, NoticeEnum::UPDATEUNLOCKPART_FISH,
                NoticeEnum::UPDATEBUILDBUTTON, NoticeEnum::STARTFISHING, NoticeEnum::FINSHFISHING,
                NoticeEnum::LISTENFARMROLEBUTTON});
    }

    static void Login() { KoroGame::AccountModule::Instance().SetUserID("u1"); }
    // The guide's progress flag in the store (39 and above: the guide is over).
    static void SeedGuide(int tu) {
        engine::OrderedDict<std::string, int> flags;
        flags.Add("TU", tu);
        KoroFramework::DataTools::SaveStruct("LogicDictu1", flags);
    }
    // The modules go and come back over the same store, as after the game was closed.
    void Restart() {
        KoroFramework::RootModule::DestroyInstance();
        KoroFramework::NoticeTool::UnRegisterAll();
        Login();
        Listen(ids_);
    }

    void Listen(std::vector<NoticeEnum> ids) {
        ids_ = ids;
        for (NoticeEnum id : ids)
            KoroFramework::NoticeTool::RegisterNotice(
                id, KoroFramework::NoticeCall::Bind(this, [this](NoticeEnum n, engine::Args& a) {
                    heard_.push_back({n, a});
                }));
    }
    std::vector<Heard> HeardOf(NoticeEnum id) const {
        std::vector<Heard> out;
        for (const auto& h : heard_)
            if (h.id == id) out.push_back(h);
        return out;
    }
    // The plot tasks asked for, as (plot id, type) pairs.
    template <typename T>
    std::vector<std::pair<int, T>> Tasks(NoticeEnum id) const {
        std::vector<std::pair<int, T>> out;
        for (const auto& h : HeardOf(id))
            out.emplace_back(engine::Arg<int>(h.args, 0), engine::Arg<T>(h.args, 1));
        return out;
    }
    bool HeardSound(int sound) const {
        for (const auto& h : HeardOf(NoticeEnum::PLAYSOUND))
            if (engine::Arg<int>(h.args, 0) == sound) return true;
        return false;
    }
    void ClearHeard() { heard_.clear(); }

    // `seconds` of wall clock, then one RUN tick.
    static void Tick(int seconds = 1) {
        engine::Clock::Advance(seconds);
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::RUN, engine::Args{});
    }
    static void Send(NoticeEnum id, engine::Args args = {}) {
        KoroFramework::NoticeTool::Broadcast(id, args);
    }
    // Confirms the open message dialog: runs the action of the last UI_WindowCommon opened.
    void Confirm() {
        for (auto it = heard_.rbegin(); it != heard_.rend(); ++it)
            if (it->id == NoticeEnum::FRAME_ADD &&
                engine::Arg<FrameData::FrameEnum>(it->args, 0) == FrameData::FrameEnum::UI_WindowCommon) {
                auto action = engine::Arg<std::function<void()>>(it->args, 2);
                action();
                return;
            }
        ADD_FAILURE() << "no message dialog was opened";
    }
    std::vector<FrameData::FrameEnum> Opened() const {
        std::vector<FrameData::FrameEnum> out;
        for (const auto& h : HeardOf(NoticeEnum::FRAME_ADD))
            out.push_back(engine::Arg<FrameData::FrameEnum>(h.args, 0));
        return out;
    }

    static KoroGame::ItemsModule& Items() { return KoroGame::ItemsModule::Instance(); }
    static KoroGame::SlotModule& Slots() { return KoroGame::SlotModule::Instance(); }
    static KoroGame::TimerModule& Timers() { return KoroGame::TimerModule::Instance(); }
    static KoroGame::RoleModule& Roles() { return KoroGame::RoleModule::Instance(); }

    // A pig of the starting kind working at the place.
    static int PigAt(int place, RoleState state, int pig = 4001) {
        if (!Roles().GetRole(pig)) Roles().AddRole(pig);
        Roles().SetWorkingPlace(pig, place, state);
        return pig;
    }
    static void Unlocked(int id, SlotType type) { Slots().AddSlot(id, SlotSeri(id, 1, type)); }

    // Fixture objects: a child with a component, a button, a list of one object.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return engine::GameObject::Create(name, parent).Get();
    }
    template <typename T>
    static engine::Ref<T> With(engine::GameObject* parent, const std::string& name) {
        return engine::Ref<T>(&Child(parent, name)->AddComponent<T>());
    }
    static std::vector<engine::Ref<engine::GameObject>> Look(engine::GameObject* parent,
                                                             const std::string& name) {
        return {engine::Ref<engine::GameObject>(Child(parent, name))};
    }

    std::vector<Heard> heard_;
    std::vector<NoticeEnum> ids_;
};

}  // namespace lands_test
