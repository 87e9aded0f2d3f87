#pragma once

#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"

class ExposedSelectionStateButton : public Ui::Button {
public:
    enum class ExposedSelectionState { Normal, Highlighted, Pressed, Disabled };

    [[nodiscard]] ExposedSelectionState exposedCurrentExposedSelectionState() const;
};

// Swells its node while a button is held, or for a while on request.
class AnimatedCanvasButton : public Component {
public:
    enum class CanvasButtonMode { None, In, Out };
    struct CanvasAnimatorMapping {
        CanvasButtonMode mode;
        std::string animatorStateKey;
    };

    // For `overrideTime` seconds the mode holds, whatever the button does.
    void Press(float overrideTime) { SetMode(CanvasButtonMode::In, overrideTime); }
    void Release(float overrideTime) { SetMode(CanvasButtonMode::Out, overrideTime); }
    void SetMode(CanvasButtonMode mode, float overrideTime);
    // The clip for that mode; empty for none.
    [[nodiscard]] std::string GetMappingKey(CanvasButtonMode mode) const;

    Curve scaleInCurve = Curve::Linear(0, 0, 1, 1);
    Curve scaleOutCurve = Curve::Linear(0, 0, 1, 1);
    ExposedSelectionStateButton* button = nullptr;  // these two are optional
    ClipPlayer* animator = nullptr;
    float maxScaleSize = 1.2f;
    std::vector<CanvasAnimatorMapping> animatorMappings;  // "in" and "out" when empty

protected:
    void OnStart() override { _initialScale = _targetScale = GetNode().LocalScale(); }
    void OnFrame() override;

private:
    void FollowButton();
    [[nodiscard]] float ScaleFactor() const;

    CanvasButtonMode _mode = CanvasButtonMode::Out;
    float _modeOverrideTime = -1.0f;
    CanvasButtonMode _prevMode = CanvasButtonMode::None;
    float _scaleTimeStart = 0.0f;
    Vec3 _targetScale;  // held while the mode is None
    Vec3 _initialScale;
};
