/*
 * Decides at the start of a drag whether this view or the scroll view around it follows the
 * finger, and keeps to that until the drag ends. The snapping view builds on this: a drag of its
 * own lets go of the chosen child, and a slow release or the end of the coast picks the nearest
 * one. The late frame then brings the content to that child, and keeps it there until another is
 * chosen or a drag begins.
 */
#include "render/widgets/NestedScrollRect.h"

#include "engine/base/Log.h"
#include "engine/ui/Layout.h"

namespace {

// Scroll runs rightwards and downwards, the content's position against it on x only: a scroll of
// (30, 50) is the position (-30, 50). The factor is its own inverse, so it converts both ways.
constexpr Vec2 kScrollToPosition{-1.0f, 1.0f};

void Tell(const Node& child, void (ISnapToChildEvents::*event)()) {
    if (auto* listener = child.Get<ISnapToChildEvents>()) (listener->*event)();
}

}  // namespace

void NestedScrollRect::OnStart() {
    // Starting at the parent node keeps the view from finding itself.
    if (const Node* parent = GetNode().Parent()) _parentRect = parent->GetInParents<Ui::ScrollView>();
}

void NestedScrollRect::OnBeginDrag(const Ui::Pointer& pointer) {
    const Vec2 moved = glm::abs(pointer.delta);
    // A view that scrolls along both axes or neither has no cross axis and keeps its drags. In a
    // horizontal one a delta of (3, 8) goes to the parent, while a tie such as (5, 5) stays.
    const bool across = horizontal != vertical && (horizontal ? moved.y > moved.x : moved.x > moved.y);
    _propagateEventThisDrag = propagateEvents && across && _parentRect;
    if (_propagateEventThisDrag) return _parentRect->OnBeginDrag(pointer);
    _isDragging = true;
    ScrollView::OnBeginDrag(pointer);
}

void NestedScrollRect::OnDrag(const Ui::Pointer& pointer) {
    if (_propagateEventThisDrag) return _parentRect->OnDrag(pointer);
    ScrollView::OnDrag(pointer);
}

// A view lets go only of the finger that it holds, so both are told: another finger may have changed the marks.
void NestedScrollRect::OnEndDrag(const Ui::Pointer& pointer) {
    if (_propagateEventThisDrag) {
        _parentRect->OnEndDrag(pointer);
    } else if (_parentRect) {
        // Naming the class goes past any override, so a parent that is itself a nested view
        // neither resets its marks nor snaps.
        _parentRect->ScrollView::OnEndDrag(pointer);
    }
    ScrollView::OnEndDrag(pointer);
    _propagateEventThisDrag = _isDragging = false;
}

void SnapToChildScrollRect::OnStart() {
    NestedScrollRect::OnStart();
    if (horizontal && vertical) Log::Warning("SnapToChildScrollRect dos not support multi dimensional scrolling!");
}

void SnapToChildScrollRect::SnapTo(Ui::Box& rect, bool animate) {
    if (rect.ParentBox() == content) SnapToChild(&rect, animate);
}

void SnapToChildScrollRect::SnapToChild(Ui::Box* newSnapTo, bool animate) {
    if (newSnapTo != _snapToChild) {
        // The old child hears of its end before the new one of its beginning, and snapToChild()
        // still gives the old one during both calls. Choosing the same child again tells nobody
        // and only updates _animate.
        if (_snapToChild) Tell(_snapToChild->GetNode(), &ISnapToChildEvents::SnapToEnd);
        if (newSnapTo) Tell(newSnapTo->GetNode(), &ISnapToChildEvents::SnapToBegin);
    }
    _snapToChild = newSnapTo;
    _animate = animate;
}

