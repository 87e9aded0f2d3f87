/*
 * Works out sizes of a given proportion and applies them to boxes, each frame in the fitter and on
 * request in the scaler.
 */
#include "render/layout/AspectRatioFitting.h"

#include "engine/ui/Layout.h"

using AspectRatioUtils::ScaleOn;

// For a square in 200 by 100, keeping the height gives 100 by 100 and keeping the width 200 by
// 200. Both best fits choose the first, as the second would stick out.
Vec2 AspectRatioUtils::GetScaledSize(Vec2 size, Vec2 aspectRatio, ScaleOn scaleOn) {
    const Vec2 byHeight(size.y * aspectRatio.x / aspectRatio.y, size.y);
    const Vec2 byWidth(size.x, size.x * aspectRatio.y / aspectRatio.x);
    switch (scaleOn) {
        case ScaleOn::height: return byHeight;
        case ScaleOn::width: return byWidth;
        case ScaleOn::bestFitWidth: return byHeight.x < size.x ? byHeight : byWidth;
        case ScaleOn::bestFitHeight: return byWidth.y < size.y ? byWidth : byHeight;
        case ScaleOn::none: break;
    }
    return size;
}

void RectTransformAspectRatioFitter::OnFrame() {
    Ui::Box& box = rectTransform ? *rectTransform : Ui::Box::Of(GetNode());
    Ui::Layout::Refresh(box.GetNode());
    const Vec2 room = (fitIn ? *fitIn : Ui::Box::Of(GetNode())).Size();
    const Vec2 size = AspectRatioUtils::GetScaledSize(room, aspectRatio, scaleOn);
    if (scaleOn != ScaleOn::none) {
        // The two best fits agree on size but differ here: the height modes stretch the anchors
        // along the vertical centre line, the width modes along the horizontal one. With none, the
        // anchors stay as they are.
        const bool upright = scaleOn == ScaleOn::height || scaleOn == ScaleOn::bestFitHeight;
        box.anchorMin = upright ? Vec2(0.5f, 0.0f) : Vec2(0.0f, 0.5f);
        box.anchorMax = 1.0f - box.anchorMin;
    }
    box.SetPosition({});
    box.SetWidth(size.x);
    box.SetHeight(size.y);
}

void RectTransformAspectRatioScaler::Scale() {
    Ui::Layout::Refresh(GetNode());
    // Reads the current width and derives the height, so a 9:16 box 90 wide becomes 160 high.
    // ExpandMode::None leaves the size alone.
    if (expandBasedOn == ExpandMode::Width) ScaleOnWidth();
    if (expandBasedOn == ExpandMode::Height) ScaleOnHeight();
}
