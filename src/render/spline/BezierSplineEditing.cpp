/*
 * Edits a spline's control points: moves them, adds, removes, reverses or swaps nodes, and copies
 * the points out as scene nodes. A move through SetControlPoint carries the handles along, writes
 * the point, lets EnforceMode set the opposite handle and then raises the update event. Adding,
 * removing and reversing change points, transformNodes and modes together, because these are
 * matched by index alone, and end with RegisterSplineChange.
 */
#include "render/spline/BezierSpline.h"

namespace {

constexpr int kInsertPrecision = 10;

}  // namespace

void BezierSpline::SetLoop(bool closed) {
    loop = closed;
    if (!loop || NodeCount() < 2) return;
    // The ends of a closed spline are one place, so they share a mode, and setting point 0 to its
    // stored position also brings the last point there.
    modes.back() = modes.front();
    SetControlPoint(0, points.front());
}

void BezierSpline::SetControlPoint(int index, Vec3 point, const Vec3& offset) {
    point -= offset;
    // The handles go first, since their shift is the new position minus the old one, which
    // SetPoint would overwrite.
    if (index % 3 == 0) MoveHandlesWithNode(index, point);
    SetPoint(index, point);
    EnforceMode(index);
    TriggerUpdateEvent();
}

void BezierSpline::MoveHandlesWithNode(int index, const Vec3& point) {
    const Vec3 delta = point - GetControlPoint(index);
    const int last = ControlPointCount() - 1;
    if (!loop) {
        if (index > 0 && MayMove(index - 1)) TranslatePoint(index - 1, delta);
        if (index < last && MayMove(index + 1)) TranslatePoint(index + 1, delta);
    } else if (index == 0) {
        TranslatePoint(1, delta);
        TranslatePoint(last - 1, delta);
        if (MayMove(last)) SetPoint(last, point);
    } else if (index == last) {
        SetPoint(0, point);
        TranslatePoint(1, delta);
        if (MayMove(last - 1)) TranslatePoint(last - 1, delta);
    } else {
        TranslatePoint(index - 1, delta);
        TranslatePoint(index + 1, delta);
    }
}

void BezierSpline::SetPoint(int index, const Vec3& position) {
    // A followed point is changed by moving its node, so the position must then be in the world;
    // otherwise it is local.
    if (PointHasTransform(index)) {
        transformNodes[index].SetPosition(position);
    } else {
        points.at(index) = position;
    }
}

void BezierSpline::SetPoints(std::span<const Vec3> vectors) {
    if (vectors.size() == points.size()) std::ranges::copy(vectors, points.begin());
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int node = (index + 1) / 3;
    modes.at(node) = mode;
    if (loop && (node == 0 || node == NodeCount())) modes.front() = modes.back() = mode;
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int node = (index + 1) / 3;
    const BezierControlPointMode mode = modes.at(node);
    if (mode == BezierControlPointMode::Free || (!loop && (node == 0 || node == NodeCount()))) return;

    const int centre = GetNode(node);
    const int before = centre > 0 ? centre - 1 : ControlPointCount() - 2;
    const int after = centre + 1 < ControlPointCount() ? centre + 1 : 1;
    // The handle on the side of index stays and sets the other; for the node itself, the one
    // before it stays. With seven points, index 4 belongs to the node at point 3, keeps 4 and sets
    // 2.
    const int fixed = index > centre ? after : before;
    const int enforced = index > centre ? before : after;

    const Vec3 middle = GetControlPoint(centre);
    Vec3 tangent = middle - GetControlPoint(fixed);
    // Mirrored reuses the fixed handle's distance, while Aligned takes only its direction and
    // keeps the enforced handle's own distance.
    if (mode == BezierControlPointMode::Aligned) {
        tangent = Normalized(tangent) * Distance(middle, GetControlPoint(enforced));
    }
    if (MayMove(enforced)) SetPoint(enforced, middle + tangent);
}

void BezierSpline::TranslateSpline(const Vec3& translation) {
    for (Vec3& point : points) {
        point += translation;
    }
}

void BezierSpline::TranslatePoint(int index, const Vec3& translation) {
    if (PointHasTransform(index)) {
        transformNodes[index].Translate(translation);
    } else {
        points.at(index) += translation;
    }
}

