/*
 * Lays out small canvases and checks the resulting rectangles and the draw list made from them.
 * Tests build objects with the scene helpers, then either force a canvas update and read
 * rectangles, or append to an empty DrawList and read its items. Rectangles measure y upwards,
 * while draw items measure it downwards from the top left of a 1080 x 1920 virtual screen, so the
 * expected numbers change sign or origin between the two. Text sizes are estimates from the font
 * size, which keeps the sums exact.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawing.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::DrawItem;
using engine::DrawList;
using engine::GameObject;
using engine::Vec2;

namespace {

class CanvasTest : public snout::test::UiTest {
  protected:
    // Returns object paths in the order of the draw list, which is the order of drawing: later
    // entries lie on top.
    std::vector<std::string> DrawnPaths() {
        DrawList list;
        engine::UiDrawing::Append(list);
        std::vector<std::string> out;
        for (auto& item : list.items)
            out.push_back(item.object_path);
        return out;
    }
};

// The factor is the screen size over the 1080 x 1920 reference, by width at match 0 and by height
// at match 1. Between them the two ratios are blended as powers: 2160 x 1920 at 0.5 has ratios 2
// and 1, giving the square root of 2 and not 1.5.
TEST_F(CanvasTest, ScalerMatchesWidthOrHeightOfTheReferenceResolution) {
    struct Case {
        Vec2 screen;
        float match;
        float factor;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},
        {{540, 960}, 0, 0.5f},
        {{1080, 2340}, 0, 1},
        {{1536, 2048}, 0, 1536 / 1080.0f},
        {{1536, 2048}, 1, 2048 / 1920.0f},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    auto canvas = MakeCanvas("UI");
    auto& scaler = canvas->AddComponent<engine::CanvasScaler>();
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screen);
        scaler.SetMatchWidthOrHeight(c.match);
        // Screen size and match have both just changed, so the layout is brought up to date before
        // the factor and rectangle are read.
        engine::Canvas::ForceUpdateCanvases();
        auto* canvas_component = canvas->GetComponent<engine::Canvas>();
        EXPECT_NEAR(canvas_component->ScaleFactor(), c.factor, 1e-4) << c.screen.x << "x" << c.screen.y;
        auto& rect = *canvas->GetComponent<engine::RectTransform>();
        // The rectangle is in canvas units, so the factor leads back to pixels: a 540 wide screen
        // at 0.5 has a canvas 1080 units wide.
        EXPECT_NEAR(rect.Size().x * c.factor, c.screen.x, 0.01);
        EXPECT_NEAR(rect.Size().y * c.factor, c.screen.y, 0.01);
        EXPECT_NEAR(rect.WorldCorners()[2].x, c.screen.x, 0.01) << "the canvas covers the screen";
    }
}

TEST_F(CanvasTest, PhoneCanvasLaysOutInReferenceUnitsAndDrawsInScreenPixels) {
    engine::Screen::SetSize({540, 960});
    auto canvas = MakeCanvas("UI");
    canvas->AddComponent<engine::CanvasScaler>();
    auto bar = GameObject::Create("Top", canvas.Get());
    auto& r = engine::RectTransform::Of(*bar);
    // Anchored along the whole top edge, so a width delta of 0 means "as wide as the canvas", and
    // the pivot at the top lets the bar hang down by its 200 units.
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta({0, 200});
    r.SetAnchoredPosition({0, 0});
    auto& image = bar->AddComponent<engine::Image>();
    image.sprite = "ui/top_bar";
    image.SetOpacity(0.5f);
    DrawList list;
    engine::UiDrawing::Append(list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(item.sprite, "ui/top_bar");
    EXPECT_TRUE(engine::ApproxEqual(item.position, {0, 0}));
    // The screen's scale factor is 0.5, but the item keeps 1080 x 200 and is not halved to 540 x
    // 100.
    EXPECT_TRUE(engine::ApproxEqual(item.size, {1080, 200})) << "the draw list is the virtual screen";
    EXPECT_FLOAT_EQ(item.color.a, 0.5f);
    EXPECT_EQ(item.object_path, "UI/Top");
}

TEST_F(CanvasTest, WhatLiesInAMaskCarriesTheMasksRectangleAndWhatLiesOutsideItIsLeftOut) {
    engine::Screen::SetSize({540, 960});
    auto canvas = MakeCanvas("UI");
    canvas->AddComponent<engine::CanvasScaler>();
    // The view reaches from 200 to 500 pixels below the top of the screen. It has no image, so it
    // adds no draw item of its own and serves only as the clip.
    auto view = GameObject::Create("View", canvas.Get());
    auto& v = engine::RectTransform::Of(*view);
    v.SetAnchors({0, 1}, {0, 1});
    v.SetPivot({0, 1});
    v.SetSizeDelta({400, 300});
    v.SetAnchoredPosition({100, -200});
    view->AddComponent<engine::RectMask2D>();
    auto place = [&](const char* name, Vec2 pos) {
        auto row = GameObject::Create(name, view.Get());
        auto& r = engine::RectTransform::Of(*row);
        r.SetAnchors({0, 1}, {0, 1});
        r.SetPivot({0, 1});
        r.SetSizeDelta({400, 200});
        r.SetAnchoredPosition(pos);
        row->AddComponent<engine::Image>();
    };
    // Rows are 200 high and the view 300: this one covers 200 to 400 below the view's top, so 100
    // of it shows. The next starts at 600 and must vanish from the list altogether.
    place("Half", {0, -200});   // its lower half lies below the view
    place("Below", {0, -600});  // wholly below the view
    DrawList list;
    engine::UiDrawing::Append(list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.object_path, "UI/View/Half");
    EXPECT_TRUE(item.clipped);
    EXPECT_TRUE(engine::ApproxEqual(item.clip_position, {100, 200})) << "in virtual pixels, top left";
    EXPECT_TRUE(engine::ApproxEqual(item.clip_size, {400, 300}));
}

// The world-space canvas has the highest order, 50, and is still drawn first, so sort orders are
// compared among the screen canvases only. Among those, Hud at 0 comes before Tips at 10.
TEST_F(CanvasTest, DrawOrderIsSortOrderThenLayerThenSibling) {
    auto hud = MakeCanvas("Hud", 0);
    auto tips = MakeCanvas("Tips", 10);
    auto map = MakeCanvas("MapCanvas", 50, engine::RenderMode::WorldSpace);
    MakeRect("Label", map.Get(), {0, 0}, {10, 10})->AddComponent<engine::Image>();
    MakeRect("Tip", tips.Get(), {0, 0}, {10, 10})->AddComponent<engine::Image>();
    auto layer10 = MakeFull("layer10", hud.Get());
    auto layer02 = MakeFull("layer02", hud.Get());
    // The draw order follows the order of siblings, so the layer with the higher number has to
    // stand last to cover layer02.
    layer10->SetAsLastSibling();
    MakeRect("Bag", layer10.Get(), {0, 0}, {10, 10})->AddComponent<engine::Image>();
    auto shop = MakeRect("Shop", layer02.Get(), {0, 0}, {10, 10});
    shop->AddComponent<engine::Image>();
    MakeRect("Icon", shop.Get(), {0, 0}, {5, 5})->AddComponent<engine::Image>();
    // A nested canvas that sorts itself goes with its own order.
    auto popup = GameObject::Create("Popup", layer02.Get());
    // With 20 of its own the popup is drawn after Tips at 10, although its parent canvas has order
    // 0. Without override_sorting it would belong to Hud's order.
    auto& own = popup->AddComponent<engine::Canvas>();
    own.override_sorting = true;
    own.sort_order = 20;
    MakeRect("Star", popup.Get(), {0, 0}, {5, 5})->AddComponent<engine::Image>();

    std::vector<std::string> expected = {"MapCanvas/Label", "Hud/layer02/Shop", "Hud/layer02/Shop/Icon",
                                         "Hud/layer10/Bag", "Tips/Tip",         "Hud/layer02/Popup/Star"};
    EXPECT_EQ(DrawnPaths(), expected);
}

// The colour tags leave the drawn text and come back as runs. The first run ends before index 2,
// after "10", and the untagged last character makes the second run.
TEST_F(CanvasTest, TextDrawsPlainTextWithRunsPlacedByAlignment) {
    auto canvas = MakeCanvas("UI");
    auto label = MakeRect("Cost", canvas.Get(), {0, 0}, {400, 100});
    auto& text = label->AddComponent<engine::Text>();
    text.text = "<color=#ff0000ff>10</color>金";
    text.font_size = 40;
    text.alignment = engine::TextAnchor::MiddleCenter;
    DrawList list;
    engine::UiDrawing::Append(list);
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.kind, DrawItem::Kind::Text);
    EXPECT_EQ(item.text, "10金");
    EXPECT_EQ(item.font_size, 40);
    ASSERT_EQ(item.runs.size(), 2u);
    EXPECT_EQ(item.runs[0].end, 2u);
    EXPECT_EQ(item.runs[0].color, (engine::Color{1, 0, 0, 1}));
    // 80 wide (two half glyphs and a whole one), 48 high, centred in the 400 x 100 box.
    EXPECT_TRUE(engine::ApproxEqual(item.size, {80, 48}));
    // The label sits in the middle of the virtual screen, at (540, 960), and the position is the
    // text's top left corner, so half of 80 and half of 48 are taken off.
    EXPECT_TRUE(engine::ApproxEqual(item.position, {540 - 40, 960 - 24}));
}

TEST_F(CanvasTest, ImageNativeSizeFromThePng) {
    engine().SetAssetRoot(DataDir());
    std::filesystem::create_directories(DataDir() / "sprites");
    // The array stops right after the height, so the size must be read from these 24 bytes alone.
    // The big-endian values are 0x012c = 300 and 0x96 = 150.
    unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                             'I',  'H', 'D', 'R', 0,    0,    0x01, 0x2c, 0, 0, 0, 0x96};
    std::ofstream(DataDir() / "sprites" / "pig.png", std::ios::binary)
        .write(reinterpret_cast<char*>(png), 24);
    auto canvas = MakeCanvas("UI");
    auto o = MakeRect("Pig", canvas.Get(), {0, 0}, {10, 10});
    auto& image = o->AddComponent<engine::Image>();
    image.sprite = "pig";
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(o->GetComponent<engine::RectTransform>()->Size(), (Vec2{300, 150}));
    // With no file to measure, the call returns false and leaves the earlier 300 x 150 in place.
    image.sprite = "none";
    EXPECT_FALSE(image.SetNativeSize());
    EXPECT_EQ(o->GetComponent<engine::RectTransform>()->Size(), (Vec2{300, 150}));
}

// Checks placement and the fitted size together. Padding adds 20 on the left and 30 at the top,
// and spacing falls only between active rows.
TEST_F(CanvasTest, VerticalListAndGridPlaceRowsAndFitTheirContent) {
    auto canvas = MakeCanvas("UI");
    auto list = GameObject::Create("List", canvas.Get());
    auto& list_rect = engine::RectTransform::Of(*list);
    list_rect.SetAnchors({0, 1}, {0, 1});
    list_rect.SetPivot({0, 1});
    list_rect.SetAnchoredPosition({100, -100});
    list_rect.SetSizeDelta({500, 0});
    auto& group = list->AddComponent<engine::VerticalLayoutGroup>();
    group.spacing = 10;
    group.padding = {20, 0, 30, 0};
    // Only the height is fitted: it starts at 0 and grows to 240, while the width of 500 stays as
    // set.
    list->AddComponent<engine::ContentSizeFitter>().vertical_fit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        MakeRect("Row" + std::to_string(i), list.Get(), {0, 0}, {400, 100});
    // Switched off before the layout runs, so the third row moves up into the second place, 110
    // below the first: a row of 100 and one gap of 10.
    list->Child(1)->SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(list_rect.Size(), (Vec2{500, 30 + 100 + 10 + 100}));
    // Corner 1 is the top left one, in world units with y upwards, hence the sums that start from
    // 1920.
    auto top_left = [](GameObject* o) {
        return o->GetComponent<engine::RectTransform>()->WorldCorners()[1].XY();
    };
    EXPECT_TRUE(engine::ApproxEqual(top_left(list->Child(0)), {120, 1920 - 100 - 30}));
    EXPECT_TRUE(engine::ApproxEqual(top_left(list->Child(2)), {120, 1920 - 100 - 30 - 110}))
        << "inactive rows take no room";

    auto grid = MakeRect("Grid", canvas.Get(), {0, 0}, {330, 400});
    auto& cells = grid->AddComponent<engine::GridLayoutGroup>();
    cells.cell_size = {100, 80};
    cells.spacing = {10, 10};
    for (int i = 0; i < 5; ++i)
        MakeRect("Cell" + std::to_string(i), grid.Get(), {0, 0}, {1, 1});
    engine::Canvas::ForceUpdateCanvases();
    // Three cells and two gaps take 320 of the 330 units; a fourth column would need 430.
    EXPECT_EQ(cells.Columns(5), 3);
    Vec2 origin = grid->GetComponent<engine::RectTransform>()->WorldCorners()[1].XY();
    // Cell 4 is in the second column of the second row: one cell and gap across is 110, one down
    // is 90. Taking off the grid's own corner makes the result independent of where the grid
    // stands.
    EXPECT_TRUE(engine::ApproxEqual(top_left(grid->Child(4)) - origin, {110, -90}));
    EXPECT_EQ(grid->Child(4)->GetComponent<engine::RectTransform>()->Size(), (Vec2{100, 80}));
}

TEST_F(CanvasTest, TextFitterUsesTheEstimatedSize) {
    auto canvas = MakeCanvas("UI");
    auto label = MakeRect("Name", canvas.Get(), {0, 0}, {10, 10});
    auto& text = label->AddComponent<engine::Text>();
    text.font_size = 30;
    text.text = "<color=#ff0000>猪</color>ab";
    auto& fit = label->AddComponent<engine::ContentSizeFitter>();
    fit.horizontal_fit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Canvas::ForceUpdateCanvases();
    // At font size 30 the Chinese character counts as 30 and each letter as 15, so the width is 60
    // and the tags add nothing. The height stays 10 because only the horizontal fit is set.
    EXPECT_EQ(label->GetComponent<engine::RectTransform>()->Size(), (Vec2{60, 10}));
}

}  // namespace
