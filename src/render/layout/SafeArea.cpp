/*
 * Sets a box's anchors to the safe area as fractions of the screen, once, on creation.
 */
#include "render/layout/SafeArea.h"

#include "engine/ui/Layout.h"

Rect SafeAreaScaler::GetSafeAreaNormalizedRect() {
    // On a screen 2000 high, a safe area starting at 100 gives 0.05.
    const Vec2 corner = GetSafeArea().Min() / Screen::Size();
    const Vec2 size = GetSafeArea().Size() / Screen::Size();
    return {corner.x, corner.y, size.x, size.y};
}

void SafeAreaScaler::OnCreate() {
    const Rect area = GetSafeAreaNormalizedRect();
    safeArea->anchorMin = area.Min();
    safeArea->anchorMax = area.Max();
    Ui::Layout::Refresh(safeArea->GetNode());
}
