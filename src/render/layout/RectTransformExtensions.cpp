/*
 * Converts box positions between pixels and screen fractions, and tells listeners when a box
 * enters or leaves the screen. The conversions share one chosen dimension, while the tracker
 * compares IsOnScreen from frame to frame.
 */
#include "render/layout/RectTransformExtensions.h"

#include "engine/app/Screen.h"

namespace RectTransformExtensions {
namespace {

// Shared by all conversions, so a position must be turned back under the dimension it was made
// with. On a 1080 by 1920 screen, 540 pixels become 0.5 by width, which read by height would give
// 960.
NormalizeDimention normalizeDimention = NormalizeDimention::width;

}  // namespace

void SetNormalizeDimention(NormalizeDimention dimension) {
    normalizeDimention = dimension;
}

float GetNormalizationFactor(NormalizeDimention dimension) {
    return float(dimension == NormalizeDimention::heigth ? Screen::Height() : Screen::Width());
}

Vec3 GetWorldNormalisedPos(const Vec3& position) {
    return position / GetNormalizationFactor(normalizeDimention);
}

Vec3 GetWorldPos(const Vec3& normalized) {
    return normalized * GetNormalizationFactor(normalizeDimention);
}

Vec3 GetNormalizedWorldPos(const Ui::Box& rect) {
    // Column 3 of the matrix is its translation, the box's origin on the screen.
    return GetWorldNormalisedPos(rect.ToScreen()[3]);
}

Vec3 SetNormalizedWorldPos(Ui::Box& rect, const Vec3& normalized) {
    const Vec3 pixel = GetWorldPos(normalized);
    const Ui::Box* parent = rect.ParentBox();
    const Vec2 now = rect.ToScreen()[3];
    // Moves by the difference between target and present place, both taken into the parent's
    // space, so the offset between Position and the origin is kept. Without a parent, going from x
    // 100 to 130 adds 30.
    rect.SetPosition(rect.Position() +
                     (parent ? parent->FromScreen(pixel) - parent->FromScreen(now) : Vec2(pixel) - now));
    return pixel;
}

Rect RectTransformToScreenSpace(const Ui::Box& rect) {
    const Mat4 toScreen = rect.ToScreen();
    // The lengths of the first two columns are the scale along the box's own axes, so a rotated
    // box reports its unrotated size.
    const Vec2 size = rect.Size() * Vec2(Length(toScreen[0]), Length(toScreen[1]));
    const Vec2 corner = Vec2(toScreen[3]) + rect.Position();
    return {corner.x, float(Screen::Height()) - corner.y, size.x, size.y};
}

bool IsOnScreen(const Ui::Box& rect) {
    const Rect area = RectTransformToScreenSpace(rect);
    // Touching an edge does not count: a box at x -100 with width 100 ends at 0 and is off the
    // screen.
    return area.Max().x > 0.0f && area.Max().y > 0.0f && area.x < Screen::Size().x && area.y < Screen::Size().y;
}

}  // namespace RectTransformExtensions

// Listeners are collected once, so components added later hear nothing. The first state is
// recorded silently: a box that starts on the screen causes no OnEnter.
void RectTransformIsOnScreenTracker::OnStart() {
    for (const auto& component : GetNode().Components()) {
        if (dynamic_cast<IOnRectEnterExitScreen*>(component.get())) _listeners.emplace_back(component.get());
    }
    _isOnScreen = RectTransformExtensions::IsOnScreen(Ui::Box::Of(GetNode()));
}

void RectTransformIsOnScreenTracker::OnFrame() {
    const bool onScreen = RectTransformExtensions::IsOnScreen(Ui::Box::Of(GetNode()));
    if (std::exchange(_isOnScreen, onScreen) == onScreen) return;
    for (Component* component : _listeners) {
        // A reference that has become empty casts to null and is skipped.
        auto* listener = dynamic_cast<IOnRectEnterExitScreen*>(component);
        if (listener) onScreen ? listener->OnEnter() : listener->OnExit();
    }
}
