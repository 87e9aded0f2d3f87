#pragma once

#include "engine/Forward.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

// A curve for each axis. In JSON: {"x": curve, "y": curve, "z": curve, "alternateSignX": true, "timeCurve": curve},
// where an axis that is left out is 0. An axis whose sign alternates is multiplied by `sign`.

class Vector2AnimationCurve {
public:
    static Vector2AnimationCurve FromJson(const Json& json);

    [[nodiscard]] Vec2 Evaluate(float t, float sign = 1.0f) const;
    [[nodiscard]] Vec3 EvaluateXYX(float t, float sign = 1.0f) const;
    [[nodiscard]] Vec3 EvaluateXXY(float t, float sign = 1.0f) const;
    // Over 0..1 of the duration that it had when this was first called.
    [[nodiscard]] Vec2 EvaluateNormalized(float t, float sign = 1.0f) const;
    [[nodiscard]] float ComputeDuration() const;
    [[nodiscard]] float Duration() const { return ComputeDuration(); }

    Curve x, y;
    bool alternateSignX = false, alternateSignY = false;

private:
    mutable float _duration = -1.0f;
};

class Vector3AnimationCurve {
public:
    static Vector3AnimationCurve FromJson(const Json& json);

    [[nodiscard]] Vec3 Evaluate(float t, float sign = 1.0f) const;
    [[nodiscard]] Vec3 EvaluateNormalized(float t, float sign = 1.0f) const;
    [[nodiscard]] float ComputeDuration() const;
    [[nodiscard]] float Duration() const { return ComputeDuration(); }

    Curve x, y, z;
    bool alternateSignX = false, alternateSignY = false, alternateSignZ = false;

protected:
    [[nodiscard]] float CachedDuration() const;

private:
    mutable float _duration = -1.0f;
};

// Its axes are Euler angles.
class QuaternionAnimationCurve : public Vector3AnimationCurve {
public:
    static QuaternionAnimationCurve FromJson(const Json& json) { return {Vector3AnimationCurve::FromJson(json)}; }

    [[nodiscard]] Quat Evaluate(float t, float sign = 1.0f) const;
    [[nodiscard]] Quat EvaluateNormalized(float t, float sign = 1.0f) const;
    [[nodiscard]] float GetDuration() const { return CachedDuration(); }
};

// The time of the two curves below: they read their axes at timeCurve(t), and last as long as that curve.
class NormalizedCurveTime {
public:
    // Measured once: later edits of timeCurve leave it.
    [[nodiscard]] float ComputeDuration() const;
    [[nodiscard]] float Duration() const { return ComputeDuration(); }

    Curve timeCurve;

protected:
    NormalizedCurveTime() = default;
    explicit NormalizedCurveTime(const Json& json);

private:
    mutable float _duration = -1.0f;
};

class NormalizedVector2AnimationCurve : public NormalizedCurveTime {
public:
    static NormalizedVector2AnimationCurve FromJson(const Json& json);
    NormalizedVector2AnimationCurve() = default;

    [[nodiscard]] Vec2 Evaluate(float t) const;
    [[nodiscard]] Vec3 EvaluateXYX(float t) const;

    Curve x, y;

private:
    explicit NormalizedVector2AnimationCurve(const Json& json);
};

class NormalizedVector3AnimationCurve : public NormalizedCurveTime {
public:
    static NormalizedVector3AnimationCurve FromJson(const Json& json);
    NormalizedVector3AnimationCurve() = default;

    [[nodiscard]] Vec3 Evaluate(float t) const;

    Curve x, y, z;

private:
    explicit NormalizedVector3AnimationCurve(const Json& json);
};

class Vector3Curve {
public:
    // Leaves z out.
    [[nodiscard]] Vec2 Evaluate(float time) const { return {x.Evaluate(time), y.Evaluate(time)}; }

    Curve x{{0.0f, 0.0f}, {1.0f, 0.0f}};
    Curve y = x;
    Curve z = x;
};
