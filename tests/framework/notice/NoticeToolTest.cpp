/*
 * Checks how NoticeTool delivers a notice: the newest listener first, one entry for each pair of
 * receiver and handler, and a walk that stays correct when a listener changes the list from inside
 * it. The fixture's listeners append their names to one shared log; its Broadcast() empties the
 * log, sends RUN and returns it, so a test compares a whole call order at once. A listener's
 * action runs inside its call, which is how the tests throw, register, unregister or broadcast
 * again in the middle of a walk. Compile-time checks also pin the numeric values of the notices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "framework/NoticeEnum.h"
#include "framework/NoticeTool.h"
#include "tests/support/GameTest.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

// Inserting or removing a notice shifts the values after it. These samples, spread from first to
// last, make such a shift stop the build.
static_assert(static_cast<int>(NoticeEnum::PLANTING) == 0);
static_assert(static_cast<int>(NoticeEnum::FRAME_ADD) == 4);
static_assert(static_cast<int>(NoticeEnum::ClOSEGUIDEDIALOG) == 125);
static_assert(static_cast<int>(NoticeEnum::CLEARALLDATA) == 151);
static_assert(static_cast<int>(NoticeEnum::PLAYSOUND) == 178);
static_assert(static_cast<int>(NoticeEnum::RELOADGAME) == 196);
static_assert(static_cast<int>(NoticeEnum::SETTAPTAPBUTTONSTATE) == 235);
static_assert(kNoticeCount == 236);

namespace {

// A receiver that writes its name into a shared call log; `action` runs inside the call.
struct Listener {
    std::string name;
    // Not owned: it points at the fixture's log, which has to outlive every call.
    std::vector<std::string>* calls;
    std::function<void(engine::Args&)> action;

    void On(NoticeEnum, engine::Args& args) {
        // The name is logged before the action runs, so a listener that throws still shows up in
        // the call order.
        calls->push_back(name);
        if (action) action(args);
    }
    // A second handler with the same signature, to show that the receiver alone does not identify
    // a listener.
    void Other(NoticeEnum, engine::Args&) { calls->push_back(name + ".Other"); }
    // Makes a new NoticeCall each time. Unregistering with one works because calls compare by
    // receiver and handler, not by object.
    NoticeCall Call() { return NoticeCall(this, &Listener::On); }
};

class NoticeToolTest : public snout::test::GameTest {
  protected:
    // Only creates the listener; the caller registers it if the test needs that.
    Listener& Make(const std::string& name) {
        listeners_.push_back(std::make_unique<Listener>(Listener{name, &calls_, {}}));
        return *listeners_.back();
    }
    // Makes and registers A, B, C, ... for RUN in that order.
    std::vector<Listener*> Register(std::initializer_list<const char*> names) {
        std::vector<Listener*> out;
        for (const char* n : names) {
            Listener& l = Make(n);
            NoticeTool::RegisterNotice(NoticeEnum::RUN, l.Call());
            out.push_back(&l);
        }
        return out;
    }
    // Returns a copy of the log, so a later broadcast does not change a result already taken.
    std::vector<std::string> Broadcast() {
        calls_.clear();
        NoticeTool::Broadcast(NoticeEnum::RUN);
        return calls_;
    }
    using Calls = std::vector<std::string>;

    // Each listener has its own heap allocation, because a NoticeCall keeps its address and a
    // growing vector of plain Listeners would move them.
    std::vector<std::unique_ptr<Listener>> listeners_;
    Calls calls_;
};

TEST_F(NoticeToolTest, TheLastRegisteredListenerIsCalledFirst) {
    Register({"A", "B", "C"});
    EXPECT_EQ(Broadcast(), (Calls{"C", "B", "A"}));
    EXPECT_EQ(Broadcast(), (Calls{"C", "B", "A"})) << "a broadcast changes nothing";
}

TEST_F(NoticeToolTest, TheSameReceiverAndHandlerIsOneListener) {
    Listener& a = Make("A");
    NoticeTool::RegisterNotice(NoticeEnum::RUN, a.Call());
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(&a, &Listener::On));  // made separately
    // The second registration is absorbed, so a single unregistration is enough to remove the
    // listener.
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::RUN), 1);
    EXPECT_EQ(Broadcast(), Calls{"A"});

    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(&a, &Listener::On));
    EXPECT_FALSE(NoticeTool::HasList(NoticeEnum::RUN)) << "the last unregistration removes the id";
    EXPECT_EQ(Broadcast(), Calls{});
}

TEST_F(NoticeToolTest, ListenerIdentity) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    // Every lambda expression has a type of its own. Calls made through this helper share one
    // expression and differ only by owner, while a lambda written elsewhere counts as another
    // handler even for the same owner.
    auto bound = [](Listener* owner) {
        return NoticeCall::Bind(owner,
                                [owner](NoticeEnum, engine::Args&) { owner->calls->push_back("bound"); });
    };
    auto free_fn = [](NoticeEnum, engine::Args&) {};
    auto other_free = [](NoticeEnum, engine::Args&) {};
    NoticeCall::Function f1 = free_fn;
    NoticeCall::Function f2 = other_free;

    EXPECT_TRUE(NoticeCall(&a, &Listener::On) == NoticeCall(&a, &Listener::On));
    EXPECT_FALSE(NoticeCall(&a, &Listener::On) == NoticeCall(&a, &Listener::Other)) << "another handler";
    EXPECT_FALSE(NoticeCall(&a, &Listener::On) == NoticeCall(&b, &Listener::On)) << "another receiver";
    EXPECT_TRUE(bound(&a) == bound(&a)) << "the same expression for the same owner";
    EXPECT_FALSE(bound(&a) == bound(&b));
    EXPECT_FALSE(bound(&a) == NoticeCall::Bind(&a, [](NoticeEnum, engine::Args&) {})) << "another expression";
    EXPECT_FALSE(bound(&a) == NoticeCall(&a, &Listener::On));
    EXPECT_TRUE(NoticeCall(f1) == NoticeCall(f1));
    EXPECT_FALSE(NoticeCall(f1) == NoticeCall(f2));

    // Three registrations leave two listeners: the second bound call equals the first, and Other
    // is a different handler of the same receiver.
    NoticeTool::RegisterNotice(NoticeEnum::RUN, bound(&a));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, bound(&a));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(&a, &Listener::Other));
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::RUN), 2);
    EXPECT_EQ(Broadcast(), (Calls{"A.Other", "bound"}));
}

TEST_F(NoticeToolTest, UnregisteringWhatWasNeverRegisteredChangesNothing) {
    auto listeners = Register({"A", "B"});
    Listener& stranger = Make("X");
    // Three ways to miss: an unknown receiver, a known receiver with the wrong handler, and the
    // right call under the wrong id. The last must not leave an empty HARVEST list behind.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, stranger.Call());
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(listeners[0], &Listener::Other));
    NoticeTool::UnRegisterNotice(NoticeEnum::HARVEST, listeners[0]->Call());
    EXPECT_EQ(Broadcast(), (Calls{"B", "A"}));
    EXPECT_FALSE(NoticeTool::HasList(NoticeEnum::HARVEST));
}

TEST_F(NoticeToolTest, AFailingListenerIsLoggedWithItsStackAndTheOthersStillRun) {
    auto listeners = Register({"A", "B", "C", "D"});
    // The walk runs from D to A, so the log holds D's plain exception first, then C's engine
    // error, then B's missing argument. A does not fail and must still be reached.
    listeners[2]->action = [](engine::Args&) { throw engine::Error("pig 7 has no house"); };
    listeners[1]->action = [](engine::Args& args) { engine::Arg<int>(args, 0); };  // reads what was not sent
    listeners[3]->action = [](engine::Args&) { throw std::runtime_error("plain failure"); };

    EXPECT_EQ(Broadcast(), (Calls{"D", "C", "B", "A"}));
    auto errors = Logs().Entries();
    std::vector<std::string> texts;
    for (auto& e : errors)
        if (e.level == engine::LogLevel::Error) texts.push_back(e.text);
    ASSERT_EQ(texts.size(), 3u) << ErrorText();
    // rfind with position 0 tests for a prefix. The stack after " at " differs between builds, so
    // only the start is compared.
    EXPECT_EQ(texts[0].rfind("plain failure  at ", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("pig 7 has no house  at ", 0), 0u)
        << "message then stack, no separator: " << texts[1];
    EXPECT_EQ(texts[2].rfind("argument 0 missing (0 given)", 0), 0u) << texts[2];
}

TEST_F(NoticeToolTest, AListenerRegisteredDuringTheWalkRunsFirstNextTime) {
    auto listeners = Register({"A", "B"});
    Listener& late = Make("Late");
    // The second broadcast runs this action again, but the repeated registration is the same
    // listener, so Late is still called only once.
    listeners[1]->action = [&](engine::Args&) { NoticeTool::RegisterNotice(NoticeEnum::RUN, late.Call()); };
    EXPECT_EQ(Broadcast(), (Calls{"B", "A"}));
    EXPECT_EQ(Broadcast(), (Calls{"Late", "B", "A"}));
}

TEST_F(NoticeToolTest, UnregisteringDuringTheWalk) {
    struct Case {
        const char* what;
        int actor;              // index of the listener that acts (A=0 ... D=3)
        std::vector<int> gone;  // whom it unregisters
        std::vector<std::string> expected;
    };
    // The walk goes from the highest index to the lowest. When C removes itself and B, the list
    // shrinks to A, D; a walk that just stepped its index from 2 to 1 would call D a second time
    // and not go straight on to A.
    const Case cases[] = {
        {"itself", 2, {2}, {"D", "C", "B", "A"}},
        {"one called before it", 1, {3}, {"D", "C", "B", "A"}},
        {"one not reached yet", 2, {0}, {"D", "C", "B"}},
        {"itself and one below", 2, {2, 1}, {"D", "C", "A"}},
        {"every one below", 3, {0, 1, 2}, {"D"}},
    };
    for (const Case& c : cases) {
        // The registrations outlast a loop pass, so each case starts by removing those of the one
        // before.
        NoticeTool::UnRegisterAll();
        auto listeners = Register({"A", "B", "C", "D"});
        // Captures the case and the listeners by reference, which holds because the broadcast
        // happens within the same loop pass.
        listeners[c.actor]->action = [&](engine::Args&) {
            for (int i : c.gone)
                NoticeTool::UnRegisterNotice(NoticeEnum::RUN, listeners[i]->Call());
        };
        EXPECT_EQ(Broadcast(), c.expected) << c.what;
        EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::RUN), 4 - static_cast<int>(c.gone.size())) << c.what;
    }
}

TEST_F(NoticeToolTest, UnRegisterAllDuringTheWalkEndsItAndLaterRegistrationsGoToANewList) {
    auto listeners = Register({"A", "B", "C"});
    Listener& newcomer = Make("New");
    // B empties the registry while its own list is being walked. A, not yet reached, must not run,
    // and New must wait for the next broadcast although it is registered under the same id.
    listeners[1]->action = [&](engine::Args&) {
        NoticeTool::UnRegisterAll();
        NoticeTool::RegisterNotice(NoticeEnum::RUN, newcomer.Call());
    };
    EXPECT_EQ(Broadcast(), (Calls{"C", "B"}));
    EXPECT_EQ(Broadcast(), Calls{"New"});
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(NoticeToolTest, AfterUnRegisterAllNothingIsCalled) {
    Register({"A", "B"});
    Listener& h = Make("H");
    NoticeTool::RegisterNotice(NoticeEnum::HARVEST, h.Call());
    NoticeTool::UnRegisterAll();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "全部删除注册"));
    EXPECT_EQ(Broadcast(), Calls{});
    // Broadcast() sends only RUN, so the other id is sent by hand. The log is still empty from the
    // call above.
    NoticeTool::Broadcast(NoticeEnum::HARVEST);
    EXPECT_TRUE(calls_.empty());
    EXPECT_FALSE(NoticeTool::HasList(NoticeEnum::RUN));
}

TEST_F(NoticeToolTest, ListenersShareTheArgumentArray) {
    auto listeners = Register({"A", "B"});
    int seen = 0;
    // B runs before A, so its 42 replaces the 7 before A reads it. In the second broadcast it also
    // replaces a string by an int, without which A's read as int would not fit.
    listeners[1]->action = [](engine::Args& args) { args[0] = 42; };
    listeners[0]->action = [&](engine::Args& args) { seen = engine::Arg<int>(args, 0); };
    engine::Args args{7};
    NoticeTool::Broadcast(NoticeEnum::RUN, args);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(engine::Arg<int>(args, 0), 42) << "the sender's array itself";
    seen = 0;
    NoticeTool::Broadcast(NoticeEnum::RUN, {std::string("u1")});  // a temporary array, changed by B
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(NoticeToolTest, ANestedBroadcastOfTheSameIdRunsInsideTheListener) {
    auto listeners = Register({"A", "B"});
    int depth = 0;
    listeners[1]->action = [&](engine::Args&) {
        // Only the first call nests, otherwise B would broadcast without end. The inner walk
        // finishes with B and A before the outer one goes on to A, hence B, B, A, A.
        if (depth++ == 0) NoticeTool::Broadcast(NoticeEnum::RUN);
    };
    EXPECT_EQ(Broadcast(), (Calls{"B", "B", "A", "A"}));
}

TEST_F(NoticeToolTest, TheSceneObjectFormIsNotImplemented) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Window");
    EXPECT_THROW(NoticeTool::RegisterNotice(NoticeEnum::RUN, *object), engine::Error);
    EXPECT_FALSE(NoticeTool::HasList(NoticeEnum::RUN));
}

// A receiver whose life ends with its scene object, unlike the fixture's listeners.
class RunCounter : public engine::Component {
  public:
    void OnRun(NoticeEnum, engine::Args&) { ++runs; }
    int runs = 0;
};

TEST_F(NoticeToolTest, AListenerOfADestroyedObjectIsDroppedNotCalled) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Counter");
    RunCounter& counter = object->AddComponent<RunCounter>();
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(&counter, &RunCounter::OnRun));
    NoticeTool::Broadcast(NoticeEnum::RUN);
    EXPECT_EQ(counter.runs, 1);

    // From here on the counter reference dangles, so the checks read only the tool's list and the
    // log. The dropped handler was the only one, so the id goes too.
    engine::GameObject::DestroyImmediate(object.Get());
    NoticeTool::Broadcast(NoticeEnum::RUN);  // would call into freed memory
    EXPECT_FALSE(NoticeTool::HasList(NoticeEnum::RUN));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "notice RUN: dropped a handler of"));
}

TEST(NoticeEnumTest, NamesFollowTheValues) {
    EXPECT_EQ(NoticeName(NoticeEnum::PLANTING), "PLANTING");
    EXPECT_EQ(NoticeName(NoticeEnum::LOGINSUCCESS), "LOGINSUCCESS");
    EXPECT_EQ(NoticeName(NoticeEnum::SETTAPTAPBUTTONSTATE), "SETTAPTAPBUTTONSTATE");
    // 236 equals kNoticeCount, one past the last notice. Values on either side of the range give
    // an empty name instead of reading outside the names.
    EXPECT_EQ(NoticeName(static_cast<NoticeEnum>(236)), "");
    EXPECT_EQ(NoticeName(static_cast<NoticeEnum>(-1)), "");
}

}  // namespace
