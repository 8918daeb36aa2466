/*
 * Sends pointer input through the UI raycast and checks which button, if any, receives the click.
 * Set-up builds two competing targets: a button on a world-space canvas under the map and a screen
 * canvas whose layer takes windows. Ui() feeds raw taps and drags at screen points, while
 * PressButton finds a button by path and refuses with a reason when it can't be pressed. The
 * listeners raise shared counters, so a test reads them to see where a press ended. Pointer downs
 * and ups given separately need StepFrames afterwards before their effect is checked.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// Every test starts with a fresh scene and zeroed counters: one map button behind, and an empty
// layer03 in front where OpenWindow puts its windows. Until a window is opened, nothing covers the
// map button.
class EventSystemTest : public snout::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A building on the map with its overhead canvas and button (the world view is the
        // identity until a camera sets one, so world units are screen points here).
        map_ = GameObject::Create("Map");
        auto canvas = GameObject::Create("BuildingCanvas", map_.Get());
        canvas->AddComponent<engine::Canvas>().render_mode = engine::RenderMode::WorldSpace;
        engine::RectTransform::Of(*canvas).SetSizeDelta({400, 400});
        // The canvas centre lands on screen point (540, 900). Build is 200 x 100 around it, so it
        // takes taps from x 440 to 640 and y 850 to 950.
        canvas->transform().SetPosition({540, 900, 0});
        // A plain pointer is enough here: the hierarchy under map_ keeps the button alive after
        // the local references have gone.
        build_ = MakeRect("Build", canvas.Get(), {0, 0}, {200, 100}).Get();
        MakeButton(*build_).onClick.AddListener([this] { ++building_clicks_; });

        ui_ = MakeCanvas("UI");
        layer_ = MakeFull("layer03", ui_.Get());
    }

    // A window: a full-screen dark backdrop that catches the pointer, and an OK button.
    Ref<GameObject> OpenWindow(GameObject* layer, const std::string& name) {
        auto window = MakeFull(name, layer);
        // The Image is what makes the backdrop a raycast target. Without a graphic, the
        // full-screen rectangle would let taps through to the map.
        window->AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
        // Offsets count from the parent's centre, so Ok is centred at (540, 960 - 600) = (540,
        // 360) and reaches from 390 to 690 in x and from 300 to 420 in y. The clicks below rely on
        // these numbers.
        auto ok = MakeRect("Ok", window.Get(), {0, -600}, {300, 120});
        MakeButton(*ok).onClick.AddListener([this] { ++ok_clicks_; });
        return window;
    }

    Ref<GameObject> map_, ui_, layer_;
    GameObject* build_ = nullptr;
    int building_clicks_ = 0, ok_clicks_ = 0;
};

TEST_F(EventSystemTest, OpenWindowBlocksTheMapButtonBehindIt) {
    EXPECT_TRUE(PressButton("Map/BuildingCanvas/Build"));
    EXPECT_EQ(building_clicks_, 1);

    auto window = OpenWindow(layer_.Get(), "UI_Bag");
    // The result is kept because it carries both the verdict and the message. The message must
    // name the covering object by its path, which tells a test writer what is in the way.
    auto pressed = PressButton("Map/BuildingCanvas/Build");
    EXPECT_FALSE(pressed);
    EXPECT_NE(std::string(pressed.message())
                  .find("covered at its centre (540.000000, 900.000000) by UI/layer03/UI_Bag"),
              std::string::npos)
        << pressed.message();
    // PressButton has refused by its own check; a raw tap at the same point shows that real input
    // is stopped too, so the count stays at 1.
    Ui().Tap({540, 900});
    EXPECT_EQ(building_clicks_, 1) << "the backdrop took the tap";

    EXPECT_TRUE(PressButton("UI/layer03/UI_Bag/Ok"));
    EXPECT_EQ(ok_clicks_, 1);

    // Deactivating is enough to uncover the map: the window object still exists and stays in the
    // layer.
    window->SetActive(false);
    Ui().Tap({540, 900});
    EXPECT_EQ(building_clicks_, 2) << "a closed window no longer blocks";
}

TEST_F(EventSystemTest, TopMostFollowsSortOrderThenLayerThenSibling) {
    auto layer10 = MakeFull("layer10", ui_.Get());
    auto upper = OpenWindow(layer10.Get(), "Upper");
    auto lower = OpenWindow(layer_.Get(), "Lower");  // made later, but in the lower layer
    auto& events = engine::EventSystem::Current();
    // No frame has been stepped since the windows were made, so the canvases are brought up to
    // date by hand before the first raycast. The point (100, 1800) lies outside both Ok buttons,
    // which leaves the backdrops to compete for it.
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(events.RaycastTop({100, 1800}), upper.Get());

    // Passing false keeps the local placement, so the stretched window still fills its new parent.
    // It joins layer10 after Upper, and a later sibling lies on top.
    lower->transform().SetParent(&layer10->transform(), false);  // a later sibling in the same layer
    EXPECT_EQ(events.RaycastTop({100, 1800}), lower.Get()) << events.RaycastTop({100, 1800})->Path();

    // A canvas of higher sort order covers everything of the first, whatever the scene order.
    auto tips = MakeCanvas("Tips", 5);
    auto tip = MakeFull("Tip", tips.Get());
    tip->AddComponent<engine::Image>();
    // Moving the canvas to the front of the scene order would put it at the bottom if siblings
    // decided. Its sort order of 5 has to win over that.
    tips->SetAsFirstSibling();
    EXPECT_EQ(events.RaycastTop({100, 1800}), tip.Get());
    tip->GetComponent<engine::Image>()->raycast_target = false;
    EXPECT_EQ(events.RaycastTop({100, 1800}), lower.Get())
        << "a graphic that is no raycast target lets it through";
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameButton) {
    auto window = OpenWindow(layer_.Get(), "W");
    // Other is centred at (540, 960 + 300) = (540, 1260), well away from Ok.
    auto other = MakeRect("Other", window.Get(), {0, 300}, {300, 120});
    int other_clicks = 0;
    MakeButton(*other).onClick.AddListener([&] { ++other_clicks; });
    StepFrames(1);
    // Both events are fed before one frame is stepped. The pair must count for neither button: Ok
    // lost the release and Other never had the press.
    Ui().PointerDown({540, 360});  // on Ok (centre 540, 960 - 600)
    Ui().PointerUp({540, 1260});   // released over Other
    StepFrames(1);
    EXPECT_EQ(ok_clicks_, 0);
    EXPECT_EQ(other_clicks, 0);
    // Down and up in different frames, on the same button, counts.
    Ui().PointerDown({540, 360});
    StepFrames(2);
    // The release is 5 right and 2 up from the press. Being on the same button is what counts, not
    // being on the same point.
    Ui().PointerUp({545, 362});
    StepFrames(1);
    EXPECT_EQ(ok_clicks_, 1);
}

// The view is 600 x 400 around (540, 960), so it shows y from 760 to 1160. The content is 1000
// high, which leaves 1000 - 400 = 600 units to scroll, the divisor in the expected positions.
TEST_F(EventSystemTest, DragInAScrollViewMovesTheListInsteadOfClicking) {
    auto window = OpenWindow(layer_.Get(), "List");
    auto view = MakeRect("View", window.Get(), {0, 0}, {600, 400});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask2D>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    auto content = GameObject::Create("Content", view.Get());
    auto& content_rect = engine::RectTransform::Of(*content);
    // Anchors and pivot on the top edge make the anchored y equal to the distance scrolled: 0 at
    // the top, growing as the list moves up. The width delta of 0 gives the content the view's
    // full width.
    content_rect.SetAnchors({0, 1}, {1, 1});
    content_rect.SetPivot({0.5f, 1});
    content_rect.SetSizeDelta({0, 1000});
    content_rect.SetAnchoredPosition({0, 0});
    scroll.content = &content_rect;
    auto row = MakeRect("Row0", content.Get(), {0, 0}, {600, 100});
    auto& row_rect = engine::RectTransform::Of(*row);
    row_rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    row_rect.SetPivot({0.5f, 1});
    row_rect.SetAnchoredPosition({0, 0});
    int row_clicks = 0;
    MakeButton(*row).onClick.AddListener([&] { ++row_clicks; });
    StepFrames(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1) << "starts at the top";
    // Pressing the row once before the drag proves that it can be clicked, so a count that stays
    // at 1 afterwards is due to the drag.
    EXPECT_TRUE(PressButton("UI/layer03/List/View/Content/Row0"));
    EXPECT_EQ(row_clicks, 1);

    // The row's centre is at y = 960 + 200 - 50; drag it up by 150.
    Ui().Drag({540, 1110}, {540, 1260}, 5);
    EXPECT_EQ(row_clicks, 1) << "a drag is no click";
    EXPECT_NEAR(content_rect.AnchoredPosition().y, 150, 0.01);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 150.0f / 600.0f, 1e-4);

    // The row is now above the viewport: clipped, so neither drawn over nor hit there.
    auto pressed = PressButton("UI/layer03/List/View/Content/Row0");
    // The row now covers y 1210 to 1310 while the mask ends at 1160. Its centre at 1260 is
    // clipped, so the press is refused although the button is active.
    EXPECT_FALSE(pressed) << "outside the mask";

    // Clamped at the ends.
    Ui().Drag({540, 1000}, {540, 2000}, 5);
    // The drag asks for 1000 more on top of 150, but the content stops at 600, which is normalised
    // position 0. The drag starts at y 1000, inside the view, or the list would not receive it.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-4);
    scroll.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content_rect.AnchoredPosition().y, 0, 0.01);
}

// Each refusal has its own wording, and one cause is set up at a time so that the message can be
// matched to it.
TEST_F(EventSystemTest, PressButtonExplainsWhyItCannotPress) {
    auto window = OpenWindow(layer_.Get(), "W");
    auto* ok = window->ChildByName("Ok");
    ok->GetComponent<engine::Button>()->interactable = false;
    EXPECT_NE(std::string(PressButton("UI/layer03/W/Ok").message()).find("not interactable"),
              std::string::npos);
    // Made interactable again, so that the next refusal can come from the inactive window alone.
    ok->GetComponent<engine::Button>()->interactable = true;
    window->SetActive(false);
    // The answer is "is not active" and not "no object": the path lookup also finds objects in a
    // closed window.
    EXPECT_NE(std::string(PressButton("UI/layer03/W/Ok").message()).find("is not active"), std::string::npos);
    EXPECT_NE(std::string(PressButton("UI/layer03/Nope").message()).find("no object"), std::string::npos);
    EXPECT_NE(std::string(PressButton("UI/layer03").message()).find("no button"), std::string::npos);
    EXPECT_EQ(ok_clicks_, 0);
}

TEST_F(EventSystemTest, WorldCanvasGoesThroughTheCameraHook) {
    // A camera that shows world units at 100 pixels each, the world origin at the screen centre.
    engine::EventSystem::Current().SetWorldView(
        {[](engine::Vec3 w) {
             // World to screen, for placing graphics of world canvases. World (2, -3) gives (540 +
             // 200, 960 - 300) = (740, 660).
             return Vec2{540 + w.x * 100, 960 + w.y * 100};
         },
         [](Vec2 s) {
             // Screen to world, the exact inverse of the function above. The two must change
             // together, or a tap would miss the place where the button is shown.
             return engine::Vec3{(s.x - 540) / 100, (s.y - 960) / 100, 0};
         }});
    auto* canvas = build_->Parent();
    canvas->transform().SetPosition({2, -3, 0});
    // At 0.01 the 200 x 100 button is 2 x 1 world units, which the camera shows as 200 x 100
    // pixels again.
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1});
    EXPECT_TRUE(PressButton("Map/BuildingCanvas/Build"));
    EXPECT_EQ(building_clicks_, 1);
    Ui().Tap({740, 660});  // world (2, -3)
    EXPECT_EQ(building_clicks_, 2);
    // This is the world origin. The button reaches from x 1 to 3 and y -3.5 to -2.5, so the tap
    // misses and the count stays.
    Ui().Tap({540, 960});
    EXPECT_EQ(building_clicks_, 2);
}

TEST_F(EventSystemTest, ListenerFailureIsLoggedAndInputGoesOn) {
    build_->GetComponent<engine::Button>()->onClick.AddListener(
        [] { throw engine::Error("broken listener"); });
    // The exception must not leave Tap, or the test would end here. The counting listener from
    // SetUp was added earlier and still gets its click.
    Ui().Tap({540, 900});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "broken listener"));
    Ui().Tap({540, 900});
    EXPECT_EQ(building_clicks_, 2);
}

}  // namespace
