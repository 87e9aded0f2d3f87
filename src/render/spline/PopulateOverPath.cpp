/*
 * Walks along the path in steps of about one spacing: OnStart aims ahead along the tangent, takes
 * the nearest point on the spline as the next stop, and has PlaceClone put a clone there. Both
 * spline and populationArea must be set before it starts.
 */
#include "render/spline/PopulateOverPath.h"

#include "render/spline/SplineAreas.h"

namespace {

constexpr int kMostClones = 10001;
constexpr int kSearchPrecision = 16;
constexpr float kLeastHeadway = 0.01f;  // of the spacing

}  // namespace

void PopulateOverPath::OnStart() {
    float time = populationArea->startTime;
    for (int count = 0; count < kMostClones && time < populationArea->endTime; ++count) {
        const Vec3 from = spline->GetPoint(time);
        const Vec3 direction = spline->GetDirection(time);
        const SplinePositionTime next =
            spline->ClosestSplinePositionAndTime(from + direction * spacing, kSearchPrecision);
        // The search stalls just short of the path's end.
        if (next.time <= time || Distance(from, next.position) <= spacing * kLeastHeadway) return;
        PlaceClone(next.position, direction, spline->GetNormal(next.time));
        time = next.time;
    }
}

void PopulateOverPath::PlaceClone(const Vec3& position, const Vec3& direction, const Vec3& normal) {
    Build([&] {
        Node& clone = cloneObject.Instantiate(&GetNode());
        Quat rotation = clone.LocalRotation();
        // The look rotation is multiplied onto the clone's own instead of replacing it, and None
        // leaves that one as it is.
        if (rotationMode == CloneRotationMode::Direction) rotation *= LookRotation(direction);
        if (rotationMode == CloneRotationMode::Normal) rotation *= LookRotation(normal);
        // The rotation turns kRight onto the normal, so a normalOffset of (2, 0, 0) moves the
        // clone 2 along the normal.
        clone.SetPosition(position + offset + FromToRotation(kRight, normal) * normalOffset);
        clone.SetRotation(rotation);
    });
}
