/*
 * Checks placement in the object tree by worked coordinates: first plain transforms, then
 * rectangles with anchors and pivots. World values are derived from local ones through the
 * parents, so a test changes a parent or an anchor and reads the child's world position or
 * corners. World setters work the other way and must find the local value that gives the requested
 * world value, even under a mirrored parent. The rectangle tests share a virtual screen whose
 * lower left corner is the world origin.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "tests/support/EngineTest.h"

using engine::ApproxEqual;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

class TransformTest : public snout::test::EngineTest {};

// Takes two or three dimensional vectors. The arguments appear more than once in the expansion, so
// they should have no side effects.
#define EXPECT_VEC_NEAR(a, b) \
    EXPECT_TRUE(ApproxEqual((a), (b), 1e-3f)) << #a " = (" << (a).x << ", " << (a).y << ")"

TEST_F(TransformTest, WorldPlacementComposesPositionRotationScaleAndTurn) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", parent.Get());
    parent->transform().SetLocalPosition({10, 0, 1});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    child->transform().SetLocalPosition({1, 0, 2});
    // The parent's scale comes first, then its rotation, then its position: (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 2). Depth adds up to 1 + 2 = 3.
    EXPECT_VEC_NEAR(child->transform().Position(), (Vec3{10, 2, 3}));
    EXPECT_FLOAT_EQ(child->transform().Rotation(), 90);
    EXPECT_VEC_NEAR(child->transform().InverseTransformPoint({10, 2, 3}), (Vec3{0, 0, 0}));

    // The half turn mirrors x: a child on the right now lies on the left, facing the other way.
    parent->transform().SetLocalRotation(0);
    parent->transform().SetTurned(true);
    // The turn negates x and z after scaling: 10 - 2 = 8 and 1 - 2 = -1. The depth order of
    // children is therefore reversed as well.
    EXPECT_VEC_NEAR(child->transform().Position(), (Vec3{8, 0, -1}));
    EXPECT_TRUE(child->transform().Mirrored());
    child->transform().SetLocalRotation(30);
    EXPECT_FLOAT_EQ(child->transform().Rotation(), -30) << "a mirrored parent reverses the turning sense";
    // Setting the world angle has to undo the mirrored sense, so that reading it back gives 45 and
    // not -45.
    child->transform().SetRotation(45);
    EXPECT_FLOAT_EQ(child->transform().Rotation(), 45);
    child->transform().SetPosition({0, 5, 0});
    EXPECT_VEC_NEAR(child->transform().Position(), (Vec3{0, 5, 0}));

    // A negative x scale mirrors as well; two mirrors cancel.
    parent->transform().SetTurned(false);
    parent->transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(child->transform().Mirrored());
    child->transform().SetTurned(true);
    EXPECT_FALSE(child->transform().Mirrored());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPositionUnlessToldOtherwise) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto c = GameObject::Create("c", a.Get());
    a->transform().SetLocalPosition({5, 5, 0});
    b->transform().SetLocalPosition({-5, 0, 0});
    b->transform().SetLocalScale({2, 2, 1});
    c->transform().SetLocalPosition({1, 1, 0});
    c->transform().SetParent(&b->transform());
    // The world position stays (6, 6), so the local one is recomputed for the new parent: ((6 + 5)
    // / 2, 6 / 2) = (5.5, 3). The local scale is halved to keep the world scale at 1.
    EXPECT_VEC_NEAR(c->transform().Position(), (Vec3{6, 6, 0}));
    EXPECT_VEC_NEAR(c->transform().LossyScale(), (Vec3{1, 1, 1}));
    // With false the local values are carried over unchanged, here the (5.5, 3) from the previous
    // parent, and the world position may jump.
    c->transform().SetParent(&a->transform(), false);
    EXPECT_VEC_NEAR(c->transform().LocalPosition(), (Vec3{5.5f, 3, 0}));
    EXPECT_EQ(c->transform().Parent(), &a->transform());
    EXPECT_EQ(a->transform().Find("c"), &c->transform());
}

TEST_F(TransformTest, SiblingOrderMoves) {
    auto p = GameObject::Create("p");
    auto x = GameObject::Create("x", p.Get());
    auto y = GameObject::Create("y", p.Get());
    auto z = GameObject::Create("z", p.Get());
    z->transform().SetAsFirstSibling();
    x->transform().SetAsLastSibling();
    EXPECT_EQ(p->Child(0), z.Get());
    EXPECT_EQ(p->Child(1), y.Get());
    EXPECT_EQ(p->Child(2), x.Get());
    // An index past the end is clamped to the last place, 2 of three children.
    y->transform().SetSiblingIndex(7);
    EXPECT_EQ(y->transform().SiblingIndex(), 2);
}

class RectTransformTest : public snout::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        screen_ = GameObject::Create("Screen");
        auto& r = RectTransform::Of(*screen_);
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({1080, 1920});
        // The default pivot is the centre, so half the size as position puts the lower left corner
        // at (0, 0) and the upper right at (1080, 1920).
        screen_->transform().SetPosition({540, 960, 0});
    }
    engine::Ref<GameObject> screen_;
};

TEST_F(RectTransformTest, PinnedAndStretchedRectanglesInTheVirtualScreen) {
    // A 200 x 100 badge pinned to the top right corner, pivot at its own top right.
    auto badge = GameObject::Create("Badge", screen_.Get());
    auto& b = RectTransform::Of(*badge);
    b.SetAnchors({1, 1}, {1, 1});
    b.SetPivot({1, 1});
    b.SetSizeDelta({200, 100});
    b.SetAnchoredPosition({-20, -30});
    auto corners = b.WorldCorners();
    // The pivot lies at (1080 - 20, 1920 - 30) = (1060, 1890), which is also the upper right
    // corner. The lower left is 200 x 100 away from it. Corners run from lower left over upper
    // left to upper right, so index 2 is opposite index 0.
    EXPECT_VEC_NEAR(corners[0], (Vec3{860, 1790, 0}));
    EXPECT_VEC_NEAR(corners[2], (Vec3{1060, 1890, 0}));

    // A layer anchored to the whole area follows the parent's size.
    auto layer = GameObject::Create("layer03", screen_.Get());
    auto& l = RectTransform::Of(*layer);
    l.StretchToParent();
    EXPECT_EQ(l.Size(), (Vec2{1080, 1920}));
    EXPECT_VEC_NEAR(layer->transform().Position(), (Vec3{540, 960, 0}));

    // A bar stretched across the top with 40 units of margin on each side.
    auto bar = GameObject::Create("Bar", layer.Get());
    auto& t = RectTransform::Of(*bar);
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    // Between separate anchors the delta is added to the anchored span: 1080 - 80 = 1000 wide,
    // which leaves 40 on each side. The two y anchors coincide, so 150 is the plain height.
    t.SetSizeDelta({-80, 150});
    t.SetAnchoredPosition({0, 0});
    EXPECT_EQ(t.Size(), (Vec2{1000, 150}));
    EXPECT_VEC_NEAR(t.WorldCorners()[1], (Vec3{40, 1920, 0}));

    // The screen grows: stretched children follow, anchored positions stay.
    RectTransform::Of(*screen_).SetSizeDelta({1080, 2340});
    // The centre moves up with the height, 2340 / 2 = 1170, which keeps the lower left corner at
    // the origin.
    screen_->transform().SetPosition({540, 1170, 0});
    EXPECT_EQ(t.Size(), (Vec2{1000, 150}));
    EXPECT_VEC_NEAR(t.WorldCorners()[1], (Vec3{40, 2340, 0}));
    EXPECT_VEC_NEAR(b.AnchoredPosition(), (Vec2{-20, -30}));
    // The badge keeps its distance of 30 from the top edge, now 2340 - 30 = 2310, without having
    // been touched itself.
    EXPECT_VEC_NEAR(b.WorldCorners()[2], (Vec3{1060, 2310, 0}));
}

// The anchored position is the value kept, so changing the anchors or pivot moves the rectangle in
// the world.
TEST_F(RectTransformTest, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
    auto o = GameObject::Create("o", screen_.Get());
    auto& r = RectTransform::Of(*o);
    r.SetAnchoredPosition({10, 20});
    r.SetAnchors({0, 0}, {0, 0});
    EXPECT_VEC_NEAR(r.AnchoredPosition(), (Vec2{10, 20}));
    // The anchor is now the screen's lower left corner at the origin, so the world position equals
    // the anchored one.
    EXPECT_VEC_NEAR(o->transform().Position(), (Vec3{10, 20, 0}));
    r.SetPivot({0, 0});
    // With the pivot in its own lower left corner, that corner sits on the anchored position
    // whatever the size is.
    EXPECT_VEC_NEAR(r.WorldCorners()[0], (Vec3{10, 20, 0}));
    // Moving the transform (a tween) moves the anchored position with it.
    o->transform().SetLocalPosition(o->transform().LocalPosition() + Vec3{5, 0, 0});
    EXPECT_VEC_NEAR(r.AnchoredPosition(), (Vec2{15, 20}));
}

TEST_F(RectTransformTest, ScaledAndRotatedCorners) {
    auto o = GameObject::Create("o", screen_.Get());
    auto& r = RectTransform::Of(*o);
    r.SetSizeDelta({100, 50});
    o->transform().SetLocalScale({2, 2, 1});
    auto c = r.WorldCorners();
    // Scale works around the pivot: half of 200 x 100 is taken from the centre (540, 960).
    EXPECT_VEC_NEAR(c[0], (Vec3{440, 910, 0}));
    o->transform().SetLocalRotation(90);
    c = r.WorldCorners();
    // The offset (-100, -50) turns into (50, -100). Index 0 stays with the same corner of the
    // rectangle, so after the turn it is no longer the lower left one on the screen.
    EXPECT_VEC_NEAR(c[0], (Vec3{590, 860, 0}));
}

}  // namespace