void SnapToChildScrollRect::OnBeginDrag(const Ui::Pointer& pointer) {
    NestedScrollRect::OnBeginDrag(pointer);
    if (!_isDragging) return;
    // The loop runs over a copy, so a listener may add or reorder children.
    for (const Node* child : std::vector(content->GetNode().Children())) {
        Tell(*child, &ISnapToChildEvents::ScrollStart);
    }
    SnapToChild(nullptr, _animate);
}

// At the threshold too: a view that is no faster than it gets no inertia, and would never snap.
void SnapToChildScrollRect::OnEndDrag(const Ui::Pointer& pointer) {
    // The base method clears the mark, so it is read first.
    const bool ownDrag = _isDragging;
    NestedScrollRect::OnEndDrag(pointer);
    if (ownDrag && Length(velocity) <= velocityThreshold) SnapToNextChild();
}

void SnapToChildScrollRect::OnLateFrame() {
    if (_isDragging) return NestedScrollRect::OnLateFrame();
    if (Length(velocity) > velocityThreshold) {
        NestedScrollRect::OnLateFrame();
        // A child chosen while the view coasts is kept, and the next frame moves to it.
        if (Length(velocity) > velocityThreshold || _snapToChild) return;
        // The nearest child is found from the children's positions, so the layout has to be up to
        // date first.
        Ui::Layout::Refresh(content->GetNode());
        SnapToNextChild();
        velocity = {};
    } else if (_snapToChild && _animate) {
        GlideContent(SnapPosition(*_snapToChild), _currentVelocity);
    } else if (_snapToChild) {
        MoveContent(SnapPosition(*_snapToChild));
    }
}

Vec2 SnapToChildScrollRect::ScrollOf(const Ui::Box& child) const {
    const Rect area = child.Area();
    const Vec2 corner(child.Position().x + area.x, -child.Position().y - area.Max().y);
    // Relies on the order of AlignMode: 0, 1 or 2 halves of the spare room are taken off. For a
    // child 100 wide in a view of 300 that is 0, 100 or 200.
    return corner - (ViewSize() - area.Size()) * 0.5f * float(alignMode);
}

Vec2 SnapToChildScrollRect::SnapPosition(const Ui::Box& child) const {
    Vec2 scroll = ScrollOf(child);
    if (alignMode == AlignMode::Middle) return scroll * kScrollToPosition;
    if (const Ui::Stack* layout = content->GetNode().Get<Ui::Stack>()) {
        scroll += Vec2(layout->padding.left, layout->padding.top) * (alignMode == AlignMode::Left ? -1.0f : 1.0f);
    }
    // Only the far end holds a child back, so that the last ones end at the view's edge, as far as the row reaches.
    const Vec2 view = ViewSize();
    const Vec2 length = content->Size();
    for (const int axis : {0, 1}) {
        // With content 1000 long and a view of 300, a scroll of 800 would show up to 1100, so it
        // becomes 700.
        if (length[axis] < std::abs(scroll[axis]) + view[axis]) scroll[axis] = length[axis] - view[axis];
    }
    // A row that fits its view has nothing to scroll: aligned left, it stays at its start.
    if (alignMode == AlignMode::Left) scroll = glm::max(scroll, 0.0f);
    return scroll * kScrollToPosition;
}

// Measures by ScrollOf, without the padding and the limit at the end. On a tie the earlier child
// wins. Inactive children and those without a box count as infinitely far, and if no other is
// left, null clears the snap.
void SnapToChildScrollRect::SnapToNextChild() {
    const int axis = horizontal ? 0 : 1;
    const Vec2 scroll = content->Position() * kScrollToPosition;
    Ui::Box* nearest = nullptr;
    float least = kInfinity;
    for (const Node* child : content->GetNode().Children()) {
        Ui::Box* box = child->ActiveSelf() ? child->Get<Ui::Box>() : nullptr;
        const float distance = box ? std::abs((ScrollOf(*box) - scroll)[axis]) : kInfinity;
        if (distance >= least) continue;
        least = distance;
        nearest = box;
    }
    SnapToChild(nearest, true);
}
