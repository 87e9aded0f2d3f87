#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "paint/PaintTypes.h"

class PaintBrushBase;

// The brushes in front of one paint camera.
class PaintBrushes : public Component {
public:
    void SetUpBrushes();
    void ClearBrushes();
    // The first of that type, or null.
    [[nodiscard]] PaintBrushBase* GetPaintBrush(PaintBrushType type) const;

    std::vector<PaintBrushBase*> paintBrushes;
};
