/*
 * Drives the window manager from outside: notices carrying a window id open and close windows, and
 * the outcome is read from the manager, the object tree, the log and a journal kept by a test
 * window. The fixture lays out an asset root of its own, where the FrameData row of an id names
 * the template, the layer and the two clips; a test changes rows before it opens the window.
 * Opening and the end of an entry take effect within the broadcast, while window objects disappear
 * only in a later frame. That is why the tests step frames before they look for objects that
 * should be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "framework/KoroFrame.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeTool.h"
#include "tables/FrameData.h"
#include "tables/ModifyExcelData.h"
#include "tables/TableBlobs.h"
#include "tables/TableCatalog.h"
#include "tables/TableCsv.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeTool;
using KoroGame::FrameAniType;
using KoroGame::KoroFrame;
using KoroGame::KoroFrameManager;

// A window that writes down what happens to it, numbered in creation order.
class RecordingFrame : public KoroFrame {
  public:
    // Static, so that the entries outlast the windows: "destroy" can still be read when the object
    // is gone. SetUp clears the journal and the counter, so serials start at 1 in each test.
    static inline std::vector<std::string> journal;
    static inline int created = 0;

    // Taken during construction, so the number tells which window was made first even if another
    // one is initialised or destroyed earlier.
    int serial = ++created;
    int inits = 0;
    engine::Args initArgs;

    void Init(engine::Args& args) override {
        ++inits;
        // Kept as a copy, because the array belongs to the broadcast and the tests read it
        // afterwards.
        initArgs = args;
        journal.push_back("init " + std::to_string(serial));
    }
    void OnAfterAnimation(FrameAniType kind) override {
        journal.push_back((kind == FrameAniType::In ? "in " : "out ") + std::to_string(serial));
    }

  protected:
    // Written when the object really goes, which is later than the closing notice; the tests use
    // the gap to check the order.
    void OnDestroy() override { journal.push_back("destroy " + std::to_string(serial)); }
};

// A window whose set-up fails.
class FailingFrame : public KoroFrame {
  public:
    // Throws after the manager has entered the window, which is why such a window can still be
    // closed by its id.
    void Init(engine::Args&) override { throw engine::Error("FailingFrame refuses to open"); }
};

// A game with a UI canvas holding the window manager, on an asset root of its own: the shipped
// window templates and clips, the shipped FrameData rows (which a test may change), and a few
// test windows.
class FrameTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The component names in the templates are looked up in the registry, so the types are
        // registered before a window is opened.
        RegisterFrameworkComponents();
        engine::ComponentRegistry::Register<RecordingFrame>("RecordingFrame");
        engine::ComponentRegistry::Register<FailingFrame>("FailingFrame");
        RecordingFrame::journal.clear();
        RecordingFrame::created = 0;

        // The assets are copied below the test's data directory, so a changed row or an added
        // template never touches the built ones.
        root_ = DataDir() / "assets";
        namespace fs = std::filesystem;
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "templates");
        fs::copy(BuildAssets() / "templates" / "ui", root_ / "templates" / "ui", fs::copy_options::recursive);
        fs::copy(BuildAssets() / "clips", root_ / "clips", fs::copy_options::recursive);
        fs::copy(BuildAssets() / "controllers", root_ / "controllers", fs::copy_options::recursive);
        WriteTemplate("test/Recording", "RecordingFrame");
        WriteTemplate("test/Failing", "FailingFrame");
        // An empty type gives a template that loads but holds no window component.
        WriteTemplate("test/NoFrame", "");
        engine().SetAssetRoot(root_);

        // Read from the CSV and not from the built blob, to have rows in memory that SetRow and
        // RemoveRow can edit.
        std::ifstream csv(BuildAssets() / "tables" / "FrameData.csv");
        std::stringstream text;
        text << csv.rdbuf();
        std::vector<tables::CsvProblem> problems;
        rows_ = tables::TableCsv::Read<FrameData>(text.str(), "FrameData.csv", problems);
        ASSERT_TRUE(problems.empty()) << problems.front().Text();
        // Pins the size of the shipped table. A window row added to or removed from the CSV needs
        // this number changed too.
        ASSERT_EQ(rows_.size(), 116u);
        // The shipped windows read other tables (texts, tips); those blobs come as shipped.
        for (const auto& blob : fs::directory_iterator(BuildAssets() / "data"))
            if (blob.path().filename() != "FrameData" && blob.path().filename() != "ModifyExcelData")
                fs::copy(blob.path(), root_ / "data" / blob.path().filename());
        // Saved as an empty table: the file is there to be loaded but carries none of the shipped
        // rows.
        std::vector<ModifyExcelData> none;
        tables::TableBlobs::SaveToFile<ModifyExcelData>(none, root_ / "data" / "ModifyExcelData");
        WriteRows();

        canvas_ = GameObject::Create("Canvas");
        engine::RectTransform::Of(*canvas_);
        canvas_->AddComponent<engine::Canvas>();
        // Added last, when the asset root and the tables are ready. The tests broadcast without
        // stepping a frame first, so listening has to begin with this call.
        manager_ = canvas_->AddComponent<KoroFrameManager>();
    }
    void TearDown() override {
        // Tables already loaded would otherwise reach the next test with this test's changed rows.
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }

    // A template of one stretched object carrying the component `type` (none when empty).
    void WriteTemplate(const std::string& path, const std::string& type) {
        auto file = root_ / "templates" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // "test/Recording" gives the name "Recording". Without a slash rfind returns npos, and
        // npos + 1 is 0, so the whole path becomes the name.
        std::string name = path.substr(path.rfind('/') + 1);
        // The comma belongs to the optional part, so that the component list stays valid JSON when
        // there is no second component.
        std::string component = type.empty() ? "" : R"(, {"type": ")" + type + R"("})";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the function returns.
        std::ofstream(file) << R"({"objects": [{"name": ")" << name
                            << R"(", "components": [{"type": "RectTransform", "stretch": true})" << component
                            << "]}]}";
    }

    // Changes the row of the id and rewrites the table.
    void SetRow(FrameEnum id, const std::string& prefab, int layer, const std::string& start = "",
                const std::string& end = "") {
        // Changes the rows in memory only; an id without a row changes nothing, though the table
        // is still written again.
        for (auto& row : rows_)
            if (row.FrameType == id) {
                row.PrefabPathFile = prefab;
                row.LayerIndex.SetValue(layer);
                row.StartAnim = start;
                row.EndAnim = end;
            }
        WriteRows();
    }
    void RemoveRow(FrameEnum id) {
        std::erase_if(rows_, [&](const FrameData& row) { return row.FrameType == id; });
        WriteRows();
    }
    void WriteRows() {
        // Writing the file is not enough when the table has been loaded before. The reset below
        // drops the loaded copy, so the next lookup reads the new file.
        tables::TableBlobs::SaveToFile<FrameData>(rows_, root_ / "data" / "FrameData");
        tables::ResetAllTablesForTests();
    }

    // The id goes in front of the other arguments: {7, "seven"} is sent as {id, 7, "seven"}. It is
    // boxed as the enum, because the manager refuses a plain integer. `more` is a copy, so the
    // caller's array keeps its contents.
    static void Open(FrameEnum id, engine::Args more = {}) {
        more.insert(more.begin(), engine::Box(id));
        NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, more);
    }
    static void Close(FrameEnum id) {
        NoticeTool::Broadcast(NoticeEnum::FRAME_DEL, engine::Args{engine::Box(id)});
    }
    static void CloseAll() { NoticeTool::Broadcast(NoticeEnum::FRAME_DEL_ALL); }

    KoroFrameManager& Manager() { return *manager_; }
    // Gives null when the id has fewer windows than asked for, which includes an id that has just
    // been closed.
    KoroFrame* Window(FrameEnum id, int index = 0) {
        auto frames = Manager().GetFrames(id);
        return index < static_cast<int>(frames.size()) ? frames[index] : nullptr;
    }
    // Null for a missing window and also for a window of another type, so a test asserts the
    // result before using it.
    RecordingFrame* Recording(FrameEnum id, int index = 0) {
        return dynamic_cast<RecordingFrame*>(Window(id, index));
    }
    // Every window object under the canvas's layers.
    int WindowObjects() { return static_cast<int>(canvas_->GetComponentsInChildren<KoroFrame>(true).size()); }
    // Listed in sibling order from index 0, which is the order the layer test is about.
    std::vector<std::string> ChildNames() {
        std::vector<std::string> names;
        for (int i = 0; i < canvas_->ChildCount(); ++i)
            names.push_back(canvas_->Child(i)->Name());
        return names;
    }

    std::filesystem::path root_;
    std::vector<FrameData> rows_;
    Ref<GameObject> canvas_;
    Ref<KoroFrameManager> manager_;
};

TEST_F(FrameTest, AWindowOpensOnItsLayerAndIsInitialisedOnceWithTheWholeArray) {
    // The row has to be in place before the opening, as the manager takes template and layer from
    // it at that moment.
    SetRow(FrameEnum::UI_Bag, "test/Recording", 3);
    Open(FrameEnum::UI_Bag, {7, "seven"});

    RecordingFrame* window = Recording(FrameEnum::UI_Bag);
    ASSERT_TRUE(window) << ErrorText();
    EXPECT_EQ(window->GetFrameEnum(), FrameEnum::UI_Bag);
    // The id and the two further arguments: the window receives the array as it was sent, with the
    // id still in front.
    ASSERT_EQ(window->initArgs.size(), 3u);
    EXPECT_EQ(window->initArgs[0].Get<FrameEnum>(), FrameEnum::UI_Bag);
    EXPECT_EQ(window->initArgs[1].Get<int>(), 7);
    EXPECT_EQ(window->initArgs[2].Get<std::string>(), "seven");

    GameObject& object = window->gameObject();
    ASSERT_TRUE(object.Parent());
    EXPECT_EQ(object.Parent()->Name(), "layer03");
    EXPECT_EQ(object.Parent()->Parent(), canvas_.Get());
    EXPECT_EQ(object.transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(object.transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    auto* layer = object.Parent()->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(layer);
    // Anchors from (0, 0) to (1, 1) with a size delta of zero make the layer fill the canvas at
    // whatever size it has.
    EXPECT_EQ(layer->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(layer->AnchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(layer->SizeDelta(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(object.GetComponent<engine::Animation>()) << "PreInit adds the player";

    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::UI_Bag));
    EXPECT_EQ(Manager().GetLayer(), 1);
    EXPECT_EQ(KoroFrameManager::GetShared(), manager_.Get());
    // More frames must not initialise the window again; the count below stays at 1.
    StepFrames(3);
    EXPECT_EQ(window->inits, 1);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(FrameTest, TwoWindowsOfOneIdCloseTogetherTheLaterOneFirst) {
    SetRow(FrameEnum::UI_Bag, "test/Recording", 3);
    Open(FrameEnum::UI_Bag);
    Open(FrameEnum::UI_Bag);
    ASSERT_EQ(Manager().GetFrames(FrameEnum::UI_Bag).size(), 2u) << ErrorText();
    // The references are taken before the closing, because Window() finds nothing once the entry
    // has ended. A Ref turns false when its object is destroyed, which the checks below use.
    Ref<GameObject> first(&Window(FrameEnum::UI_Bag, 0)->gameObject());
    Ref<GameObject> second(&Window(FrameEnum::UI_Bag, 1)->gameObject());
    EXPECT_EQ(Manager().GetLayer(), 1) << "ids are counted, not windows";

    Close(FrameEnum::UI_Bag);
    // The entry ends at once, while the windows are still on screen until the next frame.
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Bag));
    EXPECT_TRUE(Manager().GetFrames(FrameEnum::UI_Bag).empty());
    // Both objects are still alive here, since their destruction waits for the frame stepped next.
    EXPECT_TRUE(first && second);
    StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // The window opened last is destroyed first.
    EXPECT_EQ(RecordingFrame::journal,
              (std::vector<std::string>{"init 1", "init 2", "destroy 2", "destroy 1"}));
}

TEST_F(FrameTest, AClosingClipKeepsTheWindowForItsLengthInRealTimeWhileTheGameIsPaused) {
    SetRow(FrameEnum::UI_Bag, "test/Recording", 3, "frame/PopIn", "frame/PopOut");  // 0.2 s and 0.25 s
    Open(FrameEnum::UI_Bag);
    ASSERT_TRUE(Recording(FrameEnum::UI_Bag)) << ErrorText();
    Ref<GameObject> closing(&Window(FrameEnum::UI_Bag)->gameObject());
    auto* player = closing->GetComponent<engine::Animation>();
    EXPECT_TRUE(player->IsPlaying("PopIn"));
    // Longer than the 0.2 s of the opening clip, so its end has been reported once.
    StepSeconds(0.3);
    EXPECT_EQ(RecordingFrame::journal, (std::vector<std::string>{"init 1", "in 1"}));

    // With a time scale of 0 game time stands still. The closing clip must run to its end all the
    // same, or a paused game would keep its closed windows.
    engine().SetTimeScale(0);
    Close(FrameEnum::UI_Bag);
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Bag));
    EXPECT_TRUE(player->IsPlaying("PopOut"));
    // A new opening during the closing clip makes a new window under a new entry.
    Open(FrameEnum::UI_Bag);
    ASSERT_EQ(Manager().GetFrames(FrameEnum::UI_Bag).size(), 1u);
    Ref<GameObject> reopened(&Window(FrameEnum::UI_Bag)->gameObject());
    EXPECT_NE(reopened.Get(), closing.Get());

    // 0.15 s is within the closing clip's 0.25 s. The second step brings the total to 0.3 s, past
    // its end.
    StepSeconds(0.15);
    EXPECT_TRUE(closing) << "the closing clip is still running";
    StepSeconds(0.15);
    EXPECT_FALSE(closing);
    EXPECT_TRUE(reopened);
    // The reopened window's clip of 0.2 s ends before the closing clip of 0.25 s begun at the same
    // moment, so "in 2" comes before "out 1".
    EXPECT_EQ(RecordingFrame::journal,
              (std::vector<std::string>{"init 1", "in 1", "init 2", "in 2", "out 1", "destroy 1"}));
    // The end of each clip is logged with the number of its kind.
    int ins = 0, outs = 0;
    for (auto& e : Logs().Entries()) {
        if (e.level != engine::LogLevel::Info) continue;
        // The comparison adds 1 for an exact match and 0 otherwise; longer lines that merely
        // contain the digit are not counted.
        ins += e.text == "0";
        outs += e.text == "1";
    }
    EXPECT_EQ(ins, 2);
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(FrameTest, TheTabBarIsNeverClosed) {
    Open(FrameEnum::BaseTab);
    // Held by reference, to tell the original tab bar from one that was destroyed and opened
    // again.
    Ref<GameObject> tab(&Window(FrameEnum::BaseTab)->gameObject());
    Close(FrameEnum::BaseTab);
    CloseAll();
    StepFrames(3);
    EXPECT_TRUE(tab);
    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::BaseTab));
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(FrameTest, ClosingAllLeavesTheTabBarTheGuideItsMaskAndTheLoadingScreen) {
    const FrameEnum kept[] = {FrameEnum::BaseTab, FrameEnum::UI_Guide, FrameEnum::UI_GuideMask,
                              FrameEnum::UI_Loading};
    const FrameEnum closed[] = {FrameEnum::UI_Setting, FrameEnum::UI_Language, FrameEnum::TopFence};
    for (FrameEnum id : kept)
        Open(id);
    for (FrameEnum id : closed)
        Open(id);
    // Four windows to be kept and three to be closed. The check makes sure that all of them
    // opened, as a window that never opened would pass for a closed one.
    ASSERT_EQ(WindowObjects(), 7) << ErrorText();

    CloseAll();
    // The entries end during the broadcast, but the objects are counted below and need this frame
    // to disappear.
    StepFrames(1);
    for (FrameEnum id : kept)
        EXPECT_TRUE(Manager().HaveFrame(id) && Window(id)) << tables::EnumText(id);
    for (FrameEnum id : closed)
        EXPECT_FALSE(Manager().HaveFrame(id)) << tables::EnumText(id);
    EXPECT_EQ(WindowObjects(), 4);
    EXPECT_EQ(ErrorText(), "");
}

TEST_F(FrameTest, LayersComeAfterTheOtherChildrenInTheOrderOfTheirNumbers) {
    GameObject::Create("Background", canvas_.Get());
    // Opened in the order 10, 2, 3, so the sorted result below cannot come from the order of
    // creation.
    Open(FrameEnum::UI_Loading);  // layer 10
    Open(FrameEnum::TopFence);    // layer 2
    Open(FrameEnum::UI_Task);     // layer 3
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Background", "layer02", "layer03", "layer10"}));
    EXPECT_EQ(canvas_->ChildByName("layer03")->Child(0)->Name(), "UI_Task");

    // A child added later goes under the layers again with the next opening.
    GameObject::Create("Popup", canvas_.Get());
    // The layer exists, so no second "layer03" may appear; the opening only puts the layers behind
    // the new child.
    Open(FrameEnum::UI_Bag);  // layer 3, present already
    EXPECT_EQ(ChildNames(),
              (std::vector<std::string>{"Background", "Popup", "layer02", "layer03", "layer10"}));
    // Numbers are padded to two digits and longer ones are kept whole, so the names of layers 0 to
    // 99 sort like their numbers.
    EXPECT_EQ(KoroFrameManager::LayerName(3), "layer03");
    EXPECT_EQ(KoroFrameManager::LayerName(12), "layer12");
    EXPECT_EQ(KoroFrameManager::LayerName(100), "layer100");
}

struct LayerCount {
    std::vector<FrameEnum> open;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing case in
// readable form.
void PrintTo(const LayerCount& c, std::ostream* out) {
    *out << "{";
    for (FrameEnum id : c.open)
        *out << tables::EnumText(id) << " ";
    *out << "} -> " << c.expected;
}

// Runs the cases on the full window fixture, so each of them starts with no window open.
class FrameLayerCountTest : public FrameTest, public ::testing::WithParamInterface<LayerCount> {};

TEST_P(FrameLayerCountTest, GetLayerCountsOpenIdsExceptTheGuideAndTheAdventureMaps) {
    // The adventure windows use a shipped template of their own here.
    SetRow(FrameEnum::UI_AdventureRole, "ui/UI_Task", 3);
    SetRow(FrameEnum::UI_AdventureExplore, "ui/UI_Task", 3);
    for (FrameEnum id : GetParam().open)
        Open(id);
    EXPECT_EQ(Manager().GetLayer(), GetParam().expected) << ErrorText();
}

// BaseTab, UI_Task twice and UI_Bag give 3, because a second window of an id adds nothing. Both
// adventure windows with UI_Loading give 1, as only the last of them counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameLayerCountTest,
    ::testing::Values(
        LayerCount{{}, 0}, LayerCount{{FrameEnum::BaseTab, FrameEnum::UI_Guide}, 1},
        LayerCount{{FrameEnum::UI_Guide, FrameEnum::UI_GuideMask}, 0},
        LayerCount{{FrameEnum::BaseTab, FrameEnum::UI_Task, FrameEnum::UI_Task, FrameEnum::UI_Bag}, 3},
        LayerCount{{FrameEnum::UI_AdventureRole, FrameEnum::UI_AdventureExplore, FrameEnum::UI_Loading}, 1}));

struct BadOpening {
    const char* name;
    // May be empty when a case needs no change to the table.
    std::function<void(FrameTest&)> prepare;
    std::optional<engine::Args> args;  // nothing: a broadcast without arguments
    std::vector<std::string> errors;   // texts that the error lines contain
};

void PrintTo(const BadOpening& c, std::ostream* out) {
    *out << c.name;
}

class FrameBadOpeningTest : public FrameTest, public ::testing::WithParamInterface<BadOpening> {
  public:
    // Lets the cases reach the row helpers.
    using FrameTest::RemoveRow;
    using FrameTest::SetRow;
};

TEST_P(FrameBadOpeningTest, IsLoggedAndLeavesNoWindowAndNoEntry) {
    const BadOpening& c = GetParam();
    // An empty std::function converts to false, so cases given as {} skip this step.
    if (c.prepare) c.prepare(*this);
    if (c.args) {
        // Listeners receive a modifiable array while the parameter is const, so the case sends a
        // copy of its own.
        engine::Args args = *c.args;
        NoticeTool::Broadcast(NoticeEnum::FRAME_ADD, args);
    } else {
        NoticeTool::Broadcast(NoticeEnum::FRAME_ADD);
    }
    for (const auto& text : c.errors)
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, text)) << text << "\n" << ErrorText();
    // An object made before the opening failed may wait for destruction until this frame.
    StepFrames(1);
    EXPECT_EQ(WindowObjects(), 0);
    // WindowObjects() counts only objects with a window component, so the one whose template has
    // none must be looked for by name.
    EXPECT_FALSE(engine().Find("NoFrame"));
    EXPECT_EQ(Manager().GetLayer(), 0);
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Bag));
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Store));

    // The manager goes on working.
    Open(FrameEnum::UI_Task);
    // A bad notice must not stop the manager from handling the next good one.
    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::UI_Task));
}

// The casts from FrameTest to FrameBadOpeningTest hold because these cases run on that fixture
// alone. The id 500 has no enumerator, so the log shows the number in place of a name. The last
// function turns the case name into the test name, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameBadOpeningTest,
    ::testing::Values(
        BadOpening{"NoArguments", {}, std::nullopt, {"FRAME_ADD without arguments"}},
        BadOpening{"PlainInteger",
                   {},
                   engine::Args{9},
                   {"FRAME_ADD: argument 0: argument is int, expected FrameData::FrameEnum"}},
        BadOpening{"NoRow",
                   [](FrameTest& t) { static_cast<FrameBadOpeningTest&>(t).RemoveRow(FrameEnum::UI_Store); },
                   engine::Args{FrameEnum::UI_Store},
                   {"在表格 FrameData中没有找到IDUI_Store", "no FrameData row for window UI_Store"}},
        BadOpening{
            "NoMember", {}, engine::Args{static_cast<FrameEnum>(500)}, {"在表格 FrameData中没有找到ID500"}},
        BadOpening{"NoKoroFrame",
                   [](FrameTest& t) {
                       // The template file is there and loads, but its object has no window
                       // component.
                       static_cast<FrameBadOpeningTest&>(t).SetRow(FrameEnum::UI_Bag, "test/NoFrame", 3);
                   },
                   engine::Args{FrameEnum::UI_Bag},
                   {"the template test/NoFrame of window UI_Bag has no KoroFrame"}},
        BadOpening{"MissingTemplate",
                   [](FrameTest& t) {
                       // No template file of this path is written by SetUp.
                       static_cast<FrameBadOpeningTest&>(t).SetRow(FrameEnum::UI_Bag, "test/Missing", 3);
                   },
                   engine::Args{FrameEnum::UI_Bag},
                   {"未发现Prefabtest/Missing"}}),
    [](const ::testing::TestParamInfo<BadOpening>& info) { return std::string(info.param.name); });

TEST_F(FrameTest, BadClosingNoticesAreLoggedAndCloseNothing) {
    Open(FrameEnum::UI_Task);
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL);
    // A plain 7 has the wrong type for a window id and is refused, not converted.
    NoticeTool::Broadcast(NoticeEnum::FRAME_DEL, engine::Args{7});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "FRAME_DEL without arguments"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "FRAME_DEL: argument 0: argument is int"));
    // Closing an id that has no window does nothing.
    Close(FrameEnum::UI_Bag);
    StepFrames(1);
    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::UI_Task));
    // The open task window is still the only one: neither the bad notices nor the unknown id
    // touched it.
    EXPECT_EQ(WindowObjects(), 1);
}

TEST_F(FrameTest, AWindowWhoseInitFailsIsLoggedAndStaysClosable) {
    SetRow(FrameEnum::UI_Bag, "test/Failing", 3);
    Open(FrameEnum::UI_Bag);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "FailingFrame refuses to open"));
    // The entry outlives the exception. Without it the half-made window would stay on screen with
    // no id to close it by.
    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::UI_Bag));
    Close(FrameEnum::UI_Bag);
    StepFrames(1);
    EXPECT_EQ(WindowObjects(), 0);
}

TEST_F(FrameTest, TheStaticFormsBroadcastTheThreeNotices) {
    SetRow(FrameEnum::UI_Bag, "test/Recording", 3);
    KoroFrame::ShowFrame(FrameEnum::UI_Bag, 5, "five");
    RecordingFrame* window = Recording(FrameEnum::UI_Bag);
    ASSERT_TRUE(window) << ErrorText();
    // ShowFrame puts the id in front of the further arguments, so 5 and "five" arrive at the
    // indexes 1 and 2.
    ASSERT_EQ(window->initArgs.size(), 3u);
    EXPECT_EQ(window->initArgs[1].Get<int>(), 5);
    EXPECT_EQ(window->initArgs[2].Get<std::string>(), "five");
    KoroFrame::HideFrame(FrameEnum::UI_Bag);
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Bag));

    KoroFrame::ShowFrame(FrameEnum::UI_Task);
    KoroFrame::HideAllFrame();
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Task));
    // The set-up without arguments is not available.
    KoroFrame& bare = GameObject::Create("Bare")->AddComponent<KoroFrame>();
    EXPECT_THROW(bare.Init(), engine::Error);
}

TEST_F(FrameTest, TheManagerListensOnlyWhileActiveAndIsSharedWhileItLives) {
    // Deactivating the canvas takes the manager's listeners off, so the opening below is heard by
    // nobody.
    canvas_->SetActive(false);
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::FRAME_ADD), 0);
    Open(FrameEnum::UI_Task);
    EXPECT_FALSE(Manager().HaveFrame(FrameEnum::UI_Task));
    canvas_->SetActive(true);
    // The earlier notice was not stored for later; the window has to be asked for again.
    Open(FrameEnum::UI_Task);
    EXPECT_TRUE(Manager().HaveFrame(FrameEnum::UI_Task));

    GameObject::Destroy(canvas_.Get());
    // Destruction waits for the frame, so the shared pointer and the listener count are checked
    // after it.
    StepFrames(1);
    EXPECT_EQ(KoroFrameManager::GetShared(), nullptr);
    EXPECT_EQ(NoticeTool::ListenerCount(NoticeEnum::FRAME_DEL), 0);
}

}  // namespace
