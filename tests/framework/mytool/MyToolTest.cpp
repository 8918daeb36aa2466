// The parts of MyTool that need no table: the id space, the texts and numbers, the message
// dialog and the scene-object helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/NoticeTool.h"
#include "state/MyTool.h"
#include "tables/FrameData.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GameObject;

// Adds nothing to GameTest, whose log capture, engine and stepping helpers the tests use directly.
// The name groups them, and MessageTest builds on it.
class MyToolTest : public snout::test::GameTest {};

struct BlockCase {
    int id;
    ItemType type;
};

TEST_F(MyToolTest, EveryIdBlockDecodesToItsKind) {
    // Blocks are 1000 ids wide, and the table leans on their edges: 999 is still normal while 1000
    // is already weapon, and 1999 still is. Everything below 1000 is normal, down to the smallest
    // int. Decoration covers two blocks, 23000 to 24999, so 24000 must not start a new kind.
    const BlockCase cases[] = {
        {std::numeric_limits<int>::min(), ItemType::normal},
        {-3, ItemType::normal},
        {0, ItemType::normal},
        {999, ItemType::normal},
        {1000, ItemType::weapon},
        {1999, ItemType::weapon},
        {2000, ItemType::weaponDrawing},
        {3000, ItemType::food},
        {4000, ItemType::pig},
        {5000, ItemType::animal},
        {6000, ItemType::fertilizerMonster},
        {7000, ItemType::book},
        {8000, ItemType::technology},
        {9000, ItemType::warTechnology},
        {10999, ItemType::task},
        {11000, ItemType::skill},
        {12000, ItemType::specialEvent},
        {13000, ItemType::speak},
        {14000, ItemType::king},
        {15000, ItemType::enemy},
        {16000, ItemType::tradeRoute},
        {17000, ItemType::branchAdventure},
        {18000, ItemType::achievement},
        {19000, ItemType::fertilizerFodder},
        {20000, ItemType::inPurchasing},
        {21000, ItemType::tips},
        {22999, ItemType::building},
        {23000, ItemType::decoration},
        {24000, ItemType::decoration},
        {24999, ItemType::decoration},
        {25000, ItemType::coffee},
        {25999, ItemType::coffee},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyTool::GetItemType(c.id), c.type) << "id " << c.id;
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

TEST_F(MyToolTest, IdsFrom26000OnAreUnknownWithAnErrorEach) {
    EXPECT_EQ(MyTool::GetItemType(26000), ItemType::unknow);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "UnknowType26000"));
    EXPECT_EQ(MyTool::GetItemType(std::numeric_limits<int>::max()), ItemType::unknow);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "UnknowType2147483647"));
    // Counted before the getters below run, so it covers just the two decodes above: one error for
    // each unknown id.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 2);
    // Of no kind: no name, no description, no picture, level 1, no price.
    EXPECT_EQ(MyTool::GetItemName(26000), "");
    EXPECT_EQ(MyTool::GetItemMessage(26000), "");
    EXPECT_EQ(MyTool::GetItemPicture(26000), nullptr);
    EXPECT_EQ(MyTool::GetItemLevel(26000), 1);
    EXPECT_EQ(MyTool::GetItemPrice(26000), 0);
}

// An id's block number must not be cast to ItemType. Skill ids start at 11000 but skill is 12,
// specialEvent ids start at 12000 but it is 11, and enemy ids start at 15000 but enemy is 13. Code
// that stores or compares ordinals depends on the declaration order staying as it is.
TEST_F(MyToolTest, TheOrdinalsAreTheDeclarationOrderNotTheBlockOrder) {
    EXPECT_EQ(static_cast<int>(ItemType::specialEvent), 11);
    EXPECT_EQ(static_cast<int>(ItemType::skill), 12);
    EXPECT_EQ(static_cast<int>(ItemType::enemy), 13);
    EXPECT_EQ(static_cast<int>(ItemType::unknow), 14);
    EXPECT_EQ(static_cast<int>(ItemType::speak), 15);
    EXPECT_EQ(static_cast<int>(ItemType::king), 16);
    EXPECT_EQ(static_cast<int>(ItemType::coffee), 25);
}

