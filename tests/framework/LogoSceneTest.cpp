/*
 * Drives the logo sequence from its JSON description to the request for the next scene. The
 * fixture builds a small scene holding a fading image, the logo manager and an inactive loader,
 * then steps frames and reads the image's opacity. Scene requests go to a recording builder, so
 * loaded_ shows what was asked for without building it. The last test swaps in the real builder
 * and runs the shipped scenes.
 */
#include <gtest/gtest.h>

#include "app/FrameworkComponents.h"
#include "engine/SceneLoader.h"
#include "engine/ui/Image.h"
#include "framework/DataLoader.h"
#include "framework/SaveStore.h"
#include "tables/RootModule.h"
#include "tests/support/EngineTest.h"

namespace {

class LogoSceneTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before any Build, since the JSON refers to components by type name.
        RegisterFrameworkComponents();
        engine().SetSceneBuilder(
            [this](engine::Engine&, const std::string& name) { loaded_.push_back(name); });
    }

    // A logo scene with the given logo steps (JSON of the `logos` list).
    void Build(const std::string& logos) {
        // The logos text is spliced into the manager's component, and the loader starts inactive
        // so that it does not run before the sequence ends.
        auto json = engine::TemplateJson::parse(R"({"objects": [
            {"name": "Logo", "components": [{"type": "KoroFade"}, {"type": "Image"}]},
            {"name": "Manager", "components": [{"type": "KoroLogoManager", "logos": )" +
                                                logos + R"(, "dataLoader": {"ref": "Loader"}}]},
            {"name": "Loader", "active": false, "components": [{"type": "DataLoader"}]}]})");
        engine::SceneLoader::Build(json, "logo test");
        image_ = engine().Find("Logo")->GetComponent<engine::Image>();
    }
    float Opacity() { return image_->Opacity(); }
    // Runs until `t` seconds of real time have passed since the scene was built.
    void RunTo(double t) { StepSeconds(t - presenter().Elapsed()); }

    engine::Ref<engine::Image> image_;
    std::vector<std::string> loaded_;
};

// Timeline in seconds: hidden until 0.5, fading in until 1.5, fully visible until 3.5, fading out
// until 4.5.
constexpr const char* kOneLogo =
    R"([{"animation": {"ref": "Logo"}, "start_delay": 0.5, "fadein": 1, "dur": 2, "fadeout": 1}])";

TEST_F(LogoSceneTest, ALogoIsHiddenThenFullyVisibleThenHiddenAgain) {
    Build(kOneLogo);
    EXPECT_EQ(Opacity(), 0.0f) << "faded out when created";
    RunTo(0.45);
    EXPECT_EQ(Opacity(), 0.0f);
    // Halfway through the fade-in, so opacity should be near 0.5; the wide bounds allow for frame
    // steps.
    RunTo(1.0);
    EXPECT_GT(Opacity(), 0.3f);
    EXPECT_LT(Opacity(), 0.7f);
    for (double t : {1.56, 2.5, 3.5}) {
        RunTo(t);
        EXPECT_FLOAT_EQ(Opacity(), 1.0f) << "at " << t;
    }
    RunTo(4.0);
    EXPECT_LT(Opacity(), 1.0f);
    RunTo(4.51);
    EXPECT_EQ(Opacity(), 0.0f);
    // The fade has just ended, but the next scene is requested slightly later, by 4.6.
    EXPECT_TRUE(loaded_.empty());
    RunTo(4.6);
    EXPECT_EQ(loaded_, std::vector<std::string>{"home"});
}

TEST_F(LogoSceneTest, TheSequenceKeepsItsPaceAtTimeScaleZero) {
    // RunTo counts real time, so a sequence driven by scaled time would stay hidden here.
    engine().SetTimeScale(0);
    Build(kOneLogo);
    RunTo(2.5);
    EXPECT_FLOAT_EQ(Opacity(), 1.0f);
    RunTo(4.7);
    EXPECT_EQ(loaded_, std::vector<std::string>{"home"});
}

TEST_F(LogoSceneTest, WithoutLogosTheLoaderStartsAtTheEndOfTheFirstFrame) {
    Build("[]");
    // The first frame activates the loader and the second brings its request for "home".
    StepFrames(1);
    EXPECT_TRUE(engine().Find("Loader")) << "activated at the end of the first frame";
    EXPECT_TRUE(loaded_.empty());
    StepFrames(1);
    EXPECT_EQ(loaded_, std::vector<std::string>{"home"});
}

TEST_F(LogoSceneTest, AnUnknownFieldRefusesTheSceneAndLeavesNothing) {
    auto json = engine::TemplateJson::parse(
        R"({"objects": [{"name": "M", "components": [{"type": "KoroLogoManager", "logoz": []}]}]})");
    try {
        engine::SceneLoader::Build(json, "scenes/logo.json");
        FAIL() << "expected a refusal";
    } catch (const engine::Error& e) {
        // The message joins the label given to Build, the object, the component and the field.
        EXPECT_STREQ(e.what(), "scenes/logo.json: M: KoroLogoManager.logoz: unknown field");
    }
    // A refused build must leave no half-made objects behind.
    EXPECT_TRUE(engine().Roots().empty());
}

TEST_F(LogoSceneTest, ADanglingReferenceNamesThePath) {
    auto json = engine::TemplateJson::parse(
        R"({"objects": [{"name": "M", "components": [{"type": "KoroLogoManager", "dataLoader": {"ref": "Nope"}}]}]})");
    EXPECT_THROW(
        {
            try {
                engine::SceneLoader::Build(json, "f.json");
            } catch (const engine::Error& e) {
                EXPECT_NE(std::string(e.what()).find("no object \"Nope\""), std::string::npos) << e.what();
                // EXPECT_THROW checks only the type, so the text is checked inside and the
                // exception rethrown; without this the outer check would see none.
                throw;
            }
        },
        engine::Error);
    EXPECT_TRUE(engine().Roots().empty());
}

TEST_F(LogoSceneTest, TheShippedLogoSceneLeadsToHome) {
    // "home" reads the global settings of the store (sound, language) when it starts.
    KoroFramework::SaveStore::Open(DataDir());
    // Replaces the recording builder from SetUp, so "home" is really built.
    engine().SetSceneBuilder(&engine::SceneLoader::LoadScene);
    engine().LoadScene("logo");
    StepSeconds(6);
    EXPECT_EQ(engine().ActiveScene(), "home");
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 0) << ErrorText();
    // Neither belongs to the fixture, so the test ends them itself, closing the store last because
    // it was opened first.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::SaveStore::Close();
}

}  // namespace
