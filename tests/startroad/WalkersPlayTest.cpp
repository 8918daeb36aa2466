/*
 * Twelve pigs and eight visitors are sent across the home map of a logged-in game and four seconds
 * of frames are drawn offscreen; then pigs must still be under way, a picture must have been saved
 * and no error text may be left. The presenter joins the engine before the game loads, and the
 * walkers are placed once home is the current scene. Visitors ask for further targets by notice,
 * and a handler in the test answers them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/NoticeTool.h"
#include "tests/startroad/StartRoadFixture.h"
#include "world/GameScenesManager.h"
#include "world/Pig.h"
#include "world/Visitor.h"

namespace startroad {
namespace {

using engine::Vec3;

// Pigs and visitors walking on the home map of the real game, seen offscreen; with
// SNOUT_SCREENSHOT_DIR set the picture is kept there as walkers-home.png.
TEST_F(StartRoadTest, PigsAndVisitorsWalkAndWorkOnTheHomeMap) {
    // SDL reads this variable when its video part starts, so it is set before the presenter is
    // built.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    SeedFinishedGuide("u1");
    LoadHome();
    Login("u1");
    ASSERT_TRUE(RunUntilTicking());
    StepSeconds(1.5);
    ASSERT_EQ(GameScenesManager::instance->sceneNow, GameScenesManager::Scene::home) << ErrorText();

    const Vec3 home = GameScenesManager::instance->homeMap->transform().Position();
    auto at = [&](float x, float y) { return Vec3{home.x + x, home.y + y, 0}; };
    engine::Random::Seed(3);
    std::vector<engine::Ref<Pig>> pigs;
    const RequestRoleType kinds[] = {RequestRoleType::stroll, RequestRoleType::onlyGO,
                                     RequestRoleType::goAndWait};
    for (int i = 0; i < 12; ++i) {
        // The starts form a grid of four columns and three rows: pig 5 sets out from (-1.3, -2.7)
        // and heads for (1.2, -2.8), both counted from the home map's position.
        const Vec3 from = at(-3.5f + (i % 4) * 2.2f, -4.3f + (i / 4) * 1.6f);
        const Vec3 to = at(3.2f - (i % 4) * 2.0f, 0.8f - (i % 3) * 1.8f);
        engine::Ref<Pig> pig = Pig::Instantiate(from);
        ASSERT_TRUE(pig) << ErrorText();
        pig->SetTarget(4001 + i, from, to, kinds[i % 3]);
        pigs.push_back(pig);
    }
    // The handler is in place before the first visitor exists; it keeps the visitor's id and draws
    // a new random target.
    KoroFramework::NoticeTool::RegisterNotice(
        NoticeEnum::VISITORASKFORNEWTARGET,
        KoroFramework::NoticeCall::Bind(this, [&](NoticeEnum, engine::Args& a) {
            if (Visitor* v = engine::Arg<engine::Ref<Visitor>>(a, 0).Get())
                v->SetTarget(v->visitorID,
                             at(engine::Random::Range(-3.5f, 3.5f), engine::Random::Range(-4.0f, 0.8f)),
                             VisitorType::normal, 0);
        }));
    for (int i = 0; i < 8; ++i) {
        const Vec3 from = at(-3.0f + i * 0.8f, 0.6f - (i % 2) * 2.5f);
        engine::Ref<Visitor> visitor = Visitor::Instantiate(from);
        ASSERT_TRUE(visitor) << ErrorText();
        visitor->SetTarget(1 + i % 5, at(3.0f - i * 0.7f, -4.0f + (i % 3) * 1.5f), VisitorType::normal, 0);
    }
    // 240 frames of 1/60 s make the four seconds.
    for (int i = 0; i < 4 * 60; ++i)
        window->Frame();
    int walking = 0;
    for (const auto& pig : pigs)
        if (pig && !pig->reached) ++walking;
    EXPECT_GT(walking, 3) << "pigs still on their way";
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / "walkers-home.png";
    ASSERT_TRUE(window->SaveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    EXPECT_EQ(ErrorText(), "");
}

}  // namespace
}  // namespace startroad
