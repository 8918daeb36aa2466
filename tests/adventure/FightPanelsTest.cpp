/*
 * Opens the windows that surround a fight and checks what they show and which notices they send.
 * Confirming the preview sends FIGHTBEGIN2 at once, or opens the boss banner, which sends it when
 * its clip has ended; the result panels answer a confirm with FIGHTCLEAR. The HP panel works the
 * other way round and listens for UPDATEFIGHTROLESTATE. The fixture adds no fight manager, so each
 * path ends at the recorded notice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adventure/FightPanels.h"
#include "adventure/FightRoleStatePanel.h"
#include "adventure/InjuredLog.h"
#include "adventure/MonsterPreviewUI.h"
#include "app/FrameworkComponents.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "framework/KoroFrameManager.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GameObject;
using engine::Ref;
using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeTool;

// The fight's windows made from their shipped templates by a window manager, on the shipped
// tables (enemy 15005: the level-1 boss with skill 11008 at level 1; 15001: no skill).
class FightPanelsTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Login();
        // The window templates refer to their components by type, so these have to be registered
        // before the first window is made.
        RegisterFrameworkComponents();
        GameObject* canvas = GameObject::Create("Canvas").Get();
        engine::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::Canvas>();
        // Held as a reference that turns null when the canvas is destroyed, unlike a plain
        // pointer.
        manager_ = Ref<KoroGame::KoroFrameManager>(&canvas->AddComponent<KoroGame::KoroFrameManager>());
        for (NoticeEnum id : {NoticeEnum::FRAME_ADD, NoticeEnum::FIGHTBEGIN2, NoticeEnum::EXITFROMPREVIEW,
                              NoticeEnum::FIGHTCLEAR, NoticeEnum::PLAYSOUND})
            Record(id);
    }
    // ShowFrame only asks for the window, and the manager makes it during the next frame. The
    // newest window of that id is returned, or null when none opened or it is of another type, so
    // callers assert before they use it.
    template <typename T, typename... A>
    T* Open(FrameEnum id, A&&... args) {
        KoroGame::KoroFrame::ShowFrame(id, std::forward<A>(args)...);
        StepFrames(1);
        auto frames = manager_->GetFrames(id);
        return frames.empty() ? nullptr : dynamic_cast<T*>(frames.back());
    }
    bool IsOpen(FrameEnum id) { return manager_->HaveFrame(id); }
    // Expected texts go through the same language lookup as the windows, so the tests do not
    // depend on the language that is set.
    static std::string Say(const std::string& key) {
        return KoroGame::LanguageModule::Instance().GetLanguage(key);
    }
    // The ids of the sounds asked for, in order; a repeated sound appears twice.
    std::vector<int> Sounds() {
        std::vector<int> ids;
        for (auto& heard : Notices(NoticeEnum::PLAYSOUND))
            ids.push_back(engine::Arg<int>(heard.args, 0));
        return ids;
    }

    Ref<KoroGame::KoroFrameManager> manager_;
};

TEST_F(FightPanelsTest, ThePreviewShowsOneRowPerEnemyWithItsBossMarkSkillAndNumbers) {
    auto* preview = Open<MonsterPreviewUI>(FrameEnum::UI_MonsterPreview, std::vector<int>{15005, 15001});
    ASSERT_TRUE(preview);
    // The rows are part of the window and get reused, so there have to be more of them than the
    // two enemies for the hidden third one to be checked.
    ASSERT_GE(preview->preMonsterBoxes.size(), 3u);
    EXPECT_TRUE(preview->isBoss);
    auto* boss = preview->preMonsterBoxes[0]->GetComponent<PreMonsterBox>();
    auto* plain = preview->preMonsterBoxes[1]->GetComponent<PreMonsterBox>();
    // A row without an enemy is switched off and not left with stale or sample text.
    EXPECT_FALSE(preview->preMonsterBoxes[2]->ActiveSelf());
    EXPECT_EQ(boss->monsterNameText->text, Say("狼王"));
    EXPECT_EQ(boss->lvText->text, engine::NumberText::Format(Say("等级"), 1));
    EXPECT_TRUE(boss->bossText->gameObject().ActiveInHierarchy());
    EXPECT_EQ(boss->skillNameText->text, Say("不屈"));
    // The skill's text has a placeholder, and 20 is the value that skill 11008 has at level 1.
    EXPECT_EQ(boss->skillMessageText->text,
              engine::NumberText::Format(Say("倒下时回复{0}%的最大生命，每场一次。"), 20));
    std::vector<std::string> numbers;
    for (auto& t : boss->propTexts)
        numbers.push_back(t->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"290", "34", "12", "1.3"})) << "the row's own numbers";
    EXPECT_FALSE(plain->bossText->gameObject().ActiveInHierarchy());
    // An enemy without a skill keeps the name line, which says so, while the icon and the
    // description are hidden.
    EXPECT_EQ(plain->skillNameText->text, Say("无技能"));
    EXPECT_FALSE(plain->skillIcon->gameObject().ActiveSelf());
    EXPECT_FALSE(plain->skillMessageText->gameObject().ActiveSelf());

    // With a boss in the list the fight does not start here: the banner takes over and sends
    // FIGHTBEGIN2 later.
    preview->Confirm();
    EXPECT_EQ(Windows(FrameEnum::UI_BossRound).size(), 1u) << "a boss brings the banner first";
    EXPECT_TRUE(Notices(NoticeEnum::FIGHTBEGIN2).empty());
}

TEST_F(FightPanelsTest, TwoQuickConfirmsStartOneFightAndBackLeavesThePreview) {
    auto* preview = Open<MonsterPreviewUI>(FrameEnum::UI_MonsterPreview, std::vector<int>{15001, 15002});
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->isBoss);
    // No frame runs between the two calls, so the window is still open for the second one and has
    // to ignore it by itself.
    preview->Confirm();
    preview->Confirm();
    EXPECT_EQ(Notices(NoticeEnum::FIGHTBEGIN2).size(), 1u);
    // Closing takes some time, so the window is looked for after a second and not right away.
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MonsterPreview));

    preview = Open<MonsterPreviewUI>(FrameEnum::UI_MonsterPreview, std::vector<int>{15001});
    ASSERT_TRUE(preview);
    preview->Back();
    EXPECT_EQ(Notices(NoticeEnum::EXITFROMPREVIEW).size(), 1u);
    // The one notice is still that of the first preview; going back has added none.
    EXPECT_EQ(Notices(NoticeEnum::FIGHTBEGIN2).size(), 1u);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MonsterPreview));
}

TEST_F(FightPanelsTest, TheBossBannerStartsTheFightOnceWhenItsClipHasEnded) {
    ASSERT_TRUE(Open<BossRoundUI>(FrameEnum::UI_BossRound));
    // The clip ends somewhere between 1.5 and 2.5 seconds. The two further seconds then show that
    // the notice is not sent again and that the banner has gone.
    StepSeconds(1.5);
    EXPECT_TRUE(Notices(NoticeEnum::FIGHTBEGIN2).empty());
    StepSeconds(1);
    EXPECT_EQ(Notices(NoticeEnum::FIGHTBEGIN2).size(), 1u);
    StepSeconds(2);
    EXPECT_EQ(Notices(NoticeEnum::FIGHTBEGIN2).size(), 1u);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BossRound));
}

TEST_F(FightPanelsTest, TheResultPanelsPlayTheirSoundAndClearTheFieldOnConfirm) {
    // Both results share one panel class and differ in the window id and the opening sound; the
    // confirm sound, 5, is the same for both.
    for (auto [id, sound] : {std::pair{FrameEnum::UI_FightWin, 21}, std::pair{FrameEnum::UI_FightFail, 37}}) {
        // Forgets the previous round, so that the counts below start from zero for each panel.
        Notices().clear();
        auto* panel = Open<FightResultUI>(id);
        ASSERT_TRUE(panel);
        EXPECT_EQ(Sounds(), std::vector<int>{sound});
        panel->Confirm();
        EXPECT_EQ(Notices(NoticeEnum::FIGHTCLEAR).size(), 1u);
        EXPECT_EQ(Sounds(), (std::vector<int>{sound, 5}));
        StepSeconds(1);
        EXPECT_FALSE(IsOpen(id));
    }
}

TEST_F(FightPanelsTest, TheHpPanelShowsOneFullBoxPerPigAndFollowsOnlyItsPigs) {
    GameObject* panelObject = GameObject::Create("HpPanel").Get();
    GameObject* parent = GameObject::Create("Boxes", panelObject).Get();
    std::vector<FightRoleState*> boxes;
    // Four boxes for three pigs leave one to be hidden. The sliders start at 0.2, a value that can
    // be told from the full 1 and shows which boxes were touched.
    for (int i = 0; i < 4; ++i) {
        GameObject* box = GameObject::Create("Box" + std::to_string(i), parent).Get();
        GameObject* slider = GameObject::Create("Hp", box).Get();
        auto& state = box->AddComponent<FightRoleState>();
        state.slider = Ref<engine::Slider>(&slider->AddComponent<engine::Slider>());
        state.slider->SetValue(0.2f);
        boxes.push_back(&state);
    }
    // The panel is added while its object is inactive, so that its start-up waits for the
    // activation and finds `stateParent` already set.
    panelObject->SetActive(false);
    auto& panel = panelObject->AddComponent<FightRoleStatePanel>();
    panel.stateParent = Ref<GameObject>(parent);
    panelObject->SetActive(true);
    panel.SetRoleStatePanel({4001, 4002, 4003});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(boxes[static_cast<std::size_t>(i)]->gameObject().ActiveSelf(), i < 3) << i;
    EXPECT_EQ(boxes[1]->roleID, 4002);
    EXPECT_FLOAT_EQ(boxes[1]->slider->Value(), 1) << "every box starts full";
    // The first update names the pig in box 1. The second carries an enemy's id, which no box has,
    // so it must change nothing.
    NoticeTool::Broadcast(NoticeEnum::UPDATEFIGHTROLESTATE,
                          engine::Args{engine::Box(4002), engine::Box(0.5f)});
    NoticeTool::Broadcast(NoticeEnum::UPDATEFIGHTROLESTATE,
                          engine::Args{engine::Box(15001), engine::Box(0.1f)});
    EXPECT_FLOAT_EQ(boxes[0]->slider->Value(), 1);
    EXPECT_FLOAT_EQ(boxes[1]->slider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(boxes[2]->slider->Value(), 1);
    EXPECT_FLOAT_EQ(boxes[3]->slider->Value(), 0.2f) << "a hidden box keeps its value";
}

TEST_F(FightPanelsTest, ADamageNumberOfZeroStillShowsAndGoesHalfASecondLater) {
    auto made = engine::Templates::Instantiate("Prefabs/Element/InjuredLog", engine::Vec3{1, 1, 0});
    ASSERT_TRUE(made);
    auto* log = made->GetComponent<InjuredLog>();
    ASSERT_TRUE(log && log->valueText);
    log->Init(0);
    EXPECT_EQ(log->valueText->text, "-0");
    // Init moves the number by up to 0.1 on each axis around the point it was made at, so the
    // check allows that range plus a little for float rounding.
    const engine::Vec3 at = made->transform().Position();
    EXPECT_LE(std::abs(at.x - 1), 0.1f + 1e-5f);
    EXPECT_LE(std::abs(at.y - 1), 0.1f + 1e-5f);
    // 0.45 and then 0.55 seconds in total enclose the half second. `made` is a reference that
    // tests as false once the object has been destroyed.
    StepSeconds(0.45);
    EXPECT_TRUE(made);
    StepSeconds(0.1);
    EXPECT_FALSE(made);
}

}  // namespace
