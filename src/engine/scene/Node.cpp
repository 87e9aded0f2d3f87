/*
 * Keeps the tree of nodes and their poses. Setters change local values and mark the cached world
 * matrix stale on the node and below it; the next read of a world value rebuilds it, parents
 * first. The world setters convert into the parent's space and end in the local ones. A change of
 * parent or activity updates the active flags downwards, then hands the affected components to
 * World::Refresh, which runs their callbacks.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace {

Vec3 Reciprocal(const Vec3& scale) {
    const auto invert = [](float value) { return std::abs(value) > 1e-9f ? 1.0f / value : 0.0f; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

Node* FindAmong(const std::vector<Node*>& nodes, std::string_view name, bool activeOnly) {
    for (Node* node : nodes) {
        if (activeOnly && !node->ActiveSelf()) continue;
        if (node->name == name) return node;
        if (Node* found = FindAmong(node->Children(), name, activeOnly)) return found;
    }
    return nullptr;
}

}  // namespace

Node::~Node() = default;

Node& Node::Create(std::string name) {
    return World::NewNode(std::move(name));
}

Node* Node::FindInScene(std::string_view name) {
    return FindAmong(TopLevel(), name, true);
}

const std::vector<Node*>& Node::TopLevel() {
    return World::TopLevel();
}

void Node::Destroy() {
    World::Doom(*this);
}

Node& Node::AddChild(std::string childName, const Vec3& localPosition) {
    Node& child = Create(std::move(childName));
    child.layer = layer;
    child._localPosition = localPosition;
    child.SetParent(this, Keep::LocalPose);
    return child;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsBelow(*this)) return Log::Error("{} cannot be put below itself", name);

    const bool keepWorld = keep == Keep::WorldPose;
    const Vec3 position = keepWorld ? Position() : Vec3();
    const Quat rotation = keepWorld ? Rotation() : Quat();
    const Vec3 scale = keepWorld ? WorldScale() : Vec3();

    // Siblings() goes by _parent, so the removal comes before the assignment and the insertion
    // after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();

    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // At local scale 1, WorldScale() is what the parents contribute. To keep a scale of 6
        // below a parent of 2, the local scale becomes 3.
        SetLocalScale(1.0f);
        SetLocalScale(scale * Reciprocal(WorldScale()));
    }
    RefreshActive();
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : World::TopLevel();
}

int Node::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The limit is taken after the removal: of 3 siblings, index 5 becomes 2, the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, int(siblings.size())), this);
}

bool Node::IsBelow(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsBelow(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first match is followed: when it lacks the rest of the path, a later node of the
    // same name is not tried.
    Node* found = FindAmong(_children, path.substr(0, slash), false);
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

Node& Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw std::runtime_error(fmt::format("{} has nothing named {}", name, path));
    return *found;
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

// All flags change before the first callback runs, so every callback sees the hierarchy as it now is.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    for (Component* component : affected) {
        if (!component) continue;
        World::Refresh(*component);
        // Checked after the callbacks, as one of them may have switched the node on again.
        if (!component->_node->_activeInHierarchy) component->StopRoutines();
    }
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // Nodes below depend on this one only through this flag, so an unchanged result ends the walk.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        affected.emplace_back(component.get());
    }
    for (Node* child : _children) {
        child->PropagateActive(affected);
    }
}

void Node::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (Node* child : _children) {
        child->SetLayerRecursively(newLayer);
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // Outside a builder this can run OnCreate at once, so _node must be set by now.
    World::Added(attached);
    return attached;
}

void Node::SetLocalPosition(const Vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    Invalidate();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = glm::normalize(rotation);
    Invalidate();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Invalidate();
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Quat Node::Rotation() const {
    // Called to bring _worldRotation up to date.
    static_cast<void>(LocalToWorld());
    return _worldRotation;
}

Vec3 Node::WorldScale() const {
    if (!_parent) return _localScale;
    const Mat4& world = LocalToWorld();
    // Projecting each column on its turned axis keeps the sign: axis (1, 0, 0) with column (-2, 0,
    // 0) gives -2.
    const glm::mat3 axes = glm::mat3_cast(_worldRotation);
    return {Dot(axes[0], Vec3(world[0])), Dot(axes[1], Vec3(world[1])), Dot(axes[2], Vec3(world[2]))};
}

const Mat4& Node::LocalToWorld() const {
    if (!_stale) return _localToWorld;
    _localToWorld = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        // This call also refreshes the parent's _worldRotation, which the next line reads
        // directly.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _worldRotation = _parent->_worldRotation * _localRotation;
    }
    _stale = false;
    return _localToWorld;
}

Mat4 Node::WorldToLocal() const {
    const Mat4& world = LocalToWorld();
    const glm::mat3 basis(world);
    // The determinant is a product of three scales, so the limit is tiny: 0.00001 on each axis
    // gives 1e-15 and is still inverted.
    if (std::abs(glm::determinant(basis)) > 1e-18f) {
        const glm::mat3 inverse = glm::inverse(basis);
        Mat4 result(inverse);
        result[3] = Vec4(inverse * -Vec3(world[3]), 1.0f);
        return result;
    }
    // Moves back, turns back and divides by the scale in separate steps, so that a flat axis can
    // give 0. The parent's inverse applies first.
    const Mat4 fromParent = ComposeMatrix({}, {}, Reciprocal(_localScale)) *
                            ComposeMatrix(Inverse(_localRotation) * -_localPosition, Inverse(_localRotation), Vec3(1));
    return _parent ? fromParent * _parent->WorldToLocal() : fromParent;
}

void Node::Invalidate() {
    // Below a stale node all is stale already, so the walk stops. LocalToWorld() upholds this by
    // refreshing parents before their children.
    if (std::exchange(_stale, true)) return;
    for (Node* child : _children) {
        child->Invalidate();
    }
}
