/*
 * Passes set-up and clearing on to a camera's brushes, leaving out of the clearing those that
 * report themselves inactive, and finds a brush by its type.
 */
#include "paint/brushes/PaintBrushes.h"

#include "paint/brushes/PaintBrushBase.h"

void PaintBrushes::SetUpBrushes() {
    for (PaintBrushBase* brush : paintBrushes) {
        brush->SetUpBrush();
    }
}

void PaintBrushes::ClearBrushes() {
    for (PaintBrushBase* brush : paintBrushes) {
        if (brush->IsActive()) brush->ClearBrush();
    }
}

PaintBrushBase* PaintBrushes::GetPaintBrush(PaintBrushType type) const {
    const auto found = std::ranges::find(paintBrushes, type, &PaintBrushBase::brushType);
    return found == paintBrushes.end() ? nullptr : *found;
}
