/*
 * Evaluates a chain of cubic segments that share their end points. A time for the whole spline
 * goes through MappedTime, which applies reversal and offset, and SegmentAt, which picks the
 * segment; the blend is done in the spline's local space and then taken to the world by a cached
 * matrix. Points linked to transforms are cached too, so moved nodes show up after UpdateSpline.
 * Direction, length and closest-point searches are all built on GetPoint.
 */
#include "render/spline/BezierSpline.h"

#include "render/spline/Bezier.h"
#include "render/spline/SplineExtension.h"

namespace {

constexpr float kDirectionStep = 0.001f;
constexpr float kLastLengthSample = 0.9999f;
constexpr int kCoarseSamples = 10;
constexpr int kRefinements = 4;
constexpr float kFirstRefinementReach = 0.1f;
constexpr float kRefinementRatio = 9.0f;

// The limit is on the squared distance, so it means 0.00001 units.
bool Near(const Vec3& a, const Vec3& b) {
    return LengthSquared(a - b) < 1e-10f;
}

// The dot product is the cosine of half the angle between them, so turns below about 0.16 degrees
// pass as equal.
bool Near(const Quat& a, const Quat& b) {
    return glm::dot(a, b) > 0.999999f;
}

}  // namespace

bool TransformNode::Update(const Node& splineTransform) {
    isAvailable = enabled && transform;
    // A node that is disabled or has lost its transform keeps its last positions and merely stops
    // being available.
    if (!isAvailable) return false;
    previousPosition = position;
    position = transform->Position();
    inversePosition = splineTransform.PointToLocal(position);
    return true;
}

void TransformNode::SetPosition(const Vec3& newPosition) const {
    if (transform) transform->SetPosition(newPosition);
}

void TransformNode::Translate(const Vec3& translation) const {
    if (transform) transform->SetPosition(transform->Position() + translation);
}

// Each segment adds three points to the first one, so counts of 4, 7 and 10 pass. Seven points
// make two segments with three end points, hence one mode more than there are segments.
BezierSpline::BezierSpline(std::vector<Vec3> controlPoints) : points(std::move(controlPoints)) {
    if (points.size() < 4 || points.size() % 3 != 1) {
        throw std::invalid_argument(fmt::format("{} control points make no whole spline", points.size()));
    }
    modes.assign(NodeCount() + 1, BezierControlPointMode::Free);
    transformNodes.resize(points.size());
}

// Handles follow the line between a node's neighbours, which makes the curve pass nodes without a
// kink. Nodes at 0, 3 and 12 have handles of 1, 2 and 3 and give 0, 1, 1, 3, 5, 9, 12. Fewer than
// two nodes give too few points for the constructor.
std::vector<Vec3> BezierSpline::Through(std::span<const Vec3> nodes) {
    const int last = int(nodes.size()) - 1;
    std::vector<Vec3> result;
    for (int i = 0; i <= last; ++i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, last);
        const Vec3 handle = (nodes[after] - nodes[before]) / (3.0f * float(std::max(after - before, 1)));
        if (i > 0) result.push_back(nodes[i] - handle);
        result.push_back(nodes[i]);
        if (i < last) result.push_back(nodes[i] + handle);
    }
    return result;
}

Vec3 BezierSpline::GetPoint(float t) {
    RefreshOnce();
    const auto [i, time] = SegmentAt(MappedTime(t));
    const Vec3 local = Bezier::GetPoint(GetInversePoint(i), GetInversePoint(i + 1), GetInversePoint(i + 2),
                                        GetInversePoint(i + 3), time);
    return TransformPoint(splineTransformMx, local + positionOffset);
}

// Leaves the caches as they are, so the spline must have been refreshed before. The result is per
// unit of the segment's own time, and positionOffset plays no part, as it shifts all points alike.
Vec3 BezierSpline::GetVelocity(float t) const {
    if (reverse) t = 1.0f - t;
    if (timeModulus) t = std::fmod(t + timeOffset, 1.0f);
    const auto [i, time] = SegmentAt(t);
    const Vec3 local = Bezier::GetFirstDerivative(GetInversePoint(i), GetInversePoint(i + 1), GetInversePoint(i + 2),
                                                  GetInversePoint(i + 3), time);
    return TransformVector(splineTransformMx, local);
}