// The kind alone settles these answers: normal ids have level 0, pigs and animals 5, technologies
// and skills 1. No error may be logged, so a getter must not look for a row first.
TEST_F(MyToolTest, FixedLevelsAndPricesNeedNoRow) {
    EXPECT_EQ(MyTool::GetItemLevel(0), 0);
    EXPECT_EQ(MyTool::GetItemLevel(-3), 0);
    EXPECT_EQ(MyTool::GetItemLevel(4001), 5) << "pig";
    EXPECT_EQ(MyTool::GetItemLevel(5003), 5) << "animal";
    EXPECT_EQ(MyTool::GetItemLevel(8001), 1) << "technology";
    EXPECT_EQ(MyTool::GetItemLevel(11001), 1) << "skill";
    EXPECT_EQ(MyTool::GetItemPrice(4001), 0) << "pig";
    EXPECT_EQ(MyTool::GetItemPrice(8001), 0) << "technology";
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
}

// Hours do not wrap at 24: 90000 seconds is 25 x 3600. For -61 the hours are -61 / 3600 = 0, the
// minutes -1 and the seconds -1, and "-1" already fills its two places.
TEST_F(MyToolTest, TimeFormatCountsHoursPastADay) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {90000, "25:00:00"},
        {360000, "100:00:00"},
        // Negative seconds keep the signs of truncating division.
        {-61, "00:-01:-01"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MyTool::TimeFormat(seconds), text) << seconds;
}

// The values at .5 tell this rule from its neighbours: rounding to even would turn 2.5 into 2, and
// floor(x + 0.5) would turn -2.5 into -2. 2.4999 checks that nothing short of the half goes up.
TEST_F(MyToolTest, RoundingTakesHalvesAwayFromZero) {
    const std::pair<float, int> cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {2.4999f, 2}, {0.5f, 1}, {-0.5f, -1}, {1.5f, 2}, {-1.4f, -1}, {0.0f, 0},
    };
    for (const auto& [num, expected] : cases)
        EXPECT_EQ(MyTool::ToIntMidpointRounding(num), expected) << num;
}

