/*
 * Arranges, draws and picks from the boxes below every enabled canvas. Canvases enter a shared
 * list when enabled and leave it when disabled, and the first one hooks the service into the app's
 * frame events. At the start of a frame layouts are refreshed and pointers dispatched; at the
 * overlay stage layouts are refreshed again and the trees drawn. Drawing runs from back to front
 * and picking from front to back, so the topmost graphic gets the pointer.
 */
#include "engine/ui/Canvas.h"

#include <ranges>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Graphics.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Selection.h"

namespace Ui {
namespace {

std::vector<Canvas*> live;

bool BelongsToParentsTree(const Node& child) {
    // A nested canvas is in the live list itself, and would otherwise be drawn and picked twice.
    return child.ActiveSelf() && child.Get<Box>() && !child.Get<Canvas>();
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that don't meet give a size of 0 rather than a negative one.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

void DrawTree(const Node& node, float alpha, Rect visible, float scale) {
    // Groups multiply on the way down: 0.5 inside 0.5 draws at 0.25. At 0 the whole subtree is
    // skipped.
    if (const Group* group = node.Get<Group>()) alpha *= Clamp01(group->alpha);
    if (alpha <= 0.0f) return;
    const Box& box = Box::Of(node);
    // `visible` is this call's own copy, so the clip reaches the children but not the siblings.
    if (box.clips) visible = Overlap(visible, box.OnScreen());

    if (Graphic* graphic = node.Get<Graphic>(); graphic && graphic->IsLive()) {
        Graphics::SetScissor(visible);
        graphic->Draw(box, alpha, scale);
    }
    for (const Node* child : node.Children()) {
        if (BelongsToParentsTree(*child)) DrawTree(*child, alpha, visible, scale);
    }
}

Graphic* PickInTree(const Node& node, Vec2 pixel) {
    const Box& box = Box::Of(node);
    const Group* group = node.Get<Group>();
    if ((group && !group->blocksPointer) || (box.clips && !box.Contains(pixel))) return nullptr;
    // Children are drawn over their parent and later ones over earlier, so they are asked last to
    // first, and before the node's own graphic.
    for (const Node* child : node.Children() | std::views::reverse) {
        if (Graphic* found = BelongsToParentsTree(*child) ? PickInTree(*child, pixel) : nullptr) return found;
    }
    Graphic* graphic = node.Get<Graphic>();
    return graphic && graphic->IsLive() && graphic->blocksPointer && box.Contains(pixel) ? graphic : nullptr;
}

void ArrangeAll() {
    for (const Canvas* canvas : live) {
        Layout::Refresh(canvas->GetNode());
    }
}

void BeginFrame() {
    // Comes first, so that pointers are tested against up-to-date places.
    ArrangeAll();
    DispatchPointers();
}

void DrawAll() {
    if (live.empty()) return;
    ArrangeAll();
    const Vec2 screen = Screen::Size();
    SetPixelView();
    for (const Canvas* canvas : Canvas::Live()) {
        DrawTree(canvas->GetNode(), 1.0f, {0.0f, 0.0f, screen.x, screen.y}, canvas->Scale());
    }
    // Keeps the last box's clip from staying in force for later drawing.
    Graphics::SetScissor({});
}

}  // namespace

const std::vector<Canvas*>& Canvas::Live() {
    // `order` can be changed at any time, so it is checked at each call. The stable sort leaves
    // canvases of equal order as they were.
    if (!std::ranges::is_sorted(live, {}, &Canvas::order)) std::ranges::stable_sort(live, {}, &Canvas::order);
    return live;
}

Graphic* Canvas::Pick(Vec2 pixel) {
    for (const Canvas* canvas : Live() | std::views::reverse) {
        if (Input::Captured() && !canvas->readsRawInput) continue;
        if (Graphic* found = PickInTree(canvas->GetNode(), pixel)) return found;
    }
    return nullptr;
}

void Canvas::StartService() {
    static bool started = false;
    // Later canvases must not add the handlers again, or each frame would be handled twice.
    if (std::exchange(started, true)) return;
    App::FrameBegan().Add(&BeginFrame);
    App::DrawOverlay().Add(&DrawAll);
}

float Canvas::Scale() const {
    if (referenceSize == Vec2()) return 1.0f;
    // Compares short side with short side, so turning the screen keeps the scale. For a reference
    // of 1080 by 1920, a screen of 2560 by 1440 gives 1440 / 1080 and 2560 / 1920, both 1.33.
    const auto upright = [](Vec2 size) { return Vec2(std::min(size.x, size.y), std::max(size.x, size.y)); };
    const Vec2 ratio = upright(Screen::Size()) / upright(referenceSize);
    // The smaller ratio, so that the reference area fits in both directions.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    // In canvas units: the screen of 2560 by 1440 at scale 1.33 is 1920 by 1080.
    return Screen::Size() / Scale();
}

Mat4 Canvas::ToScreen() const {
    return ComposeMatrix({Screen::Size() * pivot, 0.0f}, {}, Vec3(Scale()));
}

void Canvas::OnEnable() {
    StartService();
    live.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(live, this);
    // A selection below this canvas would otherwise outlast it.
    if (const Node* selected = Selected(); selected && selected->IsBelow(GetNode())) Select(nullptr);
}

}  // namespace Ui
