/*
 * Holds the services in two containers, one for each BindContext, and the lazy resolvers that
 * remember what they found. Resolve asks the containers in turn. Whatever removes bindings must
 * also clear the resolvers, since a remembered Service would keep a shared object alive and go on
 * handing it out.
 */
#include "core/inject/VoskInjector.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/Scenes.h"

namespace Vosk::Inject {
namespace {

// In the order they are searched.
std::array<Container, 2> containers{Container(BindContext::DontUnbind), Container(BindContext::UnbindOnSceneChange)};
// Held by pointer, so that the references LazyResolve gives out survive the vector's growth.
std::vector<std::unique_ptr<BaseLazyResolver>> lazyResolvers;

// Empties the resolvers but keeps them, as callers may hold references to them.
void ClearLazyResolvers() {
    for (const auto& resolver : lazyResolvers) {
        resolver->Clear();
    }
}

void OnSceneUnloaded(const SceneInfo&) {
    for (Container& container : containers) {
        if (container.GetBindContext() == BindContext::UnbindOnSceneChange) container.Clear();
    }
    // Also clears those that found a service for the whole run; they look it up again when next
    // asked.
    ClearLazyResolvers();
}

}  // namespace

void VoskInjector::Bind(Service obj, std::type_index type, BindContext bindContext) {
    const auto container = std::ranges::find(containers, bindContext, &Container::GetBindContext);
    if (container != containers.end()) container->Bind(std::move(obj), type);
}

Service VoskInjector::Resolve(std::type_index type) {
    for (const Container& container : containers) {
        // A service whose object is destroyed counts as false, so the search moves on to the next
        // container.
        if (Service found = container.Resolve(type)) return found;
    }
    return {};
}

bool VoskInjector::Contains(std::type_index type) {
    return std::ranges::any_of(containers, [&](const Container& container) { return container.Contains(type); });
}

void VoskInjector::Unbind(std::type_index type) {
    for (Container& container : containers) {
        container.Unbind(type);
    }
    if (BaseLazyResolver* resolver = GetLazyResolver(type)) resolver->Clear();
}

BaseLazyResolver* VoskInjector::GetLazyResolver(std::type_index type) {
    const auto found = std::ranges::find(lazyResolvers, type, &BaseLazyResolver::GetValueType);
    return found == lazyResolvers.end() ? nullptr : found->get();
}

void VoskInjector::AddLazyResolver(std::unique_ptr<BaseLazyResolver> resolver) {
    lazyResolvers.push_back(std::move(resolver));
}

void VoskInjector::HookSceneUnload() {
    // Removing first keeps a second call from adding the handler twice.
    Scenes::Unloaded().Remove(&OnSceneUnloaded);
    Scenes::Unloaded().Add(&OnSceneUnloaded);
}

void VoskInjector::UnbindAll() {
    ClearLazyResolvers();
    for (Container& container : containers) {
        container.Clear();
    }
}

}  // namespace Vosk::Inject
