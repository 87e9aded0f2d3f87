#pragma once

#include <span>
#include <vector>

#include "core/update/SubComponent.h"
#include "engine/base/Event.h"
#include "engine/math/Gradient.h"
#include "paint/PaintTypes.h"

class PaintBrushBase;
class PaintManager;
struct BrushSettings;

// Keeps one stroke: its recipe, brush and mask, and the moment at which it ends.
class PaintingSubManager : public SubComponent {
public:
    PaintingSubManager() = default;
    explicit PaintingSubManager(PaintManager& paintManager);

    void LateTick() override;

    bool MakeDraw(Vec2 textureCoord, const BrushSettings& settings, const Gradient* gradient, bool tapp, bool useMask,
                  bool updateMask, float coolDown);
    bool MakeDraw(std::span<const Vec2> textureCoords, const BrushSettings& settings, const Gradient* gradient,
                  std::span<const Color32> colors);
    void StopDraw();

    void SetMask(const BrushSettings& settings, PaintMaskAreaType area);
    [[nodiscard]] PaintMaskAreaType GetMask() const { return _lastAreaType; }
    // None while no stroke is open.
    [[nodiscard]] PaintTarget OpenTarget() const;

private:
    // False when there is no brush for the recipe.
    bool SetUpBrush(const BrushSettings& settings);
    void UpdateMask(Vec2 textureCoord, bool useMask, bool updateMask);
    // The painting stroke's opacity is its stroke texture's, the erasing one's its wipe's.
    void SetOpacityAndFlow(float opacity, float flow);
    // Before each draw, re-render and merge of this stroke, as the other stroke may have changed it.
    void TakeMergeMode() const;
    [[nodiscard]] float BrushSize() const;
    void Press(const Vec3& position, float coolDown);

    const BrushSettings* _currentBrushSettings = nullptr;
    PaintBrushBase* _currentBrush = nullptr;
    PaintMaskAreaType _lastAreaType = PaintMaskAreaType::None;
    const BrushSettings* _maskForcedFor = nullptr;
    bool _isDrawing = false;
    int _lastDrawFrame = -1;  // -1 while the brush is lifted
    float _coolDown = -1.0f;
    float _flow = 1.0f;  // of the last draw
    bool _updateDuringCoolDown = false;
    PaintManager* _paintManager = nullptr;
    Delegate<PaintDrawMode> _updateBrushStroke;
    std::vector<Vec3> _positions;
};
