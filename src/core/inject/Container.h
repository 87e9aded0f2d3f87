/*
 * Keeps one object per type with the type erased. The templates of IContainer turn T into a
 * type_index and wrap the object in a Service, and Container files that in a hash map. On the way
 * out, Service::As checks that the object is still there and that the type matches before it casts
 * back.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace Vosk::Inject {

enum class BindContext { DontUnbind, UnbindOnSceneChange };

// A service with its type left out. It shares a shared_ptr's object, and only watches a plain pointer's.
class Service {
public:
    Service() = default;
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the object
    // but has no count, so dropping the Service never deletes it.
    template <class T>
    explicit Service(T* object) : Service(std::shared_ptr<T>(std::shared_ptr<T>(), object)) {}
    template <class T>
    explicit Service(std::shared_ptr<T> object) : _object(object), _type(typeid(T)) {
        // Only a Tracked object can tell that it was destroyed. A plain pointer to another type
        // counts as present until it is unbound, so its owner must unbind it first.
        if constexpr (std::is_base_of_v<Tracked, T>) {
            if (object) _life = object->Life();
        }
    }

    // False when it is empty, or its object is destroyed.
    explicit operator bool() const { return _object && (!_life.Bound() || _life.Alive()); }
    [[nodiscard]] std::type_index Type() const { return _type; }

    // Null when false. Throws std::bad_cast when it was bound as another type.
    template <class T>
    [[nodiscard]] T* As() const {
        if (!*this) return nullptr;
        // The match is exact, base classes included: a cast from void* cannot adjust the address,
        // so the object must have been converted to T before it was wrapped.
        if (_type != typeid(T)) throw std::bad_cast();
        return static_cast<T*>(_object.get());
    }

private:
    std::shared_ptr<void> _object;
    std::type_index _type = typeid(void);
    Lifetime _life;
};

// Services by type, all with one lifetime.
class IContainer {
public:
    virtual ~IContainer() = default;

    [[nodiscard]] virtual BindContext GetBindContext() const = 0;
    [[nodiscard]] virtual bool Contains(std::type_index type) const = 0;
    virtual void Bind(Service obj, std::type_index type) = 0;
    virtual void Unbind(std::type_index type) = 0;
    [[nodiscard]] virtual Service Resolve(std::type_index type) const = 0;
    virtual void Clear() = 0;
    virtual void Destroy() {}

    template <class T>
    [[nodiscard]] bool Contains() const {
        return Contains(typeid(T));
    }
    // The key is the pointer's static type. A shared_ptr<Derived> is filed under Derived, and
    // Resolve<Base> will not find it.
    template <class T>
    void Bind(std::shared_ptr<T> obj) {
        Bind(Service(std::move(obj)), typeid(T));
    }
    template <class T>
    void Unbind() {
        Unbind(typeid(T));
    }
    // Only if this very object is the one bound.
    template <class T>
    void Unbind(T* obj) {
        // Without the check, a null obj would equal the null that Resolve gives for a missing
        // service, and a dead entry would be erased.
        if (obj && Resolve<T>() == obj) Unbind<T>();
    }
    template <class T>
    [[nodiscard]] T* Resolve() const {
        return Resolve(typeid(T)).template As<T>();
    }
};

class Container final : public IContainer {
public:
    using IContainer::Bind;
    using IContainer::Contains;
    using IContainer::Resolve;
    using IContainer::Unbind;

    explicit Container(BindContext bindContext) : _bindContext(bindContext) {}

    [[nodiscard]] BindContext GetBindContext() const override { return _bindContext; }
    // Tells only whether there is an entry; its object may be null or already destroyed.
    [[nodiscard]] bool Contains(std::type_index type) const override { return _register.contains(type); }
    void Bind(Service obj, std::type_index type) override { _register[type] = std::move(obj); }
    void Unbind(std::type_index type) override { _register.erase(type); }
    [[nodiscard]] Service Resolve(std::type_index type) const override {
        // The caller gets a copy, which keeps a shared object alive even if it is unbound
        // meanwhile.
        return Contains(type) ? _register.at(type) : Service();
    }
    void Clear() override { _register.clear(); }

private:
    std::unordered_map<std::type_index, Service> _register;
    BindContext _bindContext;
};

}  // namespace Vosk::Inject
