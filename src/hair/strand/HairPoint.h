#pragma once

#include "engine/math/Math.h"

// Chases a control point, so that the drawn hair lags behind the head.
struct SpringHairPoint {
    Vec2 position;
    Vec2 springPhysicsVelocity;
    Vec2 springPhysicsDisplacement;
};

// One control point of a strand, in the strand's own plane: x across, y the way it grows.
struct HairPoint {
    Vec2 p;
    float distance = 0.0f;  // to the finger, as a tool last measured it
    Vec2 lerpedP;           // where it is drawn
    Vec2 deltaP;            // a tool's bend impulse: x across the segment, y along it
    SpringHairPoint springHairPoint;
    Vec2 hairBandOriginalLocalPos;
    Vec2 hairBandModifiedLocalPos;
};
