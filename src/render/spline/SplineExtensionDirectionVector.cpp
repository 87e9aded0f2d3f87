/*
 * Keeps directions keyed by time along a spline and blends between them. RefreshFromSpline has
 * each key work its direction out again from the curve or a node, plus a stored offset, and
 * GetInterpolatedDirectionVector reads the results without updating them. The setters change one
 * key, and some of them update it at once.
 */
#include "render/spline/SplineExtensionDirectionVector.h"

namespace {

Vec3 DirectionOfCurve(BezierSpline& spline, float time, PredefinedDirectionModes mode) {
    const Vec3 forward = spline.GetDirection(time), left = spline.GetNormal(time), down = Cross(forward, left);
    // The order must match PredefinedDirectionModes, whose value is the index.
    const std::array directions{forward, -forward, left, -left, -down, down};
    return directions.at(size_t(mode));
}

}  // namespace

bool DirectionVector::Update(BezierSpline& spline) {
    Vec3 derived;
    if (directionMode == DirectionMode::Predefined) {
        derived = DirectionOfCurve(spline, time, predefinedDirectionMode);
    } else if (directionMode == DirectionMode::Transform && lookAtTransform) {
        derived = Normalized(lookAtTransform->Position() - spline.GetPoint(time));
    } else {
        return false;
    }
    cachedDirection = Normalized(derived);
    // The offset is added here but left out of cachedDirection, so that SetDirectionVector can
    // measure a new offset against the bare direction.
    direction = Normalized(derived + directionOffset);
    return true;
}

void SplineExtensionDirectionVector::RefreshFromSpline() {
    if (!spline) return;
    for (DirectionVector& key : directionVectors) {
        key.Update(*spline);
    }
}

Vec3 SplineExtensionDirectionVector::GetInterpolatedDirectionVector(float t) const {
    if (directionVectors.empty()) return {};
    const DirectionVector *previous = nullptr, *next = nullptr;
    const DirectionVector *first = &directionVectors.front(), *last = first;
    for (const DirectionVector& key : directionVectors) {
        // The keys are unsorted, so one pass finds the nearest on either side of t as well as the
        // earliest and the latest.
        if (key.time > t && (!next || key.time < next->time)) next = &key;
        if (key.time <= t && (!previous || key.time > previous->time)) previous = &key;
        if (key.time <= first->time) first = &key;
        if (key.time >= last->time) last = &key;
    }
    const bool wraps = spline && spline->Loop() && (!previous || !next);
    // Beyond its keys an open spline holds the end key's direction, while a closed one blends
    // across the seam.
    if (!next) next = wraps ? first : last;
    if (!previous) previous = wraps ? last : first;

    const float start = previous->time;
    if (Approximately(start, next->time)) return previous->direction;
    const float toEnd = std::abs(1.0f - start);
    // On a closed spline, keys at 0.8 and 0.2 are 0.4 apart over the seam; t = 0.1 lies 0.3 past
    // the first of them, which gives a blend of 0.75.
    const float travelled = wraps && t < start ? toEnd + t : t - start;
    return Lerp(previous->direction, next->direction, travelled / (wraps ? toEnd + next->time : next->time - start));
}

DirectionVector* SplineExtensionDirectionVector::GetDirectionVector(int index) {
    return index >= 0 && index < DirectionVectorsCount() ? &directionVectors[index] : nullptr;
}

void SplineExtensionDirectionVector::InsertDirectionVector(int index, const DirectionVector& dirVector) {
    // The index is clamped here: -1 inserts at the front, and one past the end appends.
    directionVectors.insert(directionVectors.begin() + Clamp(index, 0, DirectionVectorsCount()), dirVector);
}

void SplineExtensionDirectionVector::RemoveDirectionVector(int index) {
    if (GetDirectionVector(index)) directionVectors.erase(directionVectors.begin() + index);
}

void SplineExtensionDirectionVector::SetDirectionVector(int index, float time, const Vec3& direction) {
    DirectionVector* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    // With a cached (0, 0, 1), setting (1, 0, 0) stores an offset of (1, 0, -1), so the next
    // Update arrives at the set direction again while its source stays put.
    if (key->directionMode != DirectionMode::Vector3) key->directionOffset = direction - key->cachedDirection;
    key->direction = direction;
}

void SplineExtensionDirectionVector::SetDirectionTransform(int index, float time, Node* transform) {
    DirectionVector* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    key->lookAtTransform = transform;
    // The key's mode is left alone, so the node has an effect only while that mode is Transform.
    key->Update(*spline);
}

void SplineExtensionDirectionVector::SetPredefinedDirectionMode(int index, float time,
                                                                PredefinedDirectionModes predefinedDirectionMode) {
    DirectionVector* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    key->predefinedDirectionMode = predefinedDirectionMode;
    key->directionOffset = {};
    key->Update(*spline);
}

void SplineExtensionDirectionVector::SetDirectionMode(int index, float time, DirectionMode directionMode) {
    DirectionVector* key = GetDirectionVector(index);
    if (!key) return;
    key->time = time;
    key->directionMode = directionMode;
    // The old offset was measured against the previous source. The direction itself stays as it
    // was until the key is next updated or set.
    key->directionOffset = {};
}
