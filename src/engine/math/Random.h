#pragma once

#include <cstdint>

#include "engine/math/Math.h"

// The one source of randomness. The main thread and the hair worker take turns at it, so a seed repeats a run.
namespace Random {

void Seed(uint64_t seed);

// 0..1, both included.
float Value();
// Both ends included.
float Range(float low, float high);
// `high` excluded; `low` when they are equal.
int Range(int low, int high);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

}  // namespace Random
