/*
 * Draws each accepted move as a row of dabs from the last place to the new one, or takes a ready
 * list of places through SetPoses and emits one dab for each.
 */
#include "paint/brushes/PaintParticleLineBrush.h"

#include "engine/particles/ParticleSystem.h"

bool PaintParticleLineBrush::SetPos(const Vec3& position, PaintDrawMode mode,
                                    const UpdateBrushStrokeDelegate& callback) {
    if (!ignoreSpacing && IsTooShort(position)) return false;
    brushParticleSystem->Clear();
    // Has to come before MoveAndRender, which overwrites _prevPos. With a spacing of 0.5 and a way
    // of 1.2, dabs fall at 0.5, 1.0 and finally 1.2.
    ForEachStepTo(position, [this](const Vec3& step) { EmitAt(step); });
    EmitAt(position);
    MoveAndRender(position, mode, callback);
    return true;
}

bool PaintParticleLineBrush::SetPoses(std::span<const Vec3> positions, PaintDrawMode mode,
                                      const UpdateBrushStrokeDelegate& callback, std::span<const Color32> colors) {
    if (_firstFrame) brushParticleSystem->Clear();
    _firstFrame = false;
    for (size_t i = 0; i < positions.size(); ++i) {
        EmitOverrides dab{.position = positions[i]};
        // Colours count only when there is one for each place.
        if (colors.size() == positions.size()) dab.color = colors[i];
        brushParticleSystem->Emit(1, dab);
    }
    callback(mode);
    return true;
}

void PaintParticleLineBrush::EmitAt(const Vec3& position) {
    brushParticleSystem->Emit(1, {.position = position});
}
