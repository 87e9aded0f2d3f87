#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "salon/itemmenu/GenericMenuSystemSettings.h"

// How far the item menu's content has scrolled: it follows a finger, coasts, and springs back into its range.
// Finger movements are in fractions of the screen.
class GenericMenuSystemScroller {
public:
    void JumpTo(Vec2 target);
    void Step(ItemSelectionScrollType type, const Curve& hintCurve, float deltaTime);

    // A finger has come down, and may or may not go on to drag.
    void Catch();
    void Drag(ItemSelectionScrollType type, Vec2 delta);
    void Release(Vec2 lastDelta);
    [[nodiscard]] bool IsScrolling() const { return _isScrolling; }

    void StartHint();
    void EndHint() { _inTutorial = false; }

    [[nodiscard]] Vec2 Target() const { return _target; }
    [[nodiscard]] Vec2 Position() const { return _smoothed; }

    Vec2 maxScrollLength;  // x scrolls from 0 up to this, and y from 0 down to it

private:
    [[nodiscard]] Vec2 InRange() const;
    void Coast(float deltaTime);
    void Hint(ItemSelectionScrollType type, const Curve& hintCurve, float deltaTime);

    Vec2 _target;
    Vec2 _smoothed;
    Vec2 _releaseVelocity;
    Vec2 _lastDelta;
    bool _isScrolling = false;
    bool _inTutorial = false;
    float _tutorialT = 0.0f;
};
