/*
 * Checks the life of modules, which are made by the first read of Instance(): the root object
 * appears, the module gets a child object of its own, Awake runs and then Init, and later reads
 * return the same module. The small test modules record what happened to them in counters, which
 * belong to one object, and in g_events, which outlives them all and is emptied before each test.
 * The tests then end modules in different ways, through the root, by clearing the registry or by
 * destroying the object, and look at what the next read gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "framework/RootModule_Extern.h"
#include "framework/ScreenSleep.h"
#include "tables/Module.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

using KoroFramework::RootModule;

namespace {

// What the test modules did, in order.
std::vector<std::string> g_events;

class CountingModule : public KoroFramework::Module<CountingModule> {
  public:
    void Init() override {
        ++inits;
        g_events.push_back("CountingModule.Init");
    }
    // Counts for this object only, so a value of 1 after a module was ended shows a new object
    // initialised once.
    int inits = 0;

  protected:
    void Awake() override { g_events.push_back("CountingModule.Awake"); }
    // Writes to the global list because the module itself is gone by the time a test looks.
    void OnDisable() override { g_events.push_back("CountingModule.OnDisable"); }
};

// Reads its own Instance inside Init.
class SelfReadingModule : public KoroFramework::Module<SelfReadingModule> {
  public:
    void Init() override {
        ++inits;
        // Enters Instance() again while the first call is still running. A module registered only
        // after Init would make a second one here, and so on without end.
        seen = &Instance();
    }
    int inits = 0;
    SelfReadingModule* seen = nullptr;
};

// Reads another module inside Init: that one is made and initialised first.
class OuterModule : public KoroFramework::Module<OuterModule> {
  public:
    void Init() override {
        g_events.push_back("OuterModule.Init begins");
        inner_inits = CountingModule::Instance().inits;
        g_events.push_back("OuterModule.Init ends");
    }
    // Starts at -1, so that a 0, meaning the inner module came back before its Init, differs from
    // Init not having run.
    int inner_inits = -1;
};

class FailingModule : public KoroFramework::Module<FailingModule> {
  public:
    void Init() override {
        ++inits;
        // Set before the throw, so a test can tell that the half-initialised object was kept.
        state = 1;
        throw engine::Error("cannot read the saved state");
    }
    int inits = 0;
    int state = 0;
};

}  // namespace

namespace KoroGame {
class NamespacedModule : public KoroFramework::Module<NamespacedModule> {
  public:
    void Init() override {}
};
}  // namespace KoroGame

namespace {

class RootModuleTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The list is global and would otherwise still hold the events of the test before.
        g_events.clear();
    }
    static engine::GameObject& RootObject() { return RootModule::Instance().gameObject(); }
    // The names of the root object's children, in order.
    static std::vector<std::string> ModuleObjects() {
        std::vector<std::string> names;
        engine::GameObject& root = RootObject();
        for (int i = 0; i < root.ChildCount(); ++i)
            names.push_back(root.Child(i)->Name());
        return names;
    }
};

TEST_F(RootModuleTest, FirstReadMakesTheRootAndTheModuleObjectSecondReadReturnsTheSame) {
    // Exists() asks without creating, so it has to come before the first read of a module.
    EXPECT_FALSE(RootModule::Exists());
    CountingModule& first = CountingModule::Instance();
    ASSERT_TRUE(RootModule::Exists());

    engine::GameObject* root = engine().Find("RootModule");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(root->SurvivesSceneLoad());
    EXPECT_EQ(&first.gameObject(), root->ChildByName("CountingModule"));

    CountingModule& second = CountingModule::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.inits, 1);
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"CountingModule"});
}

TEST_F(RootModuleTest, ModulesKeepTheirStateAcrossASceneLoad) {
    // The new scene is built empty, so whatever is found after the load must have survived it.
    engine().SetSceneBuilder([](engine::Engine&, const std::string&) {});
    engine::Ref<CountingModule> module = &CountingModule::Instance();
    // Init can only leave 1 here, so a 7 after the load proves that the module was not made again.
    module->inits = 7;
    engine().LoadScene("home");
    StepFrames(2);
    ASSERT_TRUE(module);
    EXPECT_EQ(&CountingModule::Instance(), module.Get());
    EXPECT_EQ(module->inits, 7);
}

TEST_F(RootModuleTest, CreationCallbacksRunBeforeInit) {
    CountingModule::Instance();
    EXPECT_EQ(g_events, (std::vector<std::string>{"CountingModule.Awake", "CountingModule.Init"}));
}

TEST_F(RootModuleTest, TheModuleObjectIsNamedWithoutNamespace) {
    KoroGame::NamespacedModule::Instance();
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"NamespacedModule"});
}

TEST_F(RootModuleTest, AStaleRootModuleObjectIsReplaced) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Holder");
    // An object with the right name but no RootModule component, placed under a parent and given a
    // child. The new root must take over neither the place nor the child.
    engine::Ref<engine::GameObject> stale = engine::GameObject::Create("RootModule", holder.Get());
    engine::GameObject::Create("OldChild", stale.Get());

    CountingModule::Instance();
    engine::GameObject& root = RootObject();
    EXPECT_NE(&root, stale.Get());
    EXPECT_EQ(holder->ChildCount(), 0) << "the stale object is detached from its parent";
    // The old object leaves its parent at once but lives until the frame ends, so the search by
    // name is checked only after this step.
    StepFrames(1);
    EXPECT_FALSE(stale) << "and destroyed at the end of the frame";
    EXPECT_EQ(engine().Find("RootModule"), &root);
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"CountingModule"});
}

TEST_F(RootModuleTest, InitReadingItsOwnInstanceGetsTheModuleBeingInitialised) {
    SelfReadingModule& module = SelfReadingModule::Instance();
    EXPECT_EQ(module.seen, &module);
    EXPECT_EQ(module.inits, 1);
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"SelfReadingModule"});
}

TEST_F(RootModuleTest, InitReadingAnotherModuleCreatesItFirst) {
    OuterModule& outer = OuterModule::Instance();
    EXPECT_EQ(outer.inner_inits, 1) << "the inner module was initialised before it was returned";
    EXPECT_EQ(g_events, (std::vector<std::string>{"OuterModule.Init begins", "CountingModule.Awake",
                                                  "CountingModule.Init", "OuterModule.Init ends"}));
    // The outer object was created before its Init ran, so it comes first among the children
    // although the inner module finished initialising first.
    EXPECT_EQ(ModuleObjects(), (std::vector<std::string>{"OuterModule", "CountingModule"}));
}

TEST_F(RootModuleTest, DestroyInstanceEndsEveryModuleAtOnceAndTheNextReadStartsAfresh) {
    engine::Ref<CountingModule> old_module = &CountingModule::Instance();
    engine::Ref<engine::GameObject> old_root = &RootObject();
    // LoginData is static, so destroying the root object alone would leave this text in place.
    RootModule::LoginData = "login";
    // Drops the Awake and Init entries, leaving only what the ending itself causes.
    g_events.clear();

    RootModule::DestroyInstance();
    EXPECT_FALSE(old_module) << "destroyed immediately, not at the end of the frame";
    EXPECT_FALSE(old_root);
    EXPECT_EQ(g_events, std::vector<std::string>{"CountingModule.OnDisable"});
    EXPECT_FALSE(RootModule::Exists());
    EXPECT_EQ(RootModule::LoginData, "");

    CountingModule& fresh = CountingModule::Instance();
    EXPECT_EQ(fresh.inits, 1);
    EXPECT_EQ(engine().Find("RootModule"), &RootObject());
    RootModule::DestroyInstance();
    RootModule::DestroyInstance();  // a second call finds nothing to end
    EXPECT_FALSE(RootModule::Exists());
}

TEST_F(RootModuleTest, ClearAllModulesAloneMakesASecondModuleBesideTheOld) {
    CountingModule& old_module = CountingModule::Instance();
    // Forgets the modules but leaves their objects alive, so the next read adds a second child of
    // the same name and old references still point at the first. A full restart needs
    // DestroyInstance, which destroys the objects too.
    RootModule::Instance().ClearAllModules();
    CountingModule& second = CountingModule::Instance();
    EXPECT_NE(&old_module, &second);
    EXPECT_EQ(second.inits, 1);
    EXPECT_EQ(ModuleObjects(), (std::vector<std::string>{"CountingModule", "CountingModule"}));
}

TEST_F(RootModuleTest, AFailingInitReachesTheReaderAndTheModuleStaysRegistered) {
    // The module is registered before Init runs, so the exception leaves it in place. The next
    // read returns it without a retry and without a throw, and callers get an object whose Init
    // stopped halfway.
    EXPECT_THROW(FailingModule::Instance(), engine::Error);
    FailingModule& module = FailingModule::Instance();
    EXPECT_EQ(module.inits, 1) << "Init is not run again";
    EXPECT_EQ(module.state, 1) << "the state Init reached is kept";
}

TEST_F(RootModuleTest, AModuleObjectDestroyedElsewhereIsMadeAnew) {
    engine::Ref<CountingModule> module = &CountingModule::Instance();
    // The registry is not told of this. The next read has to notice that its entry is dead and not
    // hand out the destroyed module.
    engine::GameObject::DestroyImmediate(&module->gameObject());
    ASSERT_FALSE(module);
    CountingModule& fresh = CountingModule::Instance();
    EXPECT_EQ(fresh.inits, 1);
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"CountingModule"});
}

TEST_F(RootModuleTest, InitModulesSetsTheSleepTimeOutAndCreatesTheStartModulesOnce) {
    // Both the request and the start are doubled on purpose: neither a repeated CreateAtStart nor
    // a second InitModules may add an object or run Init again.
    KoroGame::RootModule_Extern::CreateAtStart<CountingModule>();
    KoroGame::RootModule_Extern::CreateAtStart<CountingModule>();
    KoroGame::RootModule_Extern::InitModules(RootModule::Instance());
    KoroGame::RootModule_Extern::InitModules(RootModule::Instance());
    EXPECT_EQ(KoroFramework::ScreenSleep::Timeout(), 180);
    EXPECT_EQ(CountingModule::Instance().inits, 1);
    EXPECT_EQ(ModuleObjects(), std::vector<std::string>{"CountingModule"});
}

}  // namespace