void BezierSpline::AddNode(int index) {
    if (index < 0 || index > NodeCount()) return;
    if (index == NodeCount() && !loop) {
        Extend();
    } else {
        // A closed spline's last node is its first again, so with three segments index 3 wraps to
        // 0.
        Split({GetNode(index % NodeCount()), 0.5f});
    }
}

void BezierSpline::InsertNodeFromPosition(const Vec3& pos) {
    Split(SegmentAt(MappedTime(ClosestTimeFromPoint(pos, kInsertPrecision))));
}

// De Casteljau's construction, which leaves the curve's shape as it is.
void BezierSpline::Split(Segment segment) {
    const auto [i, time] = segment;
    const Vec3 a = Lerp(GetInversePoint(i), GetInversePoint(i + 1), time);
    const Vec3 b = Lerp(GetInversePoint(i + 1), GetInversePoint(i + 2), time);
    const Vec3 c = Lerp(GetInversePoint(i + 2), GetInversePoint(i + 3), time);
    const Vec3 in = Lerp(a, b, time), out = Lerp(b, c, time);
    // A straight segment at 0, 3, 6, 9 split at 0.5 becomes 0, 1.5, 3, 4.5, 6, 7.5, 9. Both old
    // handles are written before the insertion, which pushes the second from i + 2 to i + 5.
    points[i + 1] = a;
    points[i + 2] = c;
    points.insert(points.begin() + i + 2, {in, Lerp(in, out, time), out});
    transformNodes.insert(transformNodes.begin() + i + 2, 3, {});
    modes.insert(modes.begin() + i / 3 + 1, BezierControlPointMode::Aligned);
    RegisterSplineChange();
}

void BezierSpline::Extend() {
    const int last = ControlPointCount() - 1;
    const Vec3 end = GetInversePoint(last);
    const Vec3 heading = Normalized(end - GetInversePoint(last - 1));
    // From an end at x = 4 with its handle at 3 and a velocity of 0.5, the new points land at 4.5,
    // 5 and 5.5.
    const Vec3 step = (heading == Vec3() ? kRight : heading) * fixedVelocityOnNewNode;
    points.insert(points.end(), {end + step, end + 2.0f * step, end + 3.0f * step});
    transformNodes.resize(points.size());
    modes.push_back(modes.back());
    RegisterSplineChange();
}

void BezierSpline::RemoveNode(int index) {
    if (NodeCount() < 2 || index < 0 || index > NodeCount()) return;
    // A node leaves with a handle on each side, and the clamp shifts that window inward at the
    // ends: of seven points, node 0 takes 0 to 2, node 1 takes 2 to 4 and node 2 takes 4 to 6.
    const int first = Clamp(GetNode(index) - 1, 0, ControlPointCount() - 3);
    points.erase(points.begin() + first, points.begin() + first + 3);
    transformNodes.erase(transformNodes.begin() + first, transformNodes.begin() + first + 3);
    modes.erase(modes.begin() + index);
    // Losing an end node of a closed spline parts its ends, so they are joined again.
    SetLoop(loop);
    RegisterSplineChange();
}

void BezierSpline::ReverseAllNodes() {
    std::ranges::reverse(points);
    std::ranges::reverse(transformNodes);
    std::ranges::reverse(modes);
    RegisterSplineChange();
}

// The nodes trade places, and each place keeps the shape of its handles.
void BezierSpline::SwapNodes(int from, int to) {
    // Saved first, because the next call overwrites it.
    const Vec3 fromPoint = GetControlPoint(GetNode(from));
    SetControlPoint(GetNode(from), GetControlPoint(GetNode(to)));
    SetControlPoint(GetNode(to), fromPoint);
    RegisterSplineChange();
}

Node& BezierSpline::ExportToTransforms() {
    UpdateSpline(false);
    Node& holder = GetNode().AddChild("points");
    std::vector<Node*> made;
    for (int i = 0; i < ControlPointCount(); ++i) {
        made.push_back(&holder.AddChild(fmt::format("point{}", i)));
        made.back()->SetPosition(GetPointWorldSpace(i));
    }
    // This needs a second pass, because a handle can belong to a node made after it: point 2 goes
    // below point 3.
    for (int i = 0; exportWithNodeStructure && i < ControlPointCount(); ++i) {
        if (i % 3 != 0) made[i]->SetParent(made[GetNode((i + 1) / 3)]);
    }
    return holder;
}

void BezierSpline::Reset() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes.assign(2, BezierControlPointMode::Aligned);
    transformNodes.assign(points.size(), {});
}
