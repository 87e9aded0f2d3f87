#pragma once

#include <span>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

class SplineExtension;

// How the handles on either side of a node are tied: in line, point-symmetric, or not at all.
enum class BezierControlPointMode { Aligned, Mirrored, Free };

struct SplinePositionTime {
    Vec3 position;
    float time = 0.0f;
};

// Lets one control point follow a node of the scene.
struct TransformNode {
    bool Update(const Node& splineTransform);
    [[nodiscard]] bool IsAvailable() const { return enabled && isAvailable; }
    [[nodiscard]] Vec3 GetPosition() const { return position; }
    [[nodiscard]] Vec3 GetInvsersePosition() const { return inversePosition; }
    [[nodiscard]] Vec3 GetPositionDelta() const { return position - previousPosition; }
    void SetPosition(const Vec3& newPosition) const;
    void Translate(const Vec3& translation) const;

    bool enabled = false;
    Ref<Node> transform;
    bool isAvailable = false;
    Vec3 position;         // in the world
    Vec3 inversePosition;  // in the spline's space
    Vec3 previousPosition;
};

// A path of cubic segments, read by a time from 0 to 1. It notes its node's pose at the first evaluation, and after
// that only at UpdateSpline. It needs at least one segment. Main thread only.
class BezierSpline : public Component {
public:
    enum class SplineScaleMode { Local, Lossy };
    // A type of its own, so that GetPoint(0) still means a time.
    enum class PointIndex : int {};
    using OnTriggerUpdateDelegate = Delegate<>;

    BezierSpline() { Reset(); }
    // Node, handle, handle, node and so on, all Free.
    explicit BezierSpline(std::vector<Vec3> controlPoints);
    // The control points of a smooth open curve through at least two points.
    static std::vector<Vec3> Through(std::span<const Vec3> nodes);

    // In the world.
    Vec3 GetPoint(float t);
    [[nodiscard]] Vec3 GetVelocity(float t) const;
    // `clampDirection` keeps an open spline's direction from vanishing at its end.
    Vec3 GetDirection(float t, bool clampDirection = false);
    Vec3 GetNormal(float t, bool clampDirection = false);
    float GetLength(int resolution);

    float ClosestTimeFromPoint(const Vec3& aP, int precisionSteps);
    Vec3 ClosestPointFromPosition(const Vec3& aP, int precisionSteps);
    SplinePositionTime ClosestSplinePositionAndTime(const Vec3& aP, int precisionSteps);
    // The nearest of `aSteps` samples from aStart up to, but not at, aEnd.
    float CPOB(const Vec3& aP, float aStart, float aEnd, int aSteps);

    // The number of segments.
    [[nodiscard]] int NodeCount() const { return (ControlPointCount() - 1) / 3; }
    [[nodiscard]] int ControlPointCount() const { return int(points.size()); }
    [[nodiscard]] static int GetNode(int index) { return index * 3; }
    using Component::GetNode;
    // Local, unless the point follows a node: then in the world.
    [[nodiscard]] Vec3 GetControlPoint(int index) const;
    [[nodiscard]] Vec3 GetPoint(PointIndex index) const { return GetControlPoint(int(index)); }
    [[nodiscard]] Vec3 GetInversePoint(int index) const;
    [[nodiscard]] Vec3 GetPointWorldSpace(int index) const;
    [[nodiscard]] BezierControlPointMode GetControlPointMode(int index) const { return modes.at((index + 1) / 3); }
    [[nodiscard]] bool PointHasTransform(int index) const { return transformNodes.at(index).IsAvailable(); }
    [[nodiscard]] Vec3 GetTransformPosition() const { return previousPosition; }
    [[nodiscard]] Quat GetTransformRotation() const { return previousRotation; }
    [[nodiscard]] Vec3 GetTransformScale() const { return previousScale; }
    [[nodiscard]] bool IsReady() const { return isReady; }
    [[nodiscard]] std::vector<Vec3> ExportToVector3() const;

    void UpdateSpline(bool triggerUpdateEvent = false);
    void SetMatrix(bool triggerUpdateEvent);
    void TriggerUpdateEvent() const { onTriggerUpdate(); }
    void AddDelegateIfNotAdded(const OnTriggerUpdateDelegate& delegateHandler);
    void RegisterSplineChange();
    void RegisterSplineExtension(SplineExtension& thisSplineExtension);
    void UnregisterSplineExtension(SplineExtension& thisSplineExtension);
    void RefreshSplineExtensions();

    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool closed);
    // A node takes its handles along, and the opposite handle obeys the node's mode.
    void SetControlPoint(int index, Vec3 point, const Vec3& offset = {});
    void SetPoint(int index, const Vec3& position);
    // Does nothing unless there are as many as it has.
    void SetPoints(std::span<const Vec3> vectors);
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    void TranslateSpline(const Vec3& translation);
    void TranslatePoint(int index, const Vec3& translation);

    // These count nodes, not control points. A node is added halfway to the next one, or beyond an open end.
    void AddNode() { AddNode(NodeCount()); }
    void AddNode(int index);
    void InsertNodeFromPosition(const Vec3& pos);
    void RemoveFirst() { RemoveNode(0); }
    void RemoveLast() { RemoveNode(NodeCount()); }
    // The last segment is never removed.
    void RemoveNode(int index);
    void ReverseAllNodes();
    void SwapNodes(int from, int to);
    // Makes a child for every control point, and returns the node that holds them.
    Node& ExportToTransforms();
    void Reset();

    std::vector<Ref<SplineExtension>> splineExtensions;
    std::vector<Vec3> points;                   // three for each segment, and one
    std::vector<BezierControlPointMode> modes;  // one for each node
    bool loop = false;
    std::vector<TransformNode> transformNodes;  // one for each point
    bool reverse = false;
    bool timeModulus = false;  // shifts the time by timeOffset and wraps it
    float timeOffset = 0.0f;
    Vec3 positionOffset;
    Ref<Node> splineTransform;  // whose movement is watched; its own node when empty
    Mat4 splineTransformMx;
    float fixedVelocityOnNewNode = 0.5f;
    bool moveTransformsAsBeziers = false;
    bool exportWithNodeStructure = false;  // exported handles go below their nodes
    SplineScaleMode scaleMode = SplineScaleMode::Local;
    Event<> onTriggerUpdate;
    int lastChangeHash = 0;

private:
    struct Segment {
        int first;  // control point
        float time;
    };

    void RefreshOnce();
    [[nodiscard]] float MappedTime(float t) const;
    [[nodiscard]] Segment SegmentAt(float t) const;
    [[nodiscard]] Vec3 ScaleOf(const Node& node) const;
    Vec3 StepAt(float t, bool clampDirection);

    [[nodiscard]] bool MayMove(int index) const { return moveTransformsAsBeziers || !PointHasTransform(index); }
    void MoveHandlesWithNode(int index, const Vec3& point);
    void Split(Segment segment);
    void Extend();

    Vec3 previousPosition;
    Quat previousRotation;
    Vec3 previousScale;
    bool isReady = false;
    bool _updated = false;
};
