#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// One shaved-off speck of stubble.
struct StubbleParticleEffectInfo {
    Vec3 position;
    Color32 color;
};
