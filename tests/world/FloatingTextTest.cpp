/*
 * Checks the line that reports gained items: its delayed appearance, its texts, its fading and
 * removal, and how it moves down to make room for another. Both tests get a fully wired line from
 * the same helper and then step game time around the expected moments. The line destroys its own
 * object, so a test that runs to that point watches it through a reference that turns false.
 */
#include <gtest/gtest.h>

#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "state/MyTool.h"
#include "tests/support/GameTest.h"
#include "world/GetItemsLog.h"

namespace {

class FloatingTextTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterFrameworkComponents();
    }
    // A gain line with its icon, count and name, made inactive so its fields are set first.
    GetItemsLog& MakeLine() {
        engine::GameObject* root = engine::GameObject::Create("GetItemsLog").Get();
        root->SetActive(false);
        GetItemsLog& line = root->AddComponent<GetItemsLog>();
        line.pic = engine::Ref<engine::Image>(
            &engine::GameObject::Create("Pic", root)->AddComponent<engine::Image>());
        line.countText = engine::Ref<engine::Text>(
            &engine::GameObject::Create("Count", root)->AddComponent<engine::Text>());
        line.nameText = engine::Ref<engine::Text>(
            &engine::GameObject::Create("Name", root)->AddComponent<engine::Text>());
        // The three references have to be set by now, since activation lets the component start
        // using them.
        root->SetActive(true);
        return line;
    }
};

TEST_F(FloatingTextTest, AGainLineShowsTheItemThenFadesAndGoes) {
    GetItemsLog& line = MakeLine();
    // Taken while the line exists, because the plain reference `line` must not be used once the
    // object is gone.
    engine::Ref<engine::GameObject> held(&line.gameObject());
    EXPECT_FALSE(line.countText->gameObject().ActiveSelf()) << "hidden for 0.1 s";
    line.SetItem(1, 3);
    EXPECT_EQ(line.countText->text, "X3");
    EXPECT_EQ(line.nameText->text, MyTool::GetItemName(1));
    StepSeconds(0.15);
    EXPECT_TRUE(line.countText->gameObject().ActiveSelf());
    // Now at 2.35 s, between the start of the fade at 2 s and the end at 2.5 s; the next step
    // leads to 2.55 s.
    StepSeconds(2.2);
    EXPECT_TRUE(held);
    EXPECT_LT(line.countText->Opacity(), 1.0f) << "fading since 2 s";
    StepSeconds(0.2);
    EXPECT_FALSE(held) << "gone after 2.5 s";
}

TEST_F(FloatingTextTest, MovingMakesRoomOnceAndJumpsWhenStillMoving) {
    GetItemsLog& line = MakeLine();
    const float start = line.transform().Position().y;
    // One line's height as a share of the screen. For a screen of 336 a step is 10.
    const float step = engine::Screen::Height() / 33.6f;
    line.Move();
    EXPECT_TRUE(line.isMoving);
    StepSeconds(0.1);
    line.Move();  // still moving: straight to the new target
    // The second target counts from the first target and not from where the line is at the moment.
    // With a step of 10 and a start of 0 it must stand at -20, however far the first move had
    // come.
    EXPECT_FLOAT_EQ(line.transform().Position().y, start - 2 * step);
    StepFrames(2);
    EXPECT_FALSE(line.isMoving);
    // The position is checked again after the move has ended, so a leftover of the first move
    // would show.
    EXPECT_FLOAT_EQ(line.transform().Position().y, start - 2 * step);
}

}  // namespace
