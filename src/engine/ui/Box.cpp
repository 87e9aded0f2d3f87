/*
 * Works out where a box lies from its anchors, its pivot and its parent's box. Nothing is cached:
 * sizes and matrices are computed up through the parents at each call, so a change to a parent
 * shows at once.
 */
#include "engine/ui/Box.h"

namespace Ui {

Box& Box::Of(const Node& node) {
    Box* box = node.Get<Box>();
    if (!box) throw std::logic_error("The node " + node.name + " has no box");
    return *box;
}

Box* Box::ParentBox() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<Box>() : nullptr;
}

Vec2 Box::Size() const {
    // Equal anchors span nothing, so the parent's size isn't needed.
    const Box* parent = anchorMin == anchorMax ? nullptr : ParentBox();
    return parent ? parent->Size() * (anchorMax - anchorMin) + extraSize : extraSize;
}

void Box::Pin(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    extraSize = size;
    SetPosition(position);
}

void Box::Stretch(Vec2 margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    // Takes the margin off both sides: in a parent 200 wide, a margin of 10 gives 200 - 20 = 180.
    extraSize = -2.0f * margin;
    // Moves the pivot to where the margins come out equal: 0 for a central pivot, +margin for one
    // at 0, -margin for one at 1.
    SetPosition(margin * (1.0f - 2.0f * pivot));
}

Rect Box::Area() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Mat4 Box::ToScreen() const {
    const Box* parent = ParentBox();
    const Rect around = parent ? parent->Area() : Rect();
    const Vec2 place = around.Min() + around.Size() * glm::mix(anchorMin, anchorMax, pivot) + Position();
    const Node& node = GetNode();
    // The rotation is inverted because a positive turn is clockwise here, with x to the right and
    // y up.
    const Mat4 local = ComposeMatrix({place, 0.0f}, Inverse(node.LocalRotation()), node.LocalScale());
    return parent ? parent->ToScreen() * local : local;
}

// A box of no scale gives NaN, which no rectangle contains.
Vec2 Box::FromScreen(Vec2 pixel) const {
    const Mat4 matrix = ToScreen();
    // The matrix's upper 2x2 part holds only turn and scale, so the offset is subtracted first.
    return glm::inverse(glm::mat2(matrix)) * (pixel - Vec2(matrix[3]));
}

Rect Box::OnScreen() const {
    const Rect area = Area();
    // For a turned box this is larger than the box itself.
    const Bounds bounds = Bounds::FromSize({area.Center(), 0.0f}, {area.Size(), 0.0f}).Transformed(ToScreen());
    return {bounds.Min().x, bounds.Min().y, bounds.Size().x, bounds.Size().y};
}

Box& AddBox(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
    Box& box = parent.AddChild(std::move(name)).Add<Box>();
    box.Pin(anchor, position, size);
    return box;
}

Box& AddFill(Node& parent, std::string name, Vec2 margin) {
    Box& box = parent.AddChild(std::move(name)).Add<Box>();
    box.Stretch(margin);
    return box;
}

}  // namespace Ui