Vec3 BezierSpline::GetDirection(float t, bool clampDirection) {
    return Normalized(StepAt(t, clampDirection));
}

Vec3 BezierSpline::GetNormal(float t, bool clampDirection) {
    // Square to both the curve and the x axis, so there is none where the curve runs along x.
    return Normalized(Cross(StepAt(t, clampDirection), kRight));
}

float BezierSpline::GetLength(int resolution) {
    float length = 0.0f;
    float time = 0.0f;
    Vec3 previous = GetPoint(0.0f);
    for (int step = 1; step < resolution; ++step) {
        time = std::min(time + 1.0f / float(resolution), kLastLengthSample);
        const Vec3 point = GetPoint(time);
        // Chords cut the bends short, so the sum never exceeds the curve's true length; a higher
        // resolution comes closer.
        length += Distance(std::exchange(previous, point), point);
    }
    return length;
}

// A coarse pass over the whole spline, then four narrower ones around the best time so far,
// reaching 0.1, 0.011, 0.0012 and 0.00014 to each side. From 18 precision steps on, the next
// window covers at least one step of the last on both sides.
float BezierSpline::ClosestTimeFromPoint(const Vec3& aP, int precisionSteps) {
    float time = CPOB(aP, 0.0f, 1.0f, kCoarseSamples);
    float reach = kFirstRefinementReach;
    for (int i = 0; i < kRefinements; ++i) {
        time = CPOB(aP, time - reach, time + reach, precisionSteps);
        reach /= kRefinementRatio;
    }
    return time;
}

Vec3 BezierSpline::ClosestPointFromPosition(const Vec3& aP, int precisionSteps) {
    return GetPoint(ClosestTimeFromPoint(aP, precisionSteps));
}

SplinePositionTime BezierSpline::ClosestSplinePositionAndTime(const Vec3& aP, int precisionSteps) {
    const float time = ClosestTimeFromPoint(aP, precisionSteps);
    return {GetPoint(time), time};
}

// Samples the start but not the end: 0 to 1 in ten steps tries 0, 0.1 and so on up to 0.9. The
// earliest of equally near times wins, and no steps at all give 0.
float BezierSpline::CPOB(const Vec3& aP, float aStart, float aEnd, int aSteps) {
    float best = 0.0f;
    float bestDistance = kInfinity;
    for (int i = 0; i < aSteps; ++i) {
        const float time = aStart + float(i) * (aEnd - aStart) / float(aSteps);
        const float distance = LengthSquared(GetPoint(time) - aP);
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = time;
    }
    return best;
}

// Mixes spaces: a linked point comes in world space, any other as it is stored, local to the
// spline.
Vec3 BezierSpline::GetControlPoint(int index) const {
    return PointHasTransform(index) ? transformNodes[index].position : points.at(index);
}

// Local to the spline in both cases, which is what the curve is blended from.
Vec3 BezierSpline::GetInversePoint(int index) const {
    return PointHasTransform(index) ? transformNodes[index].inversePosition : points.at(index);
}

Vec3 BezierSpline::GetPointWorldSpace(int index) const {
    if (PointHasTransform(index)) return transformNodes[index].position;
    return TransformPoint(splineTransformMx, points.at(index) + positionOffset);
}

std::vector<Vec3> BezierSpline::ExportToVector3() const {
    std::vector<Vec3> exported;
    for (int i = 0; i < ControlPointCount(); ++i) {
        exported.push_back(GetControlPoint(i) + positionOffset);
    }
    return exported;
}

void BezierSpline::UpdateSpline(bool triggerUpdateEvent) {
    // Has to come before the nodes, as it fills in an empty splineTransform, which they need for
    // their local positions.
    SetMatrix(triggerUpdateEvent);
    for (TransformNode& node : transformNodes) {
        node.Update(*splineTransform);
    }
}

