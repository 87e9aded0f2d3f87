#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

// Additions to what a node can do.

namespace ColliderExtensions {
// Within 100 units.
bool Raycast(Collider& sphereCollider, const Ray& ray);
}  // namespace ColliderExtensions

namespace SceneObjectExtensions {
inline void SetLayerRecursively(Node& go, int layer) {
    go.SetLayerRecursively(layer);
}
template <class T>
T& GetComponentOrCreate(Node& go) {
    return go.GetOrAdd<T>();
}
}  // namespace SceneObjectExtensions

namespace TransformExtensions {
void ResetToPivot(Node& trans);
void ParentAndReset(Node& trans, Node* parent);
// World position and rotation; then with the other's local scale, or with its world scale.
void CopyTR(Node& trans, const Node& transToCopy);
void CopyTRS(Node& trans, const Node& transToCopy);
void CopyTRSLossy(Node& trans, const Node& transToCopy);

// Depth first. An expression is a regular one that may match any part of a name; an empty one matches nothing.
Node* FindRecursively(Node& trans, std::string_view name, bool includeThisTransform = false);
Node* FindMatchingInChildren(Node& trans, const std::string& expression);
Node* FindMatchingRecursively(Node& trans, const std::string& expression, bool includeThisTransform = false);
std::vector<Node*> FindAllMatchingRecursively(Node& trans, const std::string& expression,
                                              bool includeThisTransform = false);

// From the local space of `from` to that of `to`.
Vec3 ConvertPointFrom(const Node& from, const Vec3& point, const Node& to);
Vec3 ConvertPointTo(const Node& to, const Vec3& point, const Node& from);
Vec3 ConvertVectorFrom(const Node& from, const Vec3& vector, const Node& to);
Vec3 ConvertVectorTo(const Node& to, const Vec3& vector, const Node& from);
Vec3 ConvertDirectionFrom(const Node& from, const Vec3& direction, const Node& to);
Vec3 ConvertDirectionTo(const Node& to, const Vec3& direction, const Node& from);
}  // namespace TransformExtensions

// Each sets one component and keeps the others.
namespace CSTransform {
void SetXAndY(Node& node, float x, float y);
void SetX(Node& node, float x);
void SetY(Node& node, float y);
void SetZ(Node& node, float z);
void SetLocalX(Node& node, float x);
void SetLocalY(Node& node, float y);
void SetLocalZ(Node& node, float z);
void SetLocalScaleX(Node& node, float x);
void SetLocalScaleY(Node& node, float y);
void SetLocalScaleZ(Node& node, float z);
void SetLocalEulerAngleX(Node& node, float x);
void SetLocalEulerAngleY(Node& node, float y);
void SetLocalEulerAngleZ(Node& node, float z);
void SetWorldEulerAngleX(Node& node, float x);
void SetWorldEulerAngleY(Node& node, float y);
void SetWorldEulerAngleZ(Node& node, float z);
}  // namespace CSTransform
