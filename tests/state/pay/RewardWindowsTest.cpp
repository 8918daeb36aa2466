/*
 * Drives the reward and new-pig windows from the grant that opens them to the press that closes
 * them. MyTool broadcasts the request, the KoroFrameManager on the canvas makes the window, and
 * the test reads its texts through the window component. Next is pressed by the button's path, and
 * PayTest still records the sounds. Closing takes effect in later frames, so the tests step two
 * frames before they ask whether a window is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/KoroFrameManager.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "tests/state/pay/PayTest.h"
#include "ui/GetPigUI.h"
#include "ui/RewardBag.h"

namespace {

using engine::GameObject;
using engine::Ref;
using Frame = FrameData::FrameEnum;

// The reward and new-pig windows made from their shipped templates by the window manager of a
// UI canvas.
class RewardWindowsTest : public snout::test::PayTest {
  protected:
    // The base comes first, as it logs in and starts the recording. The component types are
    // registered before any window is made from its template, and the manager goes last onto a
    // canvas that is already set up.
    void SetUp() override {
        PayTest::SetUp();
        RegisterFrameworkComponents();
        RewardBag::RegisterComponent();
        GetPigUI::RegisterComponent();
        canvas_ = GameObject::Create("Canvas");
        engine::RectTransform::Of(*canvas_);
        canvas_->AddComponent<engine::Canvas>();
        manager_ = canvas_->AddComponent<KoroGame::KoroFrameManager>();
    }

    template <typename T>
    T* Window(Frame id) {
        // Takes the first window of this id. The result is null when none is open or when it holds
        // another type than T, so callers assert on it before use.
        auto frames = manager_->GetFrames(id);
        return frames.empty() ? nullptr : dynamic_cast<T*>(frames[0]);
    }
    // Climbs from the object to the root and puts each parent's name in front: a button Next below
    // Panel below Canvas gives Canvas/Panel/Next.
    static std::string PathOf(const GameObject& object) {
        std::string path = object.Name();
        for (const GameObject* p = object.Parent(); p; p = p->Parent())
            path = p->Name() + "/" + path;
        return path;
    }
    ::testing::AssertionResult PressNext(const engine::Button& next) {
        return PressButton(PathOf(next.gameObject()));
    }

    Ref<GameObject> canvas_;
    Ref<KoroGame::KoroFrameManager> manager_;
};

TEST_F(RewardWindowsTest, TheRewardWindowShowsOneLineAtATimeAndClosesAfterTheLast) {
    // Two lines in one grant make one window that pages through them, not two windows.
    MyTool::AddListItem({RewardSeri(1, 100), RewardSeri(101, 4)});
    RewardBag* bag = Window<RewardBag>(Frame::UI_RewardBag);
    ASSERT_NE(bag, nullptr) << ErrorText();
    // Stops here if the template left one of these unset, since the lines below dereference them.
    ASSERT_TRUE(bag->nameText && bag->countText && bag->nextButton && bag->colorBox);
    EXPECT_EQ(bag->nameText->text, MyTool::GetItemName(1));
    EXPECT_EQ(bag->countText->text, "X100");
    EXPECT_EQ(bag->colorBox->color, MyTool::GetLevelColor(MyTool::GetItemLevel(1)).ToColor());
    EXPECT_EQ(Sounds(), std::vector<int>{16});

    // The press changes the texts of the same window, so the bag pointer stays usable for the
    // second line.
    ASSERT_TRUE(PressNext(*bag->nextButton));
    EXPECT_EQ(bag->nameText->text, MyTool::GetItemName(101));
    EXPECT_EQ(bag->messageText->text, MyTool::GetItemMessage(101));
    EXPECT_EQ(bag->countText->text, "X4");
    // No line is left after the second, so this press closes the window. Sound 16 came with each
    // line shown, sound 5 with the closing.
    ASSERT_TRUE(PressNext(*bag->nextButton));
    EXPECT_EQ(Sounds(), (std::vector<int>{16, 16, 5}));
    // The window may be destroyed from here on; ask the manager and leave the bag pointer alone.
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_RewardBag));
}

TEST_F(RewardWindowsTest, AnEmptyRewardListClosesAtOnceAndTheCloseNoticeClosesAnyOther) {
    // With nothing to show, the closing sound 5 comes without a 16 before it.
    MyTool::ShowListReward({});
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_RewardBag));

    MyTool::ShowOneReward(101, 2);
    ASSERT_TRUE(manager_->HaveFrame(Frame::UI_RewardBag)) << ErrorText();
    // Closes a window that still shows its line, without a press of the next button.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLOSEREWARDBAGUI);
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_RewardBag));
}

TEST_F(RewardWindowsTest, TheNewPigWindowShowsEachPigsRecord) {
    // The pigs really join here, which the window needs: it shows the numbers of their records,
    // and GetRole below reads the same ones.
    MyTool::AddListPig({4001, 4002});
    GetPigUI* window = Window<GetPigUI>(Frame::UI_GetPig);
    ASSERT_NE(window, nullptr) << ErrorText();
    ASSERT_EQ(window->abilityTexts.size(), 4u);
    auto role = KoroGame::RoleModule::Instance().GetRole(4001);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(window->nameText->text, MyTool::GetItemName(4001));
    // The ability texts are in record order, with power at index 0 and luck at index 3.
    EXPECT_EQ(window->abilityTexts[0]->text, std::to_string(role->power));
    EXPECT_EQ(window->abilityTexts[3]->text, std::to_string(role->luck));
    // Labels beyond the pig's entries must be switched off: with two entries, labels 0 and 1 are
    // active and the rest are not.
    const auto entries = MyTool::GetRoleEntry(4001);
    for (std::size_t k = 0; k < window->tagsText.size(); ++k)
        EXPECT_EQ(window->tagsText[k]->gameObject().ActiveSelf(), k < entries.size()) << "label " << k;

    ASSERT_TRUE(PressNext(*window->nextButton));
    EXPECT_EQ(window->nameText->text, MyTool::GetItemName(4002));
    ASSERT_TRUE(PressNext(*window->nextButton));
    // One sound 1 for each pig shown. Unlike the reward window, closing after the last pig adds no
    // sound.
    EXPECT_EQ(Sounds(), (std::vector<int>{1, 1}));
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_GetPig));
}

}  // namespace
