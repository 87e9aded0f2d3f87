/*
 * Draws random numbers and points from one generator shared by the whole program. Every draw
 * advances the same counter, so a seed repeats a sequence only if the calls after it come in the
 * same order.
 */
#include "engine/math/Random.h"

#include <atomic>

namespace Random {
namespace {

std::atomic<uint64_t> state{0};

// SplitMix64. Its state is a plain counter, so a draw from another thread can disturb the order but nothing else.
uint32_t Next() {
    constexpr uint64_t kStep = 0x9e3779b97f4a7c15;
    uint64_t bits = state.fetch_add(kStep, std::memory_order_relaxed) + kStep;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return uint32_t((bits ^ (bits >> 31)) >> 32);
}

template <class Vector>
Vector InsideUnitBall() {
    Vector point;
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = Range(-1.0f, 1.0f);
        }
    } while (LengthSquared(point) > 1.0f);
    // Points outside the ball are redrawn, so the number of draws varies.
    return point;
}

}  // namespace

void Seed(uint64_t seed) {
    state = seed;
}

float Value() {
    // Float holds every 24-bit integer exactly, so both 0 and 1 can come up.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return float(Next() & kSteps) / float(kSteps);
}

float Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

int Range(int low, int high) {
    const int64_t span = int64_t(high) - low;
    // Scales 32 random bits to 0..|span|-1, so `high` is left out unless it equals `low`.
    const int64_t steps = int64_t(uint64_t(Next()) * uint64_t(std::abs(span)) >> 32);
    return int(span < 0 ? low - steps : low + steps);
}

Vec2 InsideUnitCircle() {
    return InsideUnitBall<Vec2>();
}

Vec3 InsideUnitSphere() {
    return InsideUnitBall<Vec3>();
}

Vec3 OnUnitSphere() {
    const Vec3 direction = Normalized(InsideUnitSphere());
    return direction == Vec3() ? kUp : direction;
}

}  // namespace Random
