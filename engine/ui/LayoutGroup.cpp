/*
 * Measures and places the children of layout groups and fits rectangles to their content. For each
 * object ApplyOn runs the fitters and then the groups; a group collects its children with
 * LaidOutChildren, works out the block they fill, aligns that block and pins each child with
 * Place. PreferredSize serves both the group's own Arrange and the fitter, so the two must agree
 * on sizes and gaps.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void LayoutGroup::ApplyOn(GameObject& object) {
    // Fitters go first because Arrange aligns the children inside the rectangle as it then stands.
    for (auto* fitter : object.GetComponents<ContentSizeFitter>())
        if (fitter->Enabled()) fitter->Fit();
    for (auto* group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Arrange();
}

Vec2 LayoutGroup::ChildSize(GameObject& child) {
    Vec2 size = RectTransform::Of(child).Size();
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        // Each axis is overridden on its own; 0 is a valid preferred size, only a negative one is
        // passed over.
        if (e->preferred_width >= 0) size.x = e->preferred_width;
        if (e->preferred_height >= 0) size.y = e->preferred_height;
    }
    return size;
}

std::vector<GameObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<GameObject*> out;
    GameObject& o = gameObject();
    for (int i = 0; i < o.ChildCount(); ++i) {
        GameObject* c = o.Child(i);
        // The order of the children is kept, and it decides their order in rows, columns and
        // cells.
        if (!c->ActiveSelf() || c->IsDestroying() || !c->GetComponent<RectTransform>()) continue;
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignore_layout) continue;
        out.push_back(c);
    }
    return out;
}

Vec2 LayoutGroup::AlignmentOffset(Vec2 block) const {
    Vec2 size = RectTransform::Of(gameObject()).Size();
    Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    // The anchor value is read as a cell of a 3 by 3 table, row by row. Column 0, 1 or 2 gives
    // none, half or all of the free width: with 100 free, 0, 50 or 100. A block larger than the
    // inner rectangle gives a negative offset, so it sticks out on the side away from the
    // alignment.
    int column = static_cast<int>(child_alignment) % 3, row = static_cast<int>(child_alignment) / 3;
    return {(inner.x - block.x) * column * 0.5f, (inner.y - block.y) * row * 0.5f};
}

void LayoutGroup::Place(GameObject& child, Vec2 top_left) const {
    RectTransform& rt = RectTransform::Of(child);
    if (!(rt.AnchorMin() == Vec2{0, 1}) || !(rt.AnchorMax() == Vec2{0, 1})) rt.SetAnchors({0, 1}, {0, 1});
    // Read after the anchors are set, so the position is worked out from the size the child has
    // then.
    Vec2 size = rt.Size();
    Vec2 pivot = rt.Pivot();
    float x = padding.left + top_left.x, y = padding.top + top_left.y;
    // Turns a corner with y down into the pivot's position with y up: a 100 x 40 child with a
    // centred pivot, put at (10, 20) without padding, gets (60, -40).
    rt.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1 - pivot.y))});
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LaidOutChildren();
    float along = 0, across = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 s = ChildSize(*children[i]);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
        // Gaps lie only between children: widths 100 and 50 with spacing 10 make 160.
        if (i > 0) along += spacing;
    }
    Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    return vertical_ ? Vec2{across + pad.x, along + pad.y} : Vec2{along + pad.x, across + pad.y};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = LaidOutChildren();
    Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    // AlignmentOffset takes the padding off the rectangle itself, so the block must come without
    // it.
    Vec2 block = PreferredSize() - pad;
    Vec2 offset = AlignmentOffset(block);
    int column = static_cast<int>(child_alignment) % 3, row = static_cast<int>(child_alignment) / 3;
    float cursor = 0;
    for (GameObject* c : children) {
        // This size only reserves room; the child's own rectangle is not resized here.
        Vec2 s = ChildSize(*c);
        if (vertical_) {
            // Aligns the child across the block, on top of the block's own offset: a child 60 wide
            // in a centred block 100 wide moves 20 to the right.
            float x = (block.x - s.x) * column * 0.5f;
            Place(*c, {offset.x + x, offset.y + cursor});
            cursor += s.y + spacing;
        } else {
            float y = (block.y - s.y) * row * 0.5f;
            Place(*c, {offset.x + cursor, offset.y + y});
            cursor += s.x + spacing;
        }
    }
}

int GridLayoutGroup::Columns(int count) const {
    // At least 1, since it is a divisor below.
    int n = std::max(constraint_count, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return n;
        case Constraint::FixedRowCount:
            // Rounds up, so the children never need more than n rows: 7 children in 3 rows take 3
            // columns.
            return std::max(1, (count + n - 1) / n);
        default: {
            float width = RectTransform::Of(gameObject()).Size().x - padding.left - padding.right;
            float step = cell_size.x + spacing.x;
            // A row of k cells has k - 1 gaps, so one gap is added to the width before dividing:
            // 320 wide, cells of 100 and spacing 10 give 330 / 110 = 3. The small term keeps an
            // exact fit from being rounded down to one column less.
            int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)) : 1;
            return std::max(1, fit);
        }
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LaidOutChildren().size());
    int columns = Columns(count);
    // A first row that is not full counts only its filled cells, so that a few children are still
    // aligned as a block.
    int used_columns = std::min(columns, count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    auto extent = [](int n, float cell, float gap) { return n <= 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {extent(used_columns, cell_size.x, spacing.x) + padding.left + padding.right,
            extent(rows, cell_size.y, spacing.y) + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange() {
    auto children = LaidOutChildren();
    int columns = Columns(static_cast<int>(children.size()));
    Vec2 block = PreferredSize() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    Vec2 offset = AlignmentOffset(block);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& rt = RectTransform::Of(*children[i]);
        // Anchors come before the size: with both at one point, the size delta is the whole size.
        if (!(rt.AnchorMin() == Vec2{0, 1}) || !(rt.AnchorMax() == Vec2{0, 1})) rt.SetAnchors({0, 1}, {0, 1});
        if (!ApproxEqual(rt.SizeDelta(), cell_size)) rt.SetSizeDelta(cell_size);
        // With 3 columns, child 7 (counted from 0) lands in column 1 of row 2.
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        Place(*children[i],
              {offset.x + col * (cell_size.x + spacing.x), offset.y + row * (cell_size.y + spacing.y)});
    }
}

void ContentSizeFitter::Fit() {
    if (horizontal_fit == FitMode::Unconstrained && vertical_fit == FitMode::Unconstrained) return;
    GameObject& o = gameObject();
    Vec2 preferred;
    bool found = false;
    // The first enabled group decides; a text on the same object is asked only when there is none.
    for (auto* g : o.GetComponents<LayoutGroup>())
        if (g->Enabled()) {
            preferred = g->PreferredSize();
            found = true;
            break;
        }
    RectTransform& rt = RectTransform::Of(o);
    Vec2 size = rt.Size();
    if (!found)
        if (auto* t = o.GetComponent<Text>(); t && t->Enabled()) {
            // A text sized on both axes keeps its lines whole; one sized in height only breaks
            // them to its width.
            preferred = t->PreferredSize(0);
            if (horizontal_fit == FitMode::Unconstrained) preferred.y = t->PreferredSize(size.x).y;
            found = true;
        }
    if (!found) return;
    // An axis left unconstrained keeps its present size.
    Vec2 wanted{horizontal_fit == FitMode::Unconstrained ? size.x : preferred.x,
                vertical_fit == FitMode::Unconstrained ? size.y : preferred.y};
    if (!ApproxEqual(size, wanted)) rt.SetSize(wanted);
}

}  // namespace engine
