#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class GameObject;

// Space kept free inside a layout group's rectangle.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Settings of one child for the layout group above it: left out of the layout, or a preferred
// size other than its rectangle's (a negative value: none).
class LayoutElement : public Component {
  public:
    bool ignore_layout = false;
    float preferred_width = -1;
    float preferred_height = -1;
};

// Arranges the active children (with rectangles) of its object; the canvas layout pass runs it
// every frame, children before parents. Children are pinned to the upper left corner of the
// group and placed from there; the block of children is aligned inside the padded rectangle.
class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor child_alignment = TextAnchor::UpperLeft;

    // The size the children need, padding included.
    virtual Vec2 PreferredSize() const = 0;
    virtual void Arrange() = 0;

    // Applies the content size fitter and then the layout group of one object (the layout pass).
    static void ApplyOn(GameObject& object);
    // A child's size for layouts: its layout element's preferred size, else its rectangle's.
    static Vec2 ChildSize(GameObject& child);

  protected:
    std::vector<GameObject*> LaidOutChildren() const;
    // Pins the child to the upper left and puts its rectangle's upper left corner at `top_left`
    // (x right, y down from the group's padded upper left corner).
    void Place(GameObject& child, Vec2 top_left) const;
    // The offset that aligns a block of this size inside the padded rectangle.
    Vec2 AlignmentOffset(Vec2 block) const;
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    Vec2 PreferredSize() const override;
    void Arrange() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children as cells of one size in rows from the upper left, filled row by row. The number of
// columns is fixed, follows from a fixed number of rows, or is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cell_size{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraint_count = 2;

    int Columns(int child_count) const;
    Vec2 PreferredSize() const override;
    void Arrange() override;
};

// Sizes its object's rectangle to what its content needs: a text's preferred size, or a layout
// group's, on the axes that are set to fit.
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontal_fit = FitMode::Unconstrained;
    FitMode vertical_fit = FitMode::Unconstrained;

    void Fit();
};

}  // namespace engine
