/*
 * Turns a spline time or a world position into a value over one stretch of the spline, and raises
 * events when watched nodes enter, stay in or leave such a stretch.
 */
#include "render/spline/SplineAreas.h"

namespace {

constexpr int kSearchPrecision = 10;

}  // namespace

float SplineExtensionValueCurve::Evaluate(float splineTime) const {
    if (spline && spline->Loop()) {
        // On a closed spline 1.25 becomes 0.25 and -0.25 becomes 0.75, while exactly 1 stays, so a
        // stretch that ends at 1 still includes it.
        if (splineTime > 1.0f) splineTime = std::fmod(splineTime, 1.0f);
        if (splineTime < 0.0f) splineTime += 1.0f;
    }
    return IsWithin(splineTime) ? valueCurve.Evaluate(InverseLerp(startTime, endTime, splineTime)) : 0.0f;
}

std::optional<float> SplineExtensionTriggerArea::TimeWithinRadius(const Vec3& worldPosition) const {
    const auto [position, time] = spline->ClosestSplinePositionAndTime(worldPosition, kSearchPrecision);
    if (useRadius && Distance(position, worldPosition) > radius) return {};
    return time;
}

bool SplineExtensionTriggerArea::IsWithinArea(const Vec3& worldPosition) const {
    const std::optional<float> time = TimeWithinRadius(worldPosition);
    return time && IsWithinArea(*time);
}

float SplineExtensionTriggerArea::Evaluate(const Vec3& worldPosition) const {
    const std::optional<float> time = TimeWithinRadius(worldPosition);
    // The start of the stretch gives 0 as well, so a 0 alone does not mean that the position is
    // outside.
    return time ? Evaluate(*time) : 0.0f;
}

void SplineExtensionEventArea::CheckAgents() {
    // New slots start as false, so an agent that is already inside at its first check raises
    // onEnter.
    _isInArea.resize(eventTriggerAgents.size());
    for (size_t i = 0; i < _isInArea.size(); ++i) {
        const Node* agent = eventTriggerAgents.at(i);
        if (!agent) continue;
        const bool was = _isInArea[i];
        const bool now = _isInArea[i] = IsWithinArea(agent->Position());
        if (was || now) (!was ? onEnter : now ? onUpdate : onExit)(GetNode(), Evaluate(agent->Position()));
    }
}
