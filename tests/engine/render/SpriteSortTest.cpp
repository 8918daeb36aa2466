/*
 * Steps a frame and reads the draw list the presenter recorded, to check which sprites, effects
 * and UI items are drawn, in what order and at which pixels. The fixture sets up one camera
 * showing ten units of height and three sorting layers; Sprite adds objects, while Drawn and Only
 * step the frame and return its items. Both move time on, which matters to the effect test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using engine::DrawItem;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

class SpriteSortTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto camera = GameObject::Create("Main Camera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>().orthographic_size = 5;
        // The order of this list is the drawing order: Background lies at the bottom and Pig on
        // top.
        engine::Renderer::Current().SetSortingLayers({"Background", "Default", "Pig"});
        // Must be on before the first frame is stepped, as the helpers read the recorded list.
        presenter().SetRecordDrawList(true);
    }
    void TearDown() override {
        // The collector is set statically and would outlive the test, while the lambda given to it
        // refers to the test's local variables.
        engine::Renderer::SetUiCollector({});
        EngineTest::TearDown();
    }

    // Returns the component so that a test can change it further before the first frame.
    SpriteRenderer& Sprite(const std::string& name, const std::string& layer, int order, Vec3 at) {
        auto object = GameObject::Create(name);
        object->transform().SetPosition(at);
        auto& s = object->AddComponent<SpriteRenderer>();
        s.sprite = "map/" + name;
        s.sorting_layer = layer;
        s.order_in_layer = order;
        return s;
    }

    // Gives the object paths in drawing order; for an object without a parent the path is its
    // name.
    std::vector<std::string> Drawn() {
        StepFrames(1);
        std::vector<std::string> out;
        for (const DrawItem& item : presenter().LastDrawList().items)
            out.push_back(item.object_path);
        return out;
    }
    // For scenes that draw exactly one item. The reference points into the presenter's list, so
    // read it before stepping another frame.
    const DrawItem& Only() {
        StepFrames(1);
        const auto& items = presenter().LastDrawList().items;
        EXPECT_EQ(items.size(), 1u);
        return items.front();
    }
};

// The camera looks from z -10, so a greater z is farther away. Ground comes first despite its
// order of 5, because the layer decides before the order. PigTop is the farthest pig but has order
// 1, so it follows those with order 0; PigNear and PigNearToo tie at z 1 and keep their order of
// creation.
TEST_F(SpriteSortTest, SpritesAreDrawnByLayerThenOrderThenFarToNearThenCreation) {
    Sprite("PigTop", "Pig", 1, {0, 0, 10});
    Sprite("PigNear", "Pig", 0, {0, 0, 1});
    Sprite("Tree", "Default", 0, {0, 0, 0});
    Sprite("PigFar", "Pig", 0, {0, 0, 5});
    Sprite("Ground", "Background", 5, {0, 0, -3});
    Sprite("PigNearToo", "Pig", 0, {0, 0, 1});
    EXPECT_EQ(Drawn(),
              (std::vector<std::string>{"Ground", "Tree", "PigFar", "PigNear", "PigNearToo", "PigTop"}));
}

TEST_F(SpriteSortTest, AnUnknownLayerDrawsAsDefaultAndIsReportedOnce) {
    Sprite("Cloud", "Sky", 0, {});
    Sprite("Ground", "Background", 0, {});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Ground", "Cloud"}));
    // A second frame with the same sprite, to show that the report is not repeated.
    Drawn();
    int reports = 0;
    for (auto& e : Logs().Entries())
        if (e.text.find("sorting layer \"Sky\" is unknown") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(SpriteSortTest, HiddenDisabledEmptyAndFarAwaySpritesAreLeftOut) {
    Sprite("Shown", "Default", 0, {});
    Sprite("Hidden", "Default", 0, {}).gameObject().SetActive(false);
    Sprite("Disabled", "Default", 0, {}).SetEnabled(false);
    Sprite("Empty", "Default", 0, {}).sprite.clear();
    Sprite("Clear", "Default", 0, {}).color.a = 0;
    Sprite("Away", "Default", 0, {40, 0, 0});
    // Being one unit wide, it starts at 3.2 - 0.5 = 2.7, just inside the view, so testing the
    // centre alone would wrongly drop it.
    Sprite("Edge", "Default", 0, {3.2f, 0, 0});  // the view reaches 2.8125 to the side; half a unit more
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Shown", "Edge"}));
}

TEST_F(SpriteSortTest, ASpriteIsPlacedThroughTheCameraInDrawListPixels) {
    auto& s = Sprite("Pig", "Default", 0, {1, 1, 0});
    s.color = {1, 0.5f, 0.5f, 0.8f};
    const DrawItem& item = Only();
    EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(item.sprite, "map/Pig");
    // One unit is 192 pixels; the world point (1, 1) is 192 pixels right of and above the centre.
    EXPECT_TRUE(engine::ApproxEqual(item.size, {192, 192}, 1e-3f));
    // The position is the upper left corner: the centre at (732, 768) less half of the 192 pixels
    // each way.
    EXPECT_TRUE(engine::ApproxEqual(item.position, {732 - 96, 768 - 96}, 1e-3f));
    EXPECT_EQ(item.color, s.color);
    EXPECT_FALSE(item.flip_x);

    s.transform().SetLocalScale({-2, 0.5f, 1});
    s.transform().SetLocalRotation(30);
    s.pivot = {0, 0};
    s.size = {1, 2};
    const DrawItem& turned = Only();
    // Size times scale times 192: 1 * 2 * 192 = 384 wide and 2 * 0.5 * 192 = 192 high. The scale's
    // sign goes into the flip, not the size.
    EXPECT_TRUE(engine::ApproxEqual(turned.size, {384, 192}, 1e-3f));
    EXPECT_TRUE(turned.flip_x) << "a negative x scale mirrors";
    EXPECT_FLOAT_EQ(turned.rotation, -30) << "counter-clockwise in the world is clockwise on screen";

    // The x scale is still -2, so this flip cancels it. The vertical flip is then expressed as a
    // horizontal one plus a turn of 180 degrees.
    s.flip_x = true;
    s.flip_y = true;
    s.transform().SetLocalRotation(0);
    const DrawItem& flipped = Only();
    EXPECT_TRUE(flipped.flip_x) << "mirrored twice, then upside down: a half turn of the mirror image";
    EXPECT_FLOAT_EQ(flipped.rotation, 180);
}

TEST_F(SpriteSortTest, AnEffectIsDrawnOnlyWhilePlaying) {
    auto object = GameObject::Create("Sparkle");
    auto& effect = object->AddComponent<engine::Effect>();
    effect.sprite = "fx/sparkle";
    effect.duration = 0.5;
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Drawn().empty());
    effect.Play();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Sparkle"}));
    // The frame stepped by Drawn has already used up a little of the 0.5 seconds.
    StepSeconds(0.5);
    EXPECT_FALSE(effect.IsPlaying()) << "ends by itself after its duration";
    EXPECT_TRUE(Drawn().empty());

    effect.loop = true;
    effect.Play();
    // Four times the duration, so an effect that ignored `loop` would have ended.
    StepSeconds(2);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(SpriteSortTest, TheUiCollectorAddsItsItemsAfterTheWorldsWithTheMainCamera) {
    Sprite("Tree", "Default", 0, {});
    const engine::Camera* seen = nullptr;
    engine::Renderer::SetUiCollector(
        [&](engine::Engine&, engine::DrawList& out, const engine::Camera* camera) {
            seen = camera;
            DrawItem text;
            text.kind = DrawItem::Kind::Text;
            text.object_path = "Canvas/Label";
            out.items.push_back(text);
        });
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Tree", "Canvas/Label"}));
    // The collector is handed the same camera that the world was drawn with.
    EXPECT_EQ(seen, engine::Camera::Main());
}

TEST_F(SpriteSortTest, WithoutACameraOnlyTheUiIsDrawn) {
    // Destroyed at once rather than at a later point, so the next frame already has no camera. No
    // collector is set here, which leaves the list empty.
    GameObject::DestroyImmediate(engine().Find("Main Camera"));
    Sprite("Tree", "Default", 0, {});
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