// Converting a float outside the int range is undefined in C++, so the limits have to be applied
// before the cast. NaN compares false with every number and slips past such limits, so it needs
// its own answer, 0.
TEST_F(MyToolTest, RoundingOutsideTheIntRangeStaysInIt) {
    EXPECT_EQ(MyTool::ToIntMidpointRounding(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(MyTool::ToIntMidpointRounding(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(MyTool::ToIntMidpointRounding(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(MyTool::ToIntMidpointRounding(std::nanf("")), 0);
}

TEST_F(MyToolTest, HighlightIsYellowRichText) {
    EXPECT_EQ(MyTool::ToHighLightString("猪"), "<color=#ffff00ff>猪</color>");
}

TEST_F(MyToolTest, PercentRolls) {
    // A fixed seed makes the count of successes the same on each run, so the bounds below cannot
    // fail by chance.
    engine::Random::Seed(7);
    int ones = 0;
    for (int i = 0; i < 10000; ++i) {
        EXPECT_FALSE(MyTool::RandomSucess_100(0));
        EXPECT_FALSE(MyTool::RandomSucess_100(-5));
        EXPECT_TRUE(MyTool::RandomSucess_100(100));
        EXPECT_TRUE(MyTool::RandomSucess_100(250));
        if (MyTool::RandomSucess_100(1)) ++ones;
    }
    // One per cent of 10000 rolls is about 100 successes, with a standard deviation near 10. A
    // roll that is off by one and succeeds at 0 or 2 per cent would give about 0 or 200 and fall
    // outside.
    EXPECT_GT(ones, 50);
    EXPECT_LT(ones, 160);
}

// Records the FRAME_ADD broadcasts.
class MessageTest : public MyToolTest {
  protected:
    void SetUp() override {
        MyToolTest::SetUp();
        // Record is static, so it is registered as a plain function with no receiver.
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, &Record);
        sent().clear();
    }
    // Copies the arguments, because a test reads them after the broadcast has returned and the
    // sender's array may be gone.
    static void Record(NoticeEnum, engine::Args& args) { sent().push_back(args); }
    // The list is a function static shared by every test in the process, which is why SetUp
    // empties it.
    static std::vector<engine::Args>& sent() {
        static std::vector<engine::Args> list;
        return list;
    }
};

TEST_F(MessageTest, TheThreeFormsOpenTheDialogWithTheirArguments) {
    MyTool::ShowMessage("资源不足");
    // The two actions add 1 and 10, so the total tells which of them ran. Opening a dialog must
    // run neither.
    int runs = 0;
    MyTool::ShowMessage("确定?", [&runs] { ++runs; });
    MyTool::ShowMessage(
        "体力不足", [&runs] { runs += 10; }, true);
    ASSERT_EQ(sent().size(), 3u);

    // References into sent() hold only while nothing more is broadcast, since another push_back
    // may move the elements.
    const engine::Args& plain = sent()[0];
    // The slots are the window, the text, the action and the flag. Forms without the later ones
    // send a shorter array, not empty values, so a receiver has to check the size before it reads
    // slot 2 or 3.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(engine::Arg<FrameData::FrameEnum>(plain, 0), FrameData::FrameEnum::UI_WindowCommon);
    EXPECT_EQ(engine::Arg<std::string>(plain, 1), "资源不足");

    const engine::Args& withAction = sent()[1];
    ASSERT_EQ(withAction.size(), 3u);
    EXPECT_EQ(engine::Arg<std::string>(withAction, 1), "确定?");
    engine::Arg<MyTool::Action>(withAction, 2)();
    EXPECT_EQ(runs, 1);

    const engine::Args& coffee = sent()[2];
    ASSERT_EQ(coffee.size(), 4u);
    EXPECT_TRUE(engine::Arg<bool>(coffee, 3));
    engine::Arg<MyTool::Action>(coffee, 2)();
    EXPECT_EQ(runs, 11);
}

// A bare component, needed only as the owner that runs the delay routines.
class Host : public engine::Component {};

TEST_F(MessageTest, DelayedMessageWaitsForGameTime) {
    auto object = GameObject::Create("Pay");
    Host& host = object->AddComponent<Host>();
    host.StartRoutine(MyTool::DelaySM("资源不足", 0.1f));
    EXPECT_TRUE(sent().empty()) << "not shown at once";
    // Half the delay has passed here. The next step brings the total to 0.15 seconds, past the
    // 0.1, and the message comes.
    StepSeconds(0.05);
    EXPECT_TRUE(sent().empty());
    StepSeconds(0.1);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(engine::Arg<std::string>(sent()[0], 1), "资源不足");
    StepSeconds(1);
    EXPECT_EQ(sent().size(), 1u) << "shown once";
}

TEST_F(MessageTest, DelayedMessageDoesNotComeWhileTimeIsStopped) {
    auto object = GameObject::Create("Pay");
    Host& host = object->AddComponent<Host>();
    engine().SetTimeScale(0);
    int runs = 0;
    host.StartRoutine(MyTool::DelaySM(
        "确定?", [&runs] { ++runs; }, 0.1f));
    // Twenty times the delay passes in steps while the time scale is 0, so a delay measured in
    // real time would have fired.
    StepSeconds(2);
    EXPECT_TRUE(sent().empty());
    engine().SetTimeScale(1);
    StepSeconds(0.2);
    ASSERT_EQ(sent().size(), 1u);
    engine::Arg<MyTool::Action>(sent()[0], 2)();
    EXPECT_EQ(runs, 1);
}

TEST_F(MyToolTest, DepthFollowsTheWorldHeight) {
    auto parent = GameObject::Create("Map");
    parent->transform().SetLocalPosition({100, 20, 0});
    auto pig = GameObject::Create("Pig", parent.Get());
    pig->transform().SetLocalPosition({2, 5, 7});
    // The world position is (102, 25, 7). The depth comes from the world height, (25 + 10) x 3 =
    // 105, and replaces the 7; the local height 5 would give 45.
    engine::Vec3 p = MyTool::GetNewPos(pig->transform());
    EXPECT_FLOAT_EQ(p.x, 102);
    EXPECT_FLOAT_EQ(p.y, 25);
    EXPECT_FLOAT_EQ(p.z, (25 + 10) * 3);
}

// Two objects share the name "Target", so the results are compared by address. The one three
// levels down under First wins over the one two levels down under Second, which a search level by
// level would have found first.
TEST_F(MyToolTest, FindChildSearchesTheFirstSubtreeBeforeTheNextChild) {
    auto root = GameObject::Create("Root");
    auto first = GameObject::Create("First", root.Get());
    auto middle = GameObject::Create("Middle", first.Get());
    auto deep = GameObject::Create("Target", middle.Get());
    auto second = GameObject::Create("Second", root.Get());
    auto shallow = GameObject::Create("Target", second.Get());

    EXPECT_EQ(MyTool::FindChild(&root->transform(), "Target"), &deep->transform());
    EXPECT_EQ(MyTool::FindChild(&root->transform(), "Second"), &second->transform())
        << "a direct child first";
    EXPECT_EQ(MyTool::FindChild(&second->transform(), "Target"), &shallow->transform());
    EXPECT_EQ(MyTool::FindChild(&root->transform(), "None"), nullptr);
    EXPECT_EQ(MyTool::FindChild(nullptr, "Target"), nullptr);
}

}  // namespace
