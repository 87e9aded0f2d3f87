#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "paint/PaintTypes.h"

// One face layer. Its textures are all of one size and laid out like the head's UVs.
struct PaintTargetBudle {
    PaintTarget target = PaintTarget::None;
    std::shared_ptr<RenderTexture> targetTexture;  // the settled paint, which a save stores; straight alpha
    std::shared_ptr<RenderTexture> brushTexture;   // the running stroke; premultiplied
    std::shared_ptr<RenderTexture> whipeTexture;   // the running erase, in alpha
    std::shared_ptr<Texture> sampleTexture;        // the last read-back
};

// The face layers, and which of them strokes go to.
class PaintTargetManager {
public:
    [[nodiscard]] PaintTargetBudle* GetPaintBundle(PaintTarget target);
    void SetTargetBundle(PaintTarget target) { currentTarget = GetPaintBundle(target); }
    void Unsetup();

    // Null without a current layer.
    [[nodiscard]] std::shared_ptr<RenderTexture> currentBrushTexture() const;
    [[nodiscard]] std::shared_ptr<RenderTexture> currentWhipeTexture() const;
    [[nodiscard]] std::shared_ptr<RenderTexture> currentTargetTexture() const;

    std::vector<PaintTargetBudle> paintTargets;
    PaintTargetBudle* currentTarget = nullptr;
};
