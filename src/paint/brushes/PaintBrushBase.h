#pragma once

#include <span>

#include "core/update/MasterBehaviour.h"
#include "engine/base/Event.h"
#include "engine/math/Gradient.h"
#include "paint/PaintTypes.h"

// Something in front of a paint camera that leaves paint where it is moved. A stroke is StartDraw, PressBrush, moves,
// perhaps LiftBrush and PressBrush again, and then StopDraw and ClearBrush.
class PaintBrushBase : public MasterBehaviour {
public:
    // Takes a picture of the brush and adds it to the stroke.
    using UpdateBrushStrokeDelegate = Delegate<PaintDrawMode>;

    static constexpr float MOVE_THRESHOLD = 0.5f;

    virtual void SetUpBrush();
    [[nodiscard]] virtual bool IsActive() const { return _active; }
    virtual void ClearBrush();
    virtual void StartDraw();
    virtual void PressBrush(const Vec3& position);
    virtual void LiftBrush() {}
    // False for a move too short to draw.
    virtual bool SetPos(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback);
    virtual bool SetPoses(std::span<const Vec3> positions, PaintDrawMode mode,
                          const UpdateBrushStrokeDelegate& callback, std::span<const Color32> colors);
    virtual void StopDraw();
    virtual void SetGradient(const Gradient& /*gradient*/) {}
    virtual void SetSize(float /*size*/) {}

    PaintBrushType brushType = PaintBrushType::None;

protected:
    // The first move of a stroke is never too short.
    [[nodiscard]] bool IsTooShort(const Vec3& position) const;
    void MoveAndRender(const Vec3& position, PaintDrawMode mode, const UpdateBrushStrokeDelegate& callback);

    float _spacing = 0.0f;
    Vec3 _prevPos;
    bool _active = false;
    bool _firstFrame = false;
};
