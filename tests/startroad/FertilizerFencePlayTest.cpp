/*
 * Moves monsters between the free ones and the fence, once through the real buttons and once by
 * sending the notice directly. After each move it compares the FertilizerMonsterModule, which
 * holds the keys, with what the fence window counts and, in the first test, with what the pen on
 * the map shows. The module is filled before the window opens, and frames are stepped after a
 * press so that windows can open or close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "lands/FertilizerMonsterFence.h"
#include "state/BagType.h"
#include "state/FertilizerMonsterModule.h"
#include "state/MyTool.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/FertilizerMonsterFenceUI.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroGame::FertilizerMonsterModule;
using KoroGame::KoroFrame;

// The farm's monster fence, played from the farm map: the pen opens the fence window, its add
// button the bag of free monsters, whose choice puts the monster in; the pen shows it.
class FertilizerFencePlayTest : public StartRoadTest {
  protected:
    static FertilizerMonsterModule& Monsters() { return FertilizerMonsterModule::Instance(); }
    // A failed ASSERT in here leaves only this helper, not the test that called it, so the caller
    // checks Pen() again before using it.
    void GoToFarm() {
        ASSERT_TRUE(PressButton("Canvas/Frames/layer01/BaseTab/All/Buttons/SceneButton4"));
        StepFrames(30);
        ASSERT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::planting);
    }
    FertilizerMonsterFence* Pen() {
        engine::Transform* t = GameScenesManager::instance->plantingMap->transform().Find("MonsterFence");
        return t ? t->gameObject().GetComponent<FertilizerMonsterFence>() : nullptr;
    }
    // Gives null when no such window is open. The pointer belongs to one opening of the window, so
    // it has to be fetched again after a hide and a show.
    FertilizerMonsterFenceUI* Window() {
        auto open = Frames().GetFrames(FrameEnum::UI_FertilizerMonsterFence);
        return open.empty() ? nullptr : dynamic_cast<FertilizerMonsterFenceUI*>(open.back());
    }
    // Counts the active figures and skips empty places. Pen() is used unchecked, so the farm map
    // must have its fence before this is called.
    int PenShows() {
        int shown = 0;
        for (const auto& monster : Pen()->monsters)
            if (monster && monster->gameObject().ActiveSelf()) ++shown;
        return shown;
    }
    static std::string TextOf(engine::GameObject* o) {
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string();
    }
};

TEST_F(FertilizerFencePlayTest, AMonsterChosenInTheBagGoesIntoTheFenceAndIsLetOutAgain) {
    auto window = OffscreenWindow();
    StartPlayingAtHomeLevel5();
    // Each monster added gets the next key: 6001 becomes 20001 and 6003 becomes 20002. The bag
    // lists the higher level first, so choosing Cell0 fences 20002 although it was added last, and
    // 20001 stays free.
    Monsters().AddFertilizerMonster(6001, 1);
    Monsters().AddFertilizerMonster(6003, 1);
    GoToFarm();
    ASSERT_TRUE(Pen()) << "the farm map has its fence";
    EXPECT_EQ(PenShows(), 0);
    ASSERT_TRUE(PressButton(Pen()->openButton->gameObject().Path()));
    StepFrames(30);
    FertilizerMonsterFenceUI* fence = Window();
    ASSERT_TRUE(fence) << ErrorText();
    EXPECT_EQ(fence->countText->text, "0/4");
    Shoot(*window, "fence-empty", 30);

    // Recording has to begin before the press, since the bag's opening arguments are read from the
    // recorded FRAME_ADD.
    Record(NoticeEnum::FRAME_ADD);
    ASSERT_TRUE(PressButton(fence->addButton->gameObject().Path()));
    StepFrames(30);
    auto bags = Windows(FrameEnum::UI_Bag);
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(engine::Arg<BagType>(bags[0], 1), BagType::fertilizerMonster);
    const std::string bag = "Canvas/Frames/layer03/UI_Bag/";
    ASSERT_TRUE(PressButton(bag + "Boxes/PagePos/Centre/BagPage/Cell0")) << "the level 2 monster comes first";
    Shoot(*window, "fence-bag", 30);
    ASSERT_TRUE(PressButton(bag + "Boxes/Confirm"));
    StepFrames(30);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Bag));
    EXPECT_EQ(Monsters().FindAllFenceMonster(), std::vector<int>{20002}) << ErrorText();
    EXPECT_EQ(Monsters().FindAllFreeMonster(), std::vector<int>{20001});
    EXPECT_EQ(fence->countText->text, "1/4");
    engine::GameObject* cell = fence->cells[0].Get();
    ASSERT_TRUE(cell->transform().Find("Filled")->gameObject().ActiveSelf());
    EXPECT_EQ(TextOf(&cell->transform().Find("Filled/Name")->gameObject()), MyTool::GetItemName(6003));
    // The window's count is right at once, but the pen is given 1.5 s to catch up with the module
    // before its figures are counted.
    StepSeconds(1.5);
    EXPECT_EQ(PenShows(), 1) << "the pen shows the fenced monster";
    Shoot(*window, "fence-one", 30);
    KoroFrame::HideFrame(FrameEnum::UI_FertilizerMonsterFence);
    Shoot(*window, "fence-on-farm", 30);

    KoroFrame::ShowFrame(FrameEnum::UI_FertilizerMonsterFence);
    StepFrames(30);
    fence = Window();
    ASSERT_TRUE(fence);
    ASSERT_TRUE(PressButton(fence->cells[0]->Path() + "/Filled/RemoveButton"));
    StepFrames(2);
    EXPECT_TRUE(Monsters().FindAllFenceMonster().empty());
    EXPECT_EQ(Monsters().FindAllFreeMonster().size(), 2u);
    EXPECT_EQ(fence->countText->text, "0/4");
}

// The fence holds four: a fifth is refused and the add button hides; a key not held and a
// monster already inside change nothing.
TEST_F(FertilizerFencePlayTest, TheFenceTakesFourFreeMonstersAndRefusesTheRest) {
    StartPlayingAtHomeLevel5();
    for (int i = 0; i < 5; ++i)
        Monsters().AddFertilizerMonster(6001, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_FertilizerMonsterFence);
    StepFrames(30);
    FertilizerMonsterFenceUI* fence = Window();
    ASSERT_TRUE(fence);
    // Sends the notice without going through the bag, so keys can be tried that the bag would not
    // offer, such as one not held or one already fenced.
    auto put = [](int key) {
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::ADDMONSTERTOFENCE, engine::Args{engine::Box(key)});
    };
    put(99999);
    put(20001);
    put(20001);
    EXPECT_EQ(Monsters().FindAllFenceMonster(), std::vector<int>{20001});
    // 20001 is already inside, so the first three keys fill the fence to 4/4 and 20005 is the one
    // refused. It must stay among the free monsters and not get lost.
    for (int key : {20002, 20003, 20004, 20005})
        put(key);
    EXPECT_EQ(Monsters().FindAllFenceMonster(), (std::vector<int>{20001, 20002, 20003, 20004}));
    EXPECT_EQ(Monsters().FindAllFreeMonster(), std::vector<int>{20005});
    EXPECT_EQ(fence->countText->text, "4/4");
    EXPECT_FALSE(fence->addButton->gameObject().ActiveSelf()) << "a full fence takes no more";
    KoroFrame::HideFrame(FrameEnum::UI_FertilizerMonsterFence);
    StepFrames(30);
    put(20005);
    EXPECT_EQ(Monsters().FindAllFreeMonster(), std::vector<int>{20005}) << "a closed window hears nothing";
}

}  // namespace
}  // namespace startroad
