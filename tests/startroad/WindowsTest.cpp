/*
 * Drives the start, loading and plot windows, the device id and the placing of the maps through
 * the game's own home scene, by pressing buttons, broadcasting notices and stepping time, then
 * reads back windows, modules, logs and files. Settings that shape the start window, such as
 * flavour, language and developer inputs, are set before the scene loads. Where notices are
 * counted or their order matters, a NoticeLog is created just before the action, so that it holds
 * nothing older. The loading window's delay is checked on both sides of the moment it ends.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/ui/Text.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "framework/TextManager.h"
#include "services/KoroExtern.h"
#include "services/StartUI.h"
#include "state/LogicModule.h"
#include "tables/RootModule.h"
#include "tests/startroad/StartRoadFixture.h"
#include "ui/LoadingUI.h"
#include "ui/PlotUI.h"
#include "ui/TextEx.h"
#include "world/GameScenesManager.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::KoroFrame;

// Takes the last of the frames open under the id and casts it to the wanted class. A nullptr means
// that none is open or that it is of another class, so callers assert before use.
template <typename T>
T* Window(KoroGame::KoroFrameManager& frames, FrameEnum id) {
    auto open = frames.GetFrames(id);
    return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
}

TEST_F(StartRoadTest, TheStartWindowShowsTheLoginBlockOfTheFlavour) {
    for (const char* flavour : {"overseas", "taptap"}) {
        SCOPED_TRACE(flavour);
        // Each round loads the scene anew after the flavour is set, so the second flavour is not
        // judged by the first one's window.
        SetFlavour(flavour);
        LoadHome();
        KoroFrame::ShowFrame(FrameEnum::UI_Start);
        StartUI* start = Window<StartUI>(Frames(), FrameEnum::UI_Start);
        ASSERT_TRUE(start);
        const bool overseas = std::string(flavour) == "overseas";
        EXPECT_EQ(start->overSeas->ActiveSelf(), overseas);
        EXPECT_EQ(start->taptap->ActiveSelf(), !overseas);
        EXPECT_FALSE(start->testButton->gameObject().ActiveSelf()) << "developer inputs are off";
    }
}

TEST_F(StartRoadTest, TheStartWindowSpeaksThePlayersLanguage) {
    const std::pair<int, const char*> cases[] = {
        {0, "开始游戏"}, {1, "Start"}, {3, "スタート"}, {5, "Empezar"}};
    for (auto [code, label] : cases) {
        SCOPED_TRACE(code);
        Store().SetInt("LANGUAGESAVE", code);
        // The modules of the earlier round go before the scene loads again, so the label comes
        // from the language just stored.
        KoroFramework::RootModule::DestroyInstance();
        LoadHome();
        engine::GameObject* text = engine().Find("Canvas/Frames/layer04/UI_Start/OverSeas/LoginButton/Label");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->GetComponent<KoroFramework::TextEx>()->GetText(), label);
    }
}

// The home scene names the two texts of the terms window, and both are there.
TEST_F(StartRoadTest, TheHomeSceneHoldsTheTermsAndThePrivacyTexts) {
    LoadHome();
    engine::GameObject* managers = engine().Find("Managers");
    ASSERT_TRUE(managers);
    auto* texts = managers->GetComponent<TextManager>();
    ASSERT_TRUE(texts);
    EXPECT_NE(texts->GetUTText().find("terms of use"), std::string::npos);
    EXPECT_NE(texts->GetPRText().find("privacy policy"), std::string::npos);
    EXPECT_EQ(Logs().Count(engine::LogLevel::Warning), 0) << ErrorText();
}

// The ambient sounds of the lands play on the second source and loop (SoundData IsLoop), as the
// music does on the first.
TEST_F(StartRoadTest, BothSoundSourcesOfTheHomeSceneLoop) {
    LoadHome();
    for (const char* path : {"Managers/Music", "Managers/Sound2"}) {
        engine::GameObject* object = engine().Find(path);
        ASSERT_TRUE(object) << path;
        auto* source = object->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(source) << path;
        EXPECT_TRUE(source->loop) << path;
    }
}

// A device id file that holds no id is kept, never overwritten; the player is told that the old
// id's saves stay in the store.
TEST_F(StartRoadTest, ADeviceIdFileWithoutAnIdIsKeptAsideAndANewIdMade) {
    LoadHome();
    // Both texts are refused: the second has the 32 characters of an id, so length alone does not
    // make one. The second round finds the first kept file in place, so its own goes to a name
    // ending in .2 and neither text is lost.
    for (const char* text : {"not an id\n", "0123456789ABCDEF0123456789ABCDEF\n"}) {
        std::filesystem::remove(DataDir() / KoroExtern::kDeviceIdFile);
        std::ofstream(DataDir() / KoroExtern::kDeviceIdFile) << text;
        const std::string id = KoroExtern::DeviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(KoroExtern::DeviceUniqueIdentifier(), id) << "the new id is kept";
    }
    auto read = [&](const char* name) {
        std::ifstream in(DataDir() / name);
        // The empty braces stand for the end of the stream, so the whole file is compared, line
        // end included.
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    EXPECT_EQ(read("device-id.unreadable"), "not an id\n");
    EXPECT_EQ(read("device-id.unreadable.2"), "0123456789ABCDEF0123456789ABCDEF\n");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, (DataDir() / "device-id.unreadable").string()))
        << ErrorText();
    EXPECT_TRUE(
        Logs().Contains(engine::LogLevel::Error, "the entries saved under the old id stay in the store"));
}

TEST_F(StartRoadTest, TheOverseasButtonLogsInWithTheDeviceIdAndEveryPlayerKeyCarriesIt) {
    LoadHome();
    // Created after the scene has loaded, so the exact list below holds just what the press sets
    // off, in its order.
    NoticeLog notices(
        {NoticeEnum::LOGICMODULELOADSTRUCT, NoticeEnum::STOPAUDIOSOURCE, NoticeEnum::GAMESTART});
    ASSERT_TRUE(PressButton("Canvas/Frames/layer04/UI_Start/OverSeas/LoginButton"));
    const std::string id = KoroExtern::DeviceBundleID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(KoroGame::AccountModule::Instance().GetUserID(), id);
    EXPECT_EQ(KoroExtern::DeviceBundleID(), id) << "the same desktop is the same player";
    EXPECT_TRUE(std::filesystem::exists(DataDir() / KoroExtern::kDeviceIdFile));
    EXPECT_EQ(notices.Names(),
              (std::vector<std::string>{"LOGICMODULELOADSTRUCT", "STOPAUDIOSOURCE", "GAMESTART"}));
    EXPECT_TRUE(Logs().Contains("登陆成功！用户ID:" + id));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Start));
    // Play runs on for two seconds so that keys written after the login are checked as well.
    StepSeconds(2);
    for (const std::string& key : PlayerKeys())
        EXPECT_TRUE(key.ends_with(id)) << key;
}

TEST_F(StartRoadTest, TheTestButtonLogsInAsTheTestAccountWithDeveloperInputs) {
    SetDeveloperInputs(true);
    LoadHome();
    ASSERT_TRUE(PressButton("Canvas/Frames/layer04/UI_Start/TestButton"));
    EXPECT_EQ(KoroGame::AccountModule::Instance().GetUserID(), "QUARTZFOX");
    EXPECT_TRUE(KoroGame::AccountModule::Instance().IshighLevelAccount());
    EXPECT_TRUE(Controller().IsTicking()) << "the test account skips the guide";
}

TEST_F(StartRoadTest, TheLoadingScreenShowsATipHidesTheMaskAndClosesOnceASecondAfterTheMaps) {
    LoadHome();
    NoticeLog notices({NoticeEnum::SETGUIDEMASKSTATE});
    KoroFrame::ShowFrame(FrameEnum::UI_Loading);
    LoadingUI* loading = Window<LoadingUI>(Frames(), FrameEnum::UI_Loading);
    ASSERT_TRUE(loading);
    EXPECT_FALSE(loading->tipsText->text.empty());
    EXPECT_EQ(notices.Count(NoticeEnum::SETGUIDEMASKSTATE), 1);

    // The first close, at 0 s, takes effect at 1 s: the window is seen open at 0.5 s and gone at
    // 1.1 s. The second close, sent at 0.5 s, would fall due at 1.5 s. The new window shown at 1.1
    // s is looked at again at 1.6 s, past that moment.
    NoticeTool::Broadcast(NoticeEnum::CLOSELOADINGUI);
    StepSeconds(0.5);
    NoticeTool::Broadcast(NoticeEnum::CLOSELOADINGUI);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Loading));
    StepSeconds(0.6);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Loading));
    KoroFrame::ShowFrame(FrameEnum::UI_Loading);
    StepSeconds(0.5);
    EXPECT_TRUE(IsOpen(FrameEnum::UI_Loading))
        << "the second close of the earlier window leaves a new one open";
}

TEST_F(StartRoadTest, ThePlotWindowShowsItsPlotsAndFinishesOnce) {
    // There is no login here, so the user id is set by hand before the scene loads.
    KoroGame::AccountModule::Instance().SetUserID("p1");
    LoadHome();
    int finished = 0;
    std::function<void()> action = [&finished] { ++finished; };
    KoroFrame::ShowFrame(FrameEnum::UI_Plot, 1, 6, action);
    PlotUI* plot = Window<PlotUI>(Frames(), FrameEnum::UI_Plot);
    ASSERT_TRUE(plot);
    EXPECT_EQ(*KoroFramework::LogicModule::Instance().logicdict.Find("PLOT"), 1) << "step 98 at the opening";
    EXPECT_FALSE(plot->nextButton->ActiveSelf()) << "hidden until the plot's clip has played";
    StepSeconds(1.6);
    ASSERT_TRUE(plot->nextButton->ActiveSelf());
    ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_Plot/NextButton"));
    // plotID runs one ahead of the plot on show: plot 1 leaves it at 2, and the press that shows
    // plot 2 takes it to 3.
    EXPECT_EQ(plot->plotID, 3);
    EXPECT_FALSE(plot->nextButton->ActiveSelf()) << "hidden again for plot 2";
    StepSeconds(1.6);
    ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_Plot/NextButton"));  // now at plot 3
    // The jump leaves plots 4 to 6 unseen and still runs the action, once.
    ASSERT_TRUE(PressButton("Canvas/Frames/layer07/UI_Plot/JumpButton"));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(*KoroFramework::LogicModule::Instance().logicdict.Find("PLOT"), 2) << "step 99 at the finish";
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Plot));
}

TEST_F(StartRoadTest, APlotWindowOfPlotTenAsksNothingOfTheGuide) {
    KoroGame::AccountModule::Instance().SetUserID("p2");
    LoadHome();
    KoroFrame::ShowFrame(FrameEnum::UI_Plot, 10, 10);
    PlotUI* plot = Window<PlotUI>(Frames(), FrameEnum::UI_Plot);
    ASSERT_TRUE(plot);
    plot->Finish();
    // Again one ahead of the plot on show: 10 gives 11.
    EXPECT_EQ(plot->plotID, 11);
    // There is no PLOT entry at all, whereas the test before finds 1 and then 2 in it.
    EXPECT_FALSE(KoroFramework::LogicModule::Instance().logicdict.Find("PLOT"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Plot));
}

TEST_F(StartRoadTest, InsMapPlacesTheEightMapsEntersHomeAndLetsTheLoadingScreenGo) {
    SeedFinishedGuide("m1");
    LoadHome();
    Login("m1");
    // The log starts after the login and before the first frame is stepped, so it catches the
    // notices that come as the maps are finished.
    NoticeLog notices({NoticeEnum::NOTICEHOME, NoticeEnum::CLOSELOADINGUI, NoticeEnum::SETGUIDEMASKSTATE});
    GameScenesManager* maps = GameScenesManager::instance.Get();
    ASSERT_TRUE(maps);
    StepFrames(1);
    EXPECT_TRUE(maps->homeMap);
    EXPECT_FALSE(maps->zooMap) << "one map per frame";
    // Eight maps at one a frame are done well within thirty frames.
    StepFrames(30);
    ASSERT_TRUE(maps->IsBuilt());
    // The neighbours of home lie 9.875 from it on either side, and the maps beyond follow 10
    // apart: 9.875, 19.875, 29.875, 39.875.
    const std::pair<engine::Ref<engine::GameObject>, float> placed[] = {
        {maps->miningMap, -29.875f}, {maps->lumberingMap, -19.875f}, {maps->fishFarmingMap, -9.875f},
        {maps->homeMap, 0.0f},       {maps->plantingMap, 9.875f},    {maps->zooMap, 19.875f},
        {maps->tradeMap, 29.875f},   {maps->adventureMap, 39.875f}};
    for (const auto& [map, x] : placed) {
        ASSERT_TRUE(map);
        EXPECT_FLOAT_EQ(map->transform().Position().x, x) << map->Name();
    }
    EXPECT_EQ(maps->sceneNow, GameScenesManager::Scene::home);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->gameObject().transform().Position().x, 0.0f);
    EXPECT_FLOAT_EQ(maps->otherHighPosY, 10.1f);
    EXPECT_FLOAT_EQ(maps->otherLeftPosX, -4.9f);
    EXPECT_TRUE(IsOpen(FrameEnum::BaseTab));
    EXPECT_TRUE(IsOpen(FrameEnum::TopFence));
    EXPECT_EQ(notices.Names(), (std::vector<std::string>{"NOTICEHOME", "CLOSELOADINGUI"}))
        << "no mask after the guide";
    // The loading screen goes one second after its close notice, so 1.1 s is just enough.
    StepSeconds(1.1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_Loading));
    EXPECT_TRUE(engine().Find("Canvas/Other")) << "shown at the start of play";

    // The farm is one notice away; asking for the current map again changes nothing.
    NoticeTool::Broadcast(NoticeEnum::NOTICEPLANTING);
    // The broadcast has done its work when it returns: scene and camera are checked with no frame
    // in between.
    EXPECT_EQ(maps->sceneNow, GameScenesManager::Scene::planting);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->gameObject().transform().Position().x, 9.875f);
    notices.Clear();
    NoticeLog sounds({NoticeEnum::PLAYSOUND});
    NoticeTool::Broadcast(NoticeEnum::NOTICEPLANTING);
    EXPECT_TRUE(sounds.Names().empty());
}

}  // namespace
}  // namespace startroad
