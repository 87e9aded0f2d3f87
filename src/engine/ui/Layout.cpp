/*
 * Places the active child boxes of a node in a line or a grid, and can size the parent to hold
 * them. Refresh finds the enabled layouts, and their Arrange works in a space that runs down from
 * the top left, which Put turns into pinned positions with y up.
 */
#include "engine/ui/Layout.h"

namespace Ui {
namespace {

Box* ArrangedBox(const Node& child) {
    return child.ActiveSelf() ? child.Get<Box>() : nullptr;
}

// `corner` runs right and down from the parent's top left.
void Put(Box& box, Vec2 corner, Vec2 size) {
    // A corner of (10, 20), a size of (100, 40) and a centred pivot give a position of (60, -40).
    box.Pin(kTopLeft, {corner.x + size.x * box.pivot.x, -corner.y - size.y * (1.0f - box.pivot.y)}, size);
}

}  // namespace

// Breadths are handed down and lengths come back up, so a layout runs both before and after its children.
void Layout::Refresh(const Node& node) {
    Layout* layout = node.Get<Layout>();
    const bool arranges = layout && layout->Enabled();
    if (arranges) layout->Arrange(Box::Of(node));
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) Refresh(*child);
    }
    if (arranges) layout->Arrange(Box::Of(node));
}

void Stack::Arrange(Box& own) {
    const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    const Vec2 before(padding.left, padding.top), after(padding.right, padding.bottom);
    const float breadth = (own.Size() - before - after)[across];

    float pen = before[along];
    float end = pen;
    for (const Node* child : GetNode().Children()) {
        Box* box = ArrangedBox(*child);
        if (!box) continue;
        Vec2 size = box->Size(), corner;
        if (stretch) size[across] = breadth;
        corner[along] = pen;
        corner[across] = before[across] + (breadth - size[across]) / 2;
        Put(*box, corner, size);
        // `end` leaves out the gap after the last child: two children of 50 with a spacing of 10
        // end at 110, while the pen is at 120.
        end = pen + size[along];
        pen = end + spacing;
    }
    if (fitContent) own.extraSize[along] += end + after[along] - own.Size()[along];
}

void Grid::Arrange(Box& own) {
    const Vec2 pitch = cellSize + spacing;
    // A row has one gap fewer than cells, so one spacing is added first: 320 units with cells of
    // 100 and gaps of 10 hold 330 / 110 = 3. At least one column keeps the division by `columns`
    // below valid.
    const int columns = std::max(FloorToInt((own.Size().x - padding.left - padding.right + spacing.x) / pitch.x), 1);

    int index = 0;
    float bottom = padding.top;
    for (const Node* child : GetNode().Children()) {
        Box* box = ArrangedBox(*child);
        if (!box) continue;
        const Vec2 corner = Vec2(padding.left, padding.top) + pitch * Vec2(index % columns, index / columns);
        Put(*box, corner, cellSize);
        bottom = corner.y + cellSize.y;
        ++index;
    }
    if (fitContent) own.SetHeight(bottom + padding.bottom);
}

}  // namespace Ui
