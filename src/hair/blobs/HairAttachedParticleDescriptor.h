#pragma once

#include "core/util/VectorCurves.h"
#include "hair/blobs/HairAttachedParticleType.h"

// The recipe of one kind of blob: its pictures, its size, and how it pops in, bounces and shrinks away.
struct HairAttachedParticleDescriptor {
    // Reads the durations off the curves.
    void Init();

    HairAttachedParticleType particleType = HairAttachedParticleType::Foam;
    int spriteStart = 0;
    int spriteCount = 1;
    int totalSpritesInTexture = 1;
    float scale = 0.12f;

    Vector3Curve createAnimationCurve;
    Vector3Curve bounceAnimationCurve;
    Vector3Curve destroyAnimationCurve;
    float createAnimationDuration = 0.0f;
    float bounceAnimationDuration = 0.0f;
    float destroyAnimationDuration = 0.0f;
};
