#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

// A thing in the scene: a pose, children and components. Its parent owns it, or else the scene. Main thread only.
class Node final : public Tracked {
public:
    // What stays the same when a node changes parent.
    enum class Keep { WorldPose, LocalPose };

    // A new top-level node of the current scene.
    static Node& Create(std::string name);
    // The first active node of that name anywhere, or null.
    static Node* FindInScene(std::string_view name);
    // Every T on an active node, in hierarchy order.
    template <class T>
    static std::vector<T*> AllInScene() {
        std::vector<T*> found;
        for (Node* top : TopLevel()) {
            if (top->_activeSelf) top->Collect(found, false);
        }
        return found;
    }
    static const std::vector<Node*>& TopLevel();

    Node(const Node&) = delete;
    ~Node();

    // Destroys the node with all below it at the end of the frame.
    void Destroy();
    // Lets a top-level node outlive scene changes.
    void KeepAcrossScenes() { _persistent = true; }

    // A new last child, on this node's layer.
    Node& AddChild(std::string name, const Vec3& localPosition = {});
    [[nodiscard]] Node* Parent() const { return _parent; }
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    [[nodiscard]] const std::vector<Node*>& Children() const { return _children; }
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Also true for the node itself.
    [[nodiscard]] bool IsBelow(const Node& ancestor) const;
    // The first node of that name below this one, depth first, or null. "a/b" finds b below a.
    [[nodiscard]] Node* Find(std::string_view path) const;
    // The same for builders, which know that it is there: throws when it is not.
    [[nodiscard]] Node& Require(std::string_view path) const;

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    void SetLayerRecursively(int newLayer);

    // Inside a builder the component is created when the builder ends; anywhere else, at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    [[nodiscard]] T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }
    // These two search this node and then, depth first, those below it.
    template <class T>
    [[nodiscard]] T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = AllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> AllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    [[nodiscard]] Vec3 LocalPosition() const { return _localPosition; }
    [[nodiscard]] Quat LocalRotation() const { return _localRotation; }
    [[nodiscard]] Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    [[nodiscard]] Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    [[nodiscard]] Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    [[nodiscard]] Quat Rotation() const;
    [[nodiscard]] Vec3 Euler() const { return ToEuler(Rotation()); }
    // Exact unless a turned node stands under an unevenly scaled one.
    [[nodiscard]] Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(const Vec3& target, const Vec3& up = kUp) { SetRotation(LookRotation(target - Position(), up)); }

    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }

    [[nodiscard]] const Mat4& LocalToWorld() const;
    // An axis of zero scale maps to 0, never to NaN.
    [[nodiscard]] Mat4 WorldToLocal() const;
    [[nodiscard]] Vec3 PointToWorld(const Vec3& point) const { return TransformPoint(LocalToWorld(), point); }
    [[nodiscard]] Vec3 PointToLocal(const Vec3& point) const { return TransformPoint(WorldToLocal(), point); }
    // Vectors are turned and scaled; directions are only turned.
    [[nodiscard]] Vec3 VectorToWorld(const Vec3& vector) const { return TransformVector(LocalToWorld(), vector); }
    [[nodiscard]] Vec3 VectorToLocal(const Vec3& vector) const { return TransformVector(WorldToLocal(), vector); }
    [[nodiscard]] Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    [[nodiscard]] Vec3 DirectionToLocal(const Vec3& direction) const { return Inverse(Rotation()) * direction; }

    std::string name;
    int layer = 0;

private:
    friend class World;

    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
    Component& Attach(std::unique_ptr<Component> component);
    [[nodiscard]] std::vector<Node*>& Siblings() const;
    void Invalidate();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : _children) {
            if (includeInactive || child->_activeSelf) child->Collect(found, includeInactive);
        }
    }

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    size_t _slot = 0;  // in the world's store

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1.0f};
    mutable Mat4 _localToWorld;
    mutable Quat _worldRotation;
    mutable bool _stale = true;  // when set, it is set on everything below too

    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _dying = false;
};
