/*
 * Searches node trees by name or pattern, copies and resets poses, converts coordinates between
 * nodes and changes single components of a pose. A pattern search compiles its expression once
 * into a NamePattern, then walks the tree with it; FindMatchingRecursively takes the front of what
 * FindAllMatchingRecursively collects. Conversions pass through world space. The CSTransform
 * setters read the current vector, replace the wanted entries and write the whole vector back.
 */
#include "core/util/NodeExtensions.h"

#include <regex.h>

#include "engine/physics/Collider.h"

namespace {

constexpr float kRayLength = 100.0f;

// An extended regular expression for node names.
class NamePattern {
public:
    // An empty expression is not compiled, and _empty then keeps Matches and the destructor away
    // from _compiled. When regcomp fails the constructor throws, so the destructor does not run on
    // a pattern that was never compiled.
    explicit NamePattern(const std::string& expression) : _empty(expression.empty()) {
        if (!_empty && regcomp(&_compiled, expression.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
            throw std::invalid_argument("Not a regular expression: " + expression);
        }
    }
    // _compiled owns memory that regfree releases, so a copy would release it twice.
    NamePattern(const NamePattern&) = delete;
    ~NamePattern() {
        if (!_empty) regfree(&_compiled);
    }

    [[nodiscard]] bool Matches(const Node& node) const {
        // regexec returns 0 on a match and searches inside the name: "arm" matches "forearm".
        // Anchor with ^ and $ to match a whole name.
        return !_empty && regexec(&_compiled, node.name.c_str(), 0, nullptr, 0) == 0;
    }

private:
    bool _empty;
    regex_t _compiled{};
};

// Appends a node before its descendants. includeNode matters just for the node of the first call,
// since the recursion passes true; the descendants are searched either way.
void CollectMatches(Node& node, const NamePattern& pattern, bool includeNode, std::vector<Node*>& found) {
    if (includeNode && pattern.Matches(node)) found.push_back(&node);
    for (Node* child : node.Children()) {
        CollectMatches(*child, pattern, true, found);
    }
}

// Works on its own copy, with axis 0, 1, 2 for x, y, z: With({1, 2, 3}, 1, 9) gives {1, 9, 3}.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

bool ColliderExtensions::Raycast(Collider& sphereCollider, const Ray& ray) {
    return sphereCollider.Raycast(ray, kRayLength).has_value();
}

namespace TransformExtensions {

void ResetToPivot(Node& trans) {
    trans.SetLocalPosition({});
    trans.SetLocalRotation({});
    trans.SetLocalScale(1.0f);
}

void ParentAndReset(Node& trans, Node* parent) {
    // The world pose need not be kept here, because the reset that follows replaces the whole
    // local pose.
    trans.SetParent(parent, Node::Keep::LocalPose);
    ResetToPivot(trans);
}

void CopyTR(Node& trans, const Node& transToCopy) {
    trans.SetPosition(transToCopy.Position());
    trans.SetRotation(transToCopy.Rotation());
}

void CopyTRS(Node& trans, const Node& transToCopy) {
    CopyTR(trans, transToCopy);
    // Local scale is relative to the parent, so under differently scaled parents the two nodes can
    // still differ in world size.
    trans.SetLocalScale(transToCopy.LocalScale());
}

void CopyTRSLossy(Node& trans, const Node& transToCopy) {
    CopyTR(trans, transToCopy);
    // A source with world scale 2 gives a local scale of 2, whatever the scale of the target's own
    // parent.
    trans.SetLocalScale(transToCopy.WorldScale());
}

// Compares whole names and stops at the first hit, so a match deep under the first child wins over
// the second child itself. Null when nothing matches.
Node* FindRecursively(Node& trans, std::string_view name, bool includeThisTransform) {
    if (includeThisTransform && trans.name == name) return &trans;
    for (Node* child : trans.Children()) {
        if (Node* found = FindRecursively(*child, name, true)) return found;
    }
    return nullptr;
}

// Looks at the direct children, not at trans itself or anything deeper.
Node* FindMatchingInChildren(Node& trans, const std::string& expression) {
    const NamePattern pattern(expression);
    const auto found = std::ranges::find_if(trans.Children(), [&](Node* child) { return pattern.Matches(*child); });
    return found == trans.Children().end() ? nullptr : *found;
}

Node* FindMatchingRecursively(Node& trans, const std::string& expression, bool includeThisTransform) {
    const std::vector<Node*> found = FindAllMatchingRecursively(trans, expression, includeThisTransform);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> FindAllMatchingRecursively(Node& trans, const std::string& expression, bool includeThisTransform) {
    std::vector<Node*> found;
    CollectMatches(trans, NamePattern(expression), includeThisTransform, found);
    return found;
}

Vec3 ConvertPointFrom(const Node& from, const Vec3& point, const Node& to) {
    return to.PointToLocal(from.PointToWorld(point));
}

// The same conversion with the destination named first: ConvertPointTo(a, p, b) equals
// ConvertPointFrom(b, p, a).
Vec3 ConvertPointTo(const Node& to, const Vec3& point, const Node& from) {
    return ConvertPointFrom(from, point, to);
}

Vec3 ConvertVectorFrom(const Node& from, const Vec3& vector, const Node& to) {
    return to.VectorToLocal(from.VectorToWorld(vector));
}

Vec3 ConvertVectorTo(const Node& to, const Vec3& vector, const Node& from) {
    return ConvertVectorFrom(from, vector, to);
}

Vec3 ConvertDirectionFrom(const Node& from, const Vec3& direction, const Node& to) {
    return to.DirectionToLocal(from.DirectionToWorld(direction));
}

Vec3 ConvertDirectionTo(const Node& to, const Vec3& direction, const Node& from) {
    return ConvertDirectionFrom(from, direction, to);
}

}  // namespace TransformExtensions

namespace CSTransform {

void SetXAndY(Node& node, float x, float y) {
    node.SetPosition({x, y, node.Position().z});
}

void SetX(Node& node, float x) {
    node.SetPosition(With(node.Position(), 0, x));
}

void SetY(Node& node, float y) {
    node.SetPosition(With(node.Position(), 1, y));
}

void SetZ(Node& node, float z) {
    node.SetPosition(With(node.Position(), 2, z));
}

void SetLocalX(Node& node, float x) {
    node.SetLocalPosition(With(node.LocalPosition(), 0, x));
}

void SetLocalY(Node& node, float y) {
    node.SetLocalPosition(With(node.LocalPosition(), 1, y));
}

void SetLocalZ(Node& node, float z) {
    node.SetLocalPosition(With(node.LocalPosition(), 2, z));
}

void SetLocalScaleX(Node& node, float x) {
    node.SetLocalScale(With(node.LocalScale(), 0, x));
}

void SetLocalScaleY(Node& node, float y) {
    node.SetLocalScale(With(node.LocalScale(), 1, y));
}

void SetLocalScaleZ(Node& node, float z) {
    node.SetLocalScale(With(node.LocalScale(), 2, z));
}

// All three angles are written, the other two as LocalEuler reports them.
void SetLocalEulerAngleX(Node& node, float x) {
    node.SetLocalEuler(With(node.LocalEuler(), 0, x));
}

void SetLocalEulerAngleY(Node& node, float y) {
    node.SetLocalEuler(With(node.LocalEuler(), 1, y));
}

void SetLocalEulerAngleZ(Node& node, float z) {
    node.SetLocalEuler(With(node.LocalEuler(), 2, z));
}

void SetWorldEulerAngleX(Node& node, float x) {
    node.SetEuler(With(node.Euler(), 0, x));
}

void SetWorldEulerAngleY(Node& node, float y) {
    node.SetEuler(With(node.Euler(), 1, y));
}

void SetWorldEulerAngleZ(Node& node, float z) {
    node.SetEuler(With(node.Euler(), 2, z));
}

}  // namespace CSTransform
