#pragma once

#include "engine/math/Curve.h"
#include "render/spline/SplineExtension.h"

// A value over one stretch of a spline, and 0 elsewhere.
class SplineExtensionValueCurve : public SplineExtension {
public:
    [[nodiscard]] bool IsWithin(float splineTime) const { return startTime <= splineTime && splineTime <= endTime; }
    [[nodiscard]] float Evaluate(float splineTime) const;

    Curve valueCurve = Curve::Linear(0, 0, 1, 0);
    float startTime = 0.0f;
    float endTime = 1.0f;
};

// A tube around one stretch of a spline.
class SplineExtensionTriggerArea : public SplineExtension {
public:
    [[nodiscard]] bool IsWithinArea(const Vec3& worldPosition) const;
    [[nodiscard]] bool IsWithinArea(float splineTime) const { return startTime <= splineTime && splineTime <= endTime; }
    // How far through the stretch, 0..1; 0 outside the radius.
    [[nodiscard]] float Evaluate(const Vec3& worldPosition) const;
    [[nodiscard]] float Evaluate(float splineTime) const { return InverseLerp(startTime, endTime, splineTime); }

    float startTime = 0.0f;
    float endTime = 1.0f;
    float radius = 1.0f;
    bool useRadius = true;

private:
    [[nodiscard]] std::optional<float> TimeWithinRadius(const Vec3& worldPosition) const;
};

// Reports nodes that pass through its tube. Each of them costs two searches of the spline a frame.
class SplineExtensionEventArea : public SplineExtensionTriggerArea {
public:
    using SplineExtensionEventAreaEvent = Event<Node&, float>;  // the area's own node, and how far through

    std::vector<Ref<Node>> eventTriggerAgents;
    SplineExtensionEventAreaEvent onEnter;
    SplineExtensionEventAreaEvent onUpdate;
    SplineExtensionEventAreaEvent onExit;

protected:
    void OnStart() override { CheckAgents(); }
    void OnFrame() override { CheckAgents(); }

private:
    void CheckAgents();

    std::vector<bool> _isInArea;
};
