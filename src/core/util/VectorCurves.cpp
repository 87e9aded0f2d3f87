/*
 * Builds per-axis curves from JSON and samples them at one time to give a vector or a rotation.
 * The plain curves read their axes directly at that time, flip those marked as alternating, and
 * last as long as the longest axis. The quaternion curve reuses the three-axis sampling and takes
 * the result as Euler angles. The normalized ones first pass the time through timeCurve and read
 * their axes at its output. Cached lengths sit in a mutable _duration, where a negative value
 * means not measured yet.
 */
#include "core/util/VectorCurves.h"

#include "engine/base/Json.h"

namespace {

// A left-out axis gives a default curve, while a json that is no object is reported before any key
// is read. Callers read their axes first, so this check also comes ahead of their sign flags.
Curve Axis(const Json& json, std::string_view name) {
    if (!json.IsObject()) json.Fail("is no set of curves");
    return json.Has(name) ? Curve::FromJson(json[name]) : Curve();
}

// The sign reaches only an axis whose flag is set: a curve value of 2 with sign -1 gives -2 if
// alternate is true, and 2 if it is false.
float Signed(const Curve& curve, float t, bool alternate, float sign) {
    return curve.Evaluate(t) * (alternate ? sign : 1.0f);
}

}  // namespace

Vector2AnimationCurve Vector2AnimationCurve::FromJson(const Json& json) {
    Vector2AnimationCurve curve;
    curve.x = Axis(json, "x");
    curve.y = Axis(json, "y");
    curve.alternateSignX = json["alternateSignX"].Bool(false);
    curve.alternateSignY = json["alternateSignY"].Bool(false);
    return curve;
}

Vec2 Vector2AnimationCurve::Evaluate(float t, float sign) const {
    return {Signed(x, t, alternateSignX, sign), Signed(y, t, alternateSignY, sign)};
}

Vec3 Vector2AnimationCurve::EvaluateXYX(float t, float sign) const {
    const Vec2 value = Evaluate(t, sign);
    return {value.x, value.y, value.x};
}

Vec3 Vector2AnimationCurve::EvaluateXXY(float t, float sign) const {
    const Vec2 value = Evaluate(t, sign);
    return {value.x, value.x, value.y};
}

Vec2 Vector2AnimationCurve::EvaluateNormalized(float t, float sign) const {
    // Filled on the first call and then kept, so later edits to x or y change ComputeDuration()
    // but not this scale. With axes of 2 and 3 seconds, t = 0.5 samples both at 1.5.
    if (_duration < 0.0f) _duration = ComputeDuration();
    return Evaluate(Clamp01(t) * _duration, sign);
}

float Vector2AnimationCurve::ComputeDuration() const {
    return std::max(x.Duration(), y.Duration());
}

Vector3AnimationCurve Vector3AnimationCurve::FromJson(const Json& json) {
    Vector3AnimationCurve curve;
    curve.x = Axis(json, "x");
    curve.y = Axis(json, "y");
    curve.z = Axis(json, "z");
    curve.alternateSignX = json["alternateSignX"].Bool(false);
    curve.alternateSignY = json["alternateSignY"].Bool(false);
    curve.alternateSignZ = json["alternateSignZ"].Bool(false);
    return curve;
}

Vec3 Vector3AnimationCurve::Evaluate(float t, float sign) const {
    return {Signed(x, t, alternateSignX, sign), Signed(y, t, alternateSignY, sign), Signed(z, t, alternateSignZ, sign)};
}

Vec3 Vector3AnimationCurve::EvaluateNormalized(float t, float sign) const {
    return Evaluate(Clamp01(t) * CachedDuration(), sign);
}

float Vector3AnimationCurve::ComputeDuration() const {
    return std::max({x.Duration(), y.Duration(), z.Duration()});
}

float Vector3AnimationCurve::CachedDuration() const {
    if (_duration < 0.0f) _duration = ComputeDuration();
    return _duration;
}

Quat QuaternionAnimationCurve::Evaluate(float t, float sign) const {
    // Measured here when nothing has yet: the unknown length would put an endless time at the wrong end.
    if (std::isinf(t)) t = Sign(t) * 2.0f * GetDuration();
    // The base version has to be named, because this class hides it with its own Evaluate, which
    // returns a Quat.
    return FromEuler(Vector3AnimationCurve::Evaluate(t, sign));
}

Quat QuaternionAnimationCurve::EvaluateNormalized(float t, float sign) const {
    // The base method calls its own Evaluate, which is not virtual, and so works on plain angles.
    // It clamps t, so an infinite time needs no special case here.
    return FromEuler(Vector3AnimationCurve::EvaluateNormalized(t, sign));
}

NormalizedCurveTime::NormalizedCurveTime(const Json& json) : timeCurve(Axis(json, "timeCurve")) {}

float NormalizedCurveTime::ComputeDuration() const {
    if (_duration < 0.0f) _duration = timeCurve.Duration();
    return _duration;
}

NormalizedVector2AnimationCurve::NormalizedVector2AnimationCurve(const Json& json)
    : NormalizedCurveTime(json), x(Axis(json, "x")), y(Axis(json, "y")) {}

NormalizedVector2AnimationCurve NormalizedVector2AnimationCurve::FromJson(const Json& json) {
    return NormalizedVector2AnimationCurve(json);
}

Vec2 NormalizedVector2AnimationCurve::Evaluate(float t) const {
    // The output is used as it comes, without a clamp. If timeCurve gives 0.25 at t = 2, both axes
    // are read at 0.25.
    const float u = timeCurve.Evaluate(t);
    return {x.Evaluate(u), y.Evaluate(u)};
}

Vec3 NormalizedVector2AnimationCurve::EvaluateXYX(float t) const {
    const Vec2 value = Evaluate(t);
    return {value.x, value.y, value.x};
}

NormalizedVector3AnimationCurve::NormalizedVector3AnimationCurve(const Json& json)
    : NormalizedCurveTime(json), x(Axis(json, "x")), y(Axis(json, "y")), z(Axis(json, "z")) {}

NormalizedVector3AnimationCurve NormalizedVector3AnimationCurve::FromJson(const Json& json) {
    return NormalizedVector3AnimationCurve(json);
}

Vec3 NormalizedVector3AnimationCurve::Evaluate(float t) const {
    const float u = timeCurve.Evaluate(t);
    return {x.Evaluate(u), y.Evaluate(u), z.Evaluate(u)};
}
