#pragma once

#include "render/spline/SplineExtension.h"

// Where a key's direction comes from: it is stored, it points at a node, or it follows the curve.
enum class DirectionMode { Vector3, Transform, Predefined };
enum class PredefinedDirectionModes { Forward, Back, Left, Right, Up, Down };

struct DirectionVector {
    // Works `direction` out again. False when there is nothing to work it out from.
    bool Update(BezierSpline& spline);

    float time = 0.0f;
    Vec3 direction = kForward;
    Vec3 directionOffset;
    Vec3 cachedDirection = kForward;  // before the offset
    Ref<Node> lookAtTransform;
    PredefinedDirectionModes predefinedDirectionMode = PredefinedDirectionModes::Forward;
    DirectionMode directionMode = DirectionMode::Vector3;
};

struct VectorDirectionInterpolations {
    Vec3 position;
    Vec3 interpolation;
};

// Directions keyed along a spline, in any order. An index out of range is ignored.
class SplineExtensionDirectionVector : public SplineExtension {
public:
    void RefreshFromSpline() override;
    // Zero without keys.
    [[nodiscard]] Vec3 GetInterpolatedDirectionVector(float t) const;

    [[nodiscard]] int DirectionVectorsCount() const { return int(directionVectors.size()); }
    DirectionVector* GetDirectionVector(int index);
    std::vector<DirectionVector>& GetDirectionVectors() { return directionVectors; }
    void AddDirectionVector(float time, const Vec3& direction) { directionVectors.push_back({time, direction}); }
    void InsertDirectionVector(int index, const DirectionVector& dirVector);
    void RemoveDirectionVector(int index);

    void SetDirectionVector(int index, float time, const Vec3& direction);
    void SetDirectionTransform(int index, float time, Node* transform);
    void SetPredefinedDirectionMode(int index, float time, PredefinedDirectionModes predefinedDirectionMode);
    void SetDirectionMode(int index, float time, DirectionMode directionMode);

    std::vector<DirectionVector> directionVectors{{.time = 0.0f}, {.time = 1.0f}};
};
