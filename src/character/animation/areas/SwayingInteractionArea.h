#pragma once

#include "character/animation/areas/FadingInteractionArea.h"
#include "core/util/VectorCurves.h"

// A touch area that lets the head go along with a tool, on a layer of its own, until its timer runs out.
class SwayingInteractionArea : public FadingInteractionArea {
public:
    void Tick() override;

    // Also stops the timer.
    virtual void Activate(bool activate);
    void Deactivate() { Activate(false); }

    Vector2AnimationCurve randomIdleCurve;  // a slow wobble, which repeats

protected:
    static constexpr float kNoTimer = -1.0f;

    explicit SwayingInteractionArea(AnimatorLayer layer) : _layer(layer) {}

    // Writes the layer's blend position, in every frame in which the area is active.
    virtual void Sway(Vec2 wobble) = 0;

    float _deactivateTimer = kNoTimer;

private:
    AnimatorLayer _layer;
};
