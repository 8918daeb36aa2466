/*
 * Plays whole fights through notices and button presses, stepping frames between them and looking
 * at the live FightManager. SetUp starts the recording of the two notices the first test waits for
 * or searches, and MakeTeam has to run before FIGHTBEGIN so that there are pigs to field.
 * FIGHTBEGIN opens the preview, its confirm button leads to the fight (through a banner for a boss
 * step), and FIGHTEND carries the result. The static helpers turn the manager's object lists into
 * FightPig pointers and measure how the fighters stand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "adventure/FightEnemy.h"
#include "adventure/FightManager.h"
#include "adventure/FightPig.h"
#include "adventure/FightRoleStatePanel.h"
#include "adventure/InjuredLog.h"
#include "adventure/MonsterPreviewUI.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/DataModule.h"
#include "state/RoleModule.h"
#include "state/WeaponModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/AdventureType.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::RoleModule;

// The real game on the shipped content, a player past the guide at home level 5 with a team of
// three pigs (one with a bow) on the adventure work place, fighting the first fight step of
// level 1 in the adventure map.
class FightPlayTest : public StartRoadTest {
  protected:
    void SetUp() override {
        StartRoadTest::SetUp();
        Record(NoticeEnum::FIGHTEND);
        Record(NoticeEnum::INITADVENTURESCENE);
    }
    void MakeTeam() {
        auto& roles = RoleModule::Instance();
        // The order of the ids matters: the first test expects 4002, the one given the bow, to be
        // the second fighter in the manager's list.
        for (int pig : {4001, 4002, 4003}) {
            roles.AddRole(pig);
            roles.SetWorkingPlace(pig, KoroGame::AdventureModule::adventureSlotID, RoleState::fighting);
        }
        KoroGame::WeaponModule::Instance().AddWeapon(kBow, 1);
        roles.SetWeapon(4002, kBow);
    }
    // Null when no root holds a FightManager, so both tests assert the result before they use it.
    static FightManager* Manager() {
        for (const auto& root : engine::Engine::Current().Roots())
            if (auto* m = root->GetComponentInChildren<FightManager>(true)) return m;
        return nullptr;
    }
    // Empty references and objects without a FightPig are skipped, so the answer can be shorter
    // than the list and its indexes can shift; the tests check the size before indexing. The
    // pointers do not keep the fighters alive.
    static std::vector<FightPig*> Fighters(const std::vector<engine::Ref<engine::GameObject>>& objects) {
        std::vector<FightPig*> out;
        for (auto& o : objects)
            if (o)
                if (auto* f = o->GetComponent<FightPig>()) out.push_back(f);
        return out;
    }
    static int DamageNumbers() {
        int n = 0;
        for (const auto& root : engine::Engine::Current().Roots())
            n += static_cast<int>(root->GetComponentsInChildren<InjuredLog>().size());
        return n;
    }
    // The name and the HP bar of every fighter of one side sit at the same place over its
    // picture, whatever small shift the picture got at the fighter's start.
    static void ExpectLabelsKeepToThePicture(const std::vector<FightPig*>& side) {
        // The first fighter is the yardstick for the others, so a side of one would prove nothing.
        // A failure here leaves this helper but not the test that called it.
        ASSERT_GE(side.size(), 2u);
        // Measured from the picture and not from the fighter's root, so a shift that moves picture
        // and label together cancels out: a picture at x 2.1 with its bar at 2.1 gives 0, the same
        // as 2.0 with 2.0.
        auto over = [](const FightPig* f, const engine::GameObject& o) {
            return o.transform().Position() - f->posObject->transform().Position();
        };
        const engine::Vec3 bar = over(side[0], side[0]->hpSlider->gameObject());
        for (const FightPig* f : side) {
            const engine::Vec3 b = over(f, f->hpSlider->gameObject());
            EXPECT_NEAR(b.x, bar.x, 1e-4) << f->roleID << ": the HP bar is off the picture";
            EXPECT_NEAR(b.y, bar.y, 1e-4) << f->roleID << ": the HP bar is off the picture";
            if (f->nameText) {
                const engine::Vec3 n = over(f, f->nameText->gameObject());
                const engine::Vec3 name = over(side[0], side[0]->nameText->gameObject());
                EXPECT_NEAR(n.x, name.x, 1e-4) << f->roleID << ": the name is off the picture";
                EXPECT_NEAR(n.y, name.y, 1e-4) << f->roleID << ": the name is off the picture";
            }
        }
    }
    static float PictureWidth(const FightPig& f) {
        return f.pigLayerObject->GetComponent<engine::SpriteRenderer>()->DrawSize().x;
    }
    // Every melee pair engaged stands beside each other: the one that walked up stopped within
    // reach of the other's front point, no nearer than half their pictures' widths less the
    // reach. Answers how many pairs it looked at.
    static int ExpectMeleePairsSideBySide(const std::vector<FightPig*>& fighters) {
        // A pair is counted once from each end that lists the other, so two fighters engaged with
        // each other count as 2.
        int pairs = 0;
        for (const FightPig* f : fighters) {
            // Ranged fighters strike from afar, so the distance rule is applied when both ends are
            // melee.
            if (f->attackType != FightPig::AttackType::normal) continue;
            for (const auto& o : f->role_FightNow) {
                const FightPig* other = o ? o->GetComponent<FightPig>() : nullptr;
                if (!other || other->attackType != FightPig::AttackType::normal) continue;
                ++pairs;
                const engine::Vec3 d = f->transform().Position() - other->transform().Position();
                // With pictures 1.2 and 0.8 wide and a reach of 0.3, the least distance allowed
                // would be (1.2 + 0.8) / 2 - 0.3 = 0.7. Depth is left out of the distance.
                EXPECT_GE(std::hypot(d.x, d.y),
                          (PictureWidth(*f) + PictureWidth(*other)) / 2 - FightPig::minDistance)
                    << f->roleID << " stands on " << other->roleID;
            }
        }
        return pairs;
    }
    static constexpr int kBow = 1002;  // a remote weapon
    static constexpr const char* kPreview = "Canvas/Frames/layer05/UI_MonsterPreview/Panel/";
};

TEST_F(FightPlayTest, AFightStepRunsFromThePreviewToTheWinPanelAndBackToTheMap) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    MakeTeam();
    NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
    StepFrames(10);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::adventure);
    KoroGame::KoroFrame::HideAllFrame();
    StepFrames(5);
    FightManager* manager = Manager();
    ASSERT_TRUE(manager);
    // Read before the fight, because the result raises it and the test later expects exactly one
    // more.
    const int stepsBefore = KoroGame::AdventureModule::Instance().FindAdventureLevel2();

    // The arguments go by position and type. The third is false here and true in the boss test,
    // where the banner comes between the preview and the fight.
    NoticeTool::Broadcast(
        NoticeEnum::FIGHTBEGIN,
        engine::Args{engine::Box(1), engine::Box(1), engine::Box(false), engine::Box(AdventureType::main)});
    StepFrames(5);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_MonsterPreview)) << ErrorText();
    ASSERT_TRUE(manager->map) << "the background of area 1";
    Shoot(*window, "fight-preview");

    ASSERT_TRUE(PressButton(std::string(kPreview) + "ConfirmButton"));
    // Two frames are enough here for the confirm to close the preview and put both sides on the
    // field, as no banner delays them.
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_MonsterPreview));
    auto pigs = Fighters(manager->pigObjects);
    auto enemies = Fighters(manager->enemyObjects);
    ASSERT_EQ(pigs.size(), 3u);
    ASSERT_EQ(enemies.size(), 1u) << "the first fight step of level 1: one enemy";
    EXPECT_EQ(pigs[1]->attackType, FightPig::AttackType::remote);
    ASSERT_TRUE(manager->roleStatePanel && manager->roleStatePanel->ActiveSelf());
    auto* panel = manager->roleStatePanel->GetComponent<FightRoleStatePanel>();
    ASSERT_TRUE(panel);
    // Three pigs fill the boxes 0 to 2, so box 2 is the last one shown and box 3 stays hidden.
    EXPECT_TRUE(panel->stateBox[2]->ActiveSelf());
    EXPECT_FALSE(panel->stateBox[3]->ActiveSelf());
    // The enemy side is not checked here: it has one fighter and the helper needs two.
    ExpectLabelsKeepToThePicture(pigs);

    const engine::Vec3 start = pigs[0]->transform().Position();
    // Waits at most 80 frames. The loop also ends when the limit is reached, so the flag is
    // checked again after it.
    for (int i = 0; i < 80 && !pigs[0]->isRun; ++i)
        StepFrames(1);
    EXPECT_TRUE(pigs[0]->isRun) << "the pigs walk to the enemy";
    Shoot(*window, "fight-walking", 4);
    // The difference is signed: the pigs advance towards larger x, and one that stood still or
    // walked backwards would fail.
    EXPECT_GT(pigs[0]->transform().Position().x - start.x, 0.05f);

    bool struck = false;
    // One frame at a time, up to 1200, so the positions below are measured on the first frame that
    // shows a damage number.
    for (int i = 0; i < 60 * 20 && !struck; ++i) {
        StepFrames(1);
        struck = DamageNumbers() > 0;
    }
    ASSERT_TRUE(struck) << "blows land";
    // The lists are read again after the long stepping, and both sides go into one list because
    // either end of a pair can be the one that records it.
    std::vector<FightPig*> all = Fighters(manager->pigObjects);
    for (FightPig* e : Fighters(manager->enemyObjects))
        all.push_back(e);
    // Without a pair the helper would check nothing and pass, so at least one is required.
    EXPECT_GT(ExpectMeleePairsSideBySide(all), 0);
    Shoot(*window, "fight-striking", 2);

    // The limit of 3600 frames turns a fight that never ends into a failed assertion instead of a
    // hang. That assertion also guards the index 0 below.
    for (int i = 0; i < 60 * 60 && Notices(NoticeEnum::FIGHTEND).empty(); ++i)
        StepFrames(1);
    ASSERT_FALSE(Notices(NoticeEnum::FIGHTEND).empty());
    EXPECT_TRUE(engine::Arg<bool>(Notices(NoticeEnum::FIGHTEND)[0].args, 0)) << "three pigs beat a hare";
    // Checked before the win panel is awaited, so the progress must not depend on the player
    // confirming it.
    EXPECT_EQ(KoroGame::AdventureModule::Instance().FindAdventureLevel2(), stepsBefore + 1)
        << "the progress is recorded at the result";
    const std::vector<engine::Ref<engine::GameObject>> team = manager->pigObjects;
    Shoot(*window, "fight-won", 10);
    for (auto& p : team) {
        ASSERT_TRUE(p) << "the winners stay on the field";
        EXPECT_FALSE(p->GetComponent<FightPig>()->isDead);
    }
    for (int i = 0; i < 60 * 4 && !IsOpen(FrameEnum::UI_FightWin); ++i)
        StepFrames(1);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_FightWin));
    Shoot(*window, "fight-win");
    EXPECT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::fightCount), 1);

    // A copy of the references, because the manager's own list is emptied by the clearing. Each
    // copied reference must then test false, which shows that the objects themselves are gone.
    const std::vector<engine::Ref<engine::GameObject>> fighters = manager->pigObjects;
    // Forgets what was heard so far, so an INITADVENTURESCENE from before the confirm cannot pass
    // for the return to the map.
    Notices().clear();
    ASSERT_TRUE(PressButton("Canvas/Frames/layer03/UI_FightWin/Panel/ConfirmButton"));
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_FightWin));
    // The transition window sends FIGHTCLEAR2 at its middle.
    NoticeTool::Broadcast(NoticeEnum::FIGHTCLEAR2);
    StepFrames(2);
    EXPECT_TRUE(manager->pigObjects.empty());
    EXPECT_FALSE(manager->map);
    EXPECT_FALSE(manager->roleStatePanel->ActiveSelf());
    for (auto& f : fighters)
        EXPECT_FALSE(f) << "the fighters are gone";
    bool back = false;
    for (auto& heard : Notices())
        if (heard.id == NoticeEnum::INITADVENTURESCENE) back = true;
    EXPECT_TRUE(back) << "the area map comes back";
    Shoot(*window, "fight-after");
}

// A boss step: the preview lists the boss first, its confirm brings the banner, and the fight
// starts once the banner has played.
TEST_F(FightPlayTest, ABossStepShowsTheBannerBeforeTheFight) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    MakeTeam();
    NoticeTool::Broadcast(NoticeEnum::NOTICEADVENTURE);
    StepFrames(10);
    KoroGame::KoroFrame::HideAllFrame();
    StepFrames(5);
    NoticeTool::Broadcast(
        NoticeEnum::FIGHTBEGIN,
        engine::Args{engine::Box(8), engine::Box(3), engine::Box(true), engine::Box(AdventureType::main)});
    StepFrames(5);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_MonsterPreview));
    Shoot(*window, "fight-boss-preview");
    ASSERT_TRUE(PressButton(std::string(kPreview) + "ConfirmButton"));
    StepFrames(20);
    ASSERT_TRUE(IsOpen(FrameEnum::UI_BossRound));
    Shoot(*window, "fight-boss-banner", 10);
    FightManager* manager = Manager();
    ASSERT_TRUE(manager);
    // The preview is already confirmed at this point, so an empty list shows that the banner holds
    // the enemies back.
    EXPECT_TRUE(manager->enemyObjects.empty()) << "the fight waits for the banner";
    StepSeconds(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BossRound));
    auto enemies = Fighters(manager->enemyObjects);
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(enemies[0]->roleID, 15005) << "the level's boss in the first slot";
    ExpectLabelsKeepToThePicture(enemies);
    StepSeconds(1.5);
    std::vector<FightPig*> all = Fighters(manager->pigObjects);
    for (FightPig* e : Fighters(manager->enemyObjects))
        all.push_back(e);
    // The count is ignored: whether a melee pair has met after 1.5 seconds is left open, but one
    // that has must keep its distance.
    ExpectMeleePairsSideBySide(all);
    Shoot(*window, "fight-boss", 10);
}

}  // namespace
}  // namespace startroad
