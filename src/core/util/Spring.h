/*
 * Moves a value towards a target with a damped spring, for floats and vectors. Each Update changes
 * the velocity by damping and pull, limits it, then moves the value by it. The tuning numbers of a
 * SpringConfiguration are copied in, so later edits to it need another SetConfiguration.
 */
#pragma once

#include <type_traits>

#include "engine/math/Math.h"

struct SpringConfiguration {
    float toTarget = 100.0f;
    float damp = 20.0f;
    float maxSpeed = -1.0f;
};

// Pulls a value towards a target. Step it with the clamped frame time: it diverges on long frames.
template <class T>
class Spring {
public:
    T Update(float dt) {
        // The min keeps damping from reversing the velocity on a long step. At rest at 0 with
        // target 1, the default tuning and dt 0.01, velocity becomes 1 and value 0.01.
        velocity = velocity - velocity * std::min(1.0f, damp * dt) + (target - value) * (toTarget * dt);
        if (maxSpeed > 0.0f) LimitSpeed();
        value += velocity * dt;
        return value;
    }
    T Update(const T& newTarget, float dt) {
        target = newTarget;
        return Update(dt);
    }

    // Without `animate` it jumps there and rests.
    void SetTarget(T newTarget, bool animate) {
        if (!animate) {
            // Has to come before the assignments, since it zeroes value and target along with the
            // velocity.
            Reset();
            value = newTarget;
        }
        target = newTarget;
    }
    void Reset() { velocity = value = target = T(0.0f); }

    [[nodiscard]] bool IsAnimating() const {
        if constexpr (std::is_same_v<T, float>) {
            // Both tests are needed: the value can pass through the target while still moving.
            return !Approximately(value, target) || !Approximately(velocity, 0.0f);
        } else {
            return !Approximately(LengthSquared(value - target), 0.0f) || !Approximately(LengthSquared(velocity), 0.0f);
        }
    }

    // Null changes nothing.
    void SetConfiguration(const SpringConfiguration* configuration) {
        if (configuration) UpdateConfigurationValues(*configuration);
    }
    void SetConfiguration(const SpringConfiguration& configuration) { UpdateConfigurationValues(configuration); }
    void UpdateConfigurationValues(const SpringConfiguration& configuration) {
        toTarget = configuration.toTarget;
        damp = configuration.damp;
        maxSpeed = configuration.maxSpeed;
    }

    float toTarget = 100.0f;  // stiffness
    float damp = 20.0f;
    float maxSpeed = -1.0f;  // no limit unless above 0
    T velocity{0.0f};
    T value{0.0f};
    T target{0.0f};

private:
    void LimitSpeed() {
        if constexpr (std::is_same_v<T, float>) {
            velocity = Clamp(velocity, -maxSpeed, maxSpeed);
        } else {
            // Limits the length, not each component, so the direction is kept.
            velocity = ClampLength(velocity, maxSpeed);
        }
    }
};

using FloatSpring = Spring<float>;
using Vector2Spring = Spring<Vec2>;
using Vector3Spring = Spring<Vec3>;