void BezierSpline::SetMatrix(bool triggerUpdateEvent) {
    const Node& own = GetNode();
    if (!splineTransform) splineTransform = &GetNode();
    // The first call counts as a move, so that the matrix gets built.
    const bool moved = !isReady || !Near(splineTransform->Position(), previousPosition) ||
                       !Near(splineTransform->Rotation(), previousRotation) ||
                       !Near(ScaleOf(*splineTransform), previousScale);
    previousPosition = own.Position();
    previousRotation = own.Rotation();
    previousScale = ScaleOf(own);
    isReady = true;
    if (!moved) return;
    splineTransformMx = ComposeMatrix(previousPosition, previousRotation, previousScale);
    if (triggerUpdateEvent) TriggerUpdateEvent();
}

void BezierSpline::AddDelegateIfNotAdded(const OnTriggerUpdateDelegate& delegateHandler) {
    // A handler added twice would be called twice for one update.
    if (!onTriggerUpdate.Contains(delegateHandler)) onTriggerUpdate.Add(delegateHandler);
}

void BezierSpline::RegisterSplineChange() {
    // Goes back to 0 on reaching the largest int, so the sum can't overflow. Compare it for a
    // difference, not for order.
    lastChangeHash = (lastChangeHash + 1) % std::numeric_limits<int>::max();
}

void BezierSpline::RegisterSplineExtension(SplineExtension& thisSplineExtension) {
    if (std::ranges::count(splineExtensions, &thisSplineExtension, &Ref<SplineExtension>::Get) > 0) return;
    splineExtensions.emplace_back(&thisSplineExtension);
}

void BezierSpline::UnregisterSplineExtension(SplineExtension& thisSplineExtension) {
    std::erase_if(splineExtensions, [&](const auto& known) { return known.Get() == &thisSplineExtension; });
}

void BezierSpline::RefreshSplineExtensions() {
    std::erase_if(splineExtensions, [](const auto& extension) { return !extension; });
    // Goes by index, because an extension that registers another while it refreshes may make the
    // list reallocate.
    for (size_t i = 0; i < splineExtensions.size(); ++i) {
        SplineExtension& extension = *splineExtensions[i];
        if (!extension.spline) extension.Init(*this);
        extension.RefreshFromSpline();
    }
}

void BezierSpline::RefreshOnce() {
    // The flag is set before the update runs, and listeners are not told of this one.
    if (!std::exchange(_updated, true)) UpdateSpline(false);
}

float BezierSpline::MappedTime(float t) const {
    if (reverse) t = 1.0f - t;
    if (!timeModulus) return t;
    // fmod keeps the sign, so negative results are moved up by one. With an offset of 0.3, time
    // 0.9 becomes 0.2; in reverse it is 0.1 - 0.3 = -0.2, which becomes 0.8.
    t = std::fmod(reverse ? t - timeOffset : t + timeOffset, 1.0f);
    return t < 0.0f ? t + 1.0f : t;
}

BezierSpline::Segment BezierSpline::SegmentAt(float t) const {
    // The end belongs to the last segment at time 1, not to a segment beyond it. With two
    // segments, 0.75 gives 1.5 and so the second one at 0.5.
    if (t >= 1.0f) return {ControlPointCount() - 4, 1.0f};
    const float along = Clamp01(t) * float(NodeCount());
    const int segment = Clamp(TruncateToInt(along), 0, NodeCount() - 1);
    return {GetNode(segment), along - float(segment)};
}

Vec3 BezierSpline::ScaleOf(const Node& node) const {
    return scaleMode == SplineScaleMode::Local ? node.LocalScale() : node.WorldScale();
}

Vec3 BezierSpline::StepAt(float t, bool clampDirection) {
    // At the end of an open spline both points would coincide and leave no direction, so the step
    // is taken from 0.998 to 0.999 instead.
    if (clampDirection && !loop && t > 1.0f - kDirectionStep) t = 1.0f - 2.0f * kDirectionStep;
    return GetPoint(t + kDirectionStep) - GetPoint(t);
}
