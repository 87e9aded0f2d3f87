#pragma once

#include "paint/brushes/PaintParticleBrush.h"

// Fills the way from its last place with evenly spaced dabs, so that a fast stroke has no gaps.
class PaintParticleLineBrush : public PaintParticleBrush {
public:
    bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback) override;
    bool SetPoses(std::span<const Vec3> positions, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback,
                  std::span<const Color32> colors) override;

    bool ignoreSpacing = false;

protected:
    void EmitAt(const Vec3& position);

    // Visits the dabs between the last place and `position`, without either end.
    template <class Visit>
    void ForEachStepTo(const Vec3& position, Visit visit) const {
        if (_spacing <= 0.0f) return;
        const Vec3 direction = Normalized(position - _prevPos);
        const float distance = Distance(_prevPos, position);
        for (float along = _spacing; along < distance; along += _spacing) {
            visit(_prevPos + direction * along);
        }
    }
};
