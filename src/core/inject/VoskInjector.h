#pragma once

#include <memory>

#include "core/inject/Container.h"

namespace Vosk::Inject {

class BaseLazyResolver {
public:
    virtual ~BaseLazyResolver() = default;
    virtual void Clear() = 0;
    [[nodiscard]] virtual std::type_index GetValueType() const = 0;
};

template <class T>
class LazyResolver;

// Where the program's services are found: `VoskInjector::Resolve<ISaveSystem>()`. Main thread only.
class VoskInjector {
public:
    // Replaces what was bound as T in that context. Name T: `Bind<ISaveSystem>(saveSystem, ...)`.
    template <class T>
    static void Bind(std::shared_ptr<std::type_identity_t<T>> obj, BindContext bindContext) {
        Bind(Service(std::move(obj)), typeid(T), bindContext);
    }
    // For what something else owns, such as a component.
    template <class T>
    static void Bind(std::type_identity_t<T>* obj, BindContext bindContext) {
        Bind(Service(obj), typeid(T), bindContext);
    }
    static void Bind(Service obj, std::type_index type, BindContext bindContext);

    // Null when there is none. A binding for the whole run hides one for the scene.
    template <class T>
    static T* Resolve() {
        return Resolve(typeid(T)).template As<T>();
    }
    static Service Resolve(std::type_index type);

    template <class T>
    static bool Contains() {
        return Contains(typeid(T));
    }
    static bool Contains(std::type_index type);

    template <class T>
    static void Unbind() {
        Unbind(typeid(T));
    }
    static void Unbind(std::type_index type);

    // The one handle for T, which lasts as long as the program.
    template <class T>
    static LazyResolver<T>& LazyResolve() {
        if (!GetLazyResolver<T>()) AddLazyResolver(std::make_unique<LazyResolver<T>>());
        return *GetLazyResolver<T>();
    }
    template <class T>
    static LazyResolver<T>* GetLazyResolver() {
        return static_cast<LazyResolver<T>*>(GetLazyResolver(typeid(T)));
    }
    static BaseLazyResolver* GetLazyResolver(std::type_index type);

    // Before the first scene: has the scene's bindings dropped whenever one unloads.
    static void HookSceneUnload();
    // Lets go of every service, so that they end before the engine does.
    static void UnbindAll();

private:
    static void AddLazyResolver(std::unique_ptr<BaseLazyResolver> resolver);
};

// Finds its service when first asked, and keeps it until a scene unloads or the type is unbound.
template <class T>
class LazyResolver final : public BaseLazyResolver {
public:
    T* Value() {
        if (!_value) _value = VoskInjector::Resolve(typeid(T));
        return _value.template As<T>();
    }
    void Clear() override { _value = {}; }
    [[nodiscard]] std::type_index GetValueType() const override { return typeid(T); }

private:
    Service _value;
};

}  // namespace Vosk::Inject
