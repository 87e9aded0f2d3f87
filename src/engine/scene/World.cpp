/*
 * Owns the nodes and runs the callbacks of their components. While a builder runs, new components
 * wait in beingBuilt; after it, Refresh creates and enables them. StartPending starts those that
 * are live and files them under their CallOrder, where Pass finds them. Destroying only queues:
 * FlushDestroyed later takes the queues and tears their contents down, callbacks first and memory
 * last. Callbacks may call back into these functions, so lists are often held as Refs or taken
 * over whole.
 */
#include "engine/scene/World.h"

#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/task/Scheduler.h"

namespace {

std::vector<std::unique_ptr<Node>> store;
std::vector<Node*> topLevel;

int builderDepth = 0;
std::vector<Ref<Component>> beingBuilt;
bool startsPending = false;
std::array<std::vector<Ref<Component>>, size_t(CallOrder::Last) + 1> started;
float fixedTimeOwed = 0.0f;

std::vector<Ref<Node>> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

template <class... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
    try {
        (component.*callback)(args...);
    } catch (...) {
        // Still inside the catch, so the bare throw raises the caught exception again, now under
        // Guarded, and the caller's loop goes on.
        Guarded(component.GetNode().name, [] { throw; });
    }
}

std::vector<Ref<Component>> AllComponents() {
    std::vector<Ref<Component>> all;
    for (const Node* top : topLevel) {
        const std::vector<Component*> below = top->AllInChildren<Component>(true);
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

template <class T>
std::vector<T*> TakeLiving(std::vector<Ref<T>>& list) {
    std::vector<T*> living(list.begin(), list.end());
    list.clear();
    std::erase(living, nullptr);
    return living;
}

}  // namespace

void Build(const std::function<void()>& build) {
    World::RunBuilder(build);
}

void World::RunBuilder(const std::function<void()>& build) {
    // Where this builder's own components begin: if it fails with 3 waiting from outside and 2 of
    // its own, only the last 2 are doomed.
    const size_t before = beingBuilt.size();
    ++builderDepth;
    try {
        build();
    } catch (...) {
        // Half-wired components must never run.
        --builderDepth;
        doomedComponents.insert(doomedComponents.end(), beingBuilt.begin() + ptrdiff_t(before), beingBuilt.end());
        beingBuilt.resize(before);
        throw;
    }
    if (--builderDepth > 0) return;

    // All count as built first, so that a callback which activates a later node finds it ready.
    const std::vector<Component*> built = TakeLiving(beingBuilt);
    for (Component* component : built) {
        component->_built = true;
    }
    for (Component* component : built) {
        Refresh(*component);
    }
}

Node& World::NewNode(std::string name) {
    Node& node = *store.emplace_back(new Node(std::move(name)));
    node._slot = store.size() - 1;
    topLevel.push_back(&node);
    return node;
}

std::vector<Node*>& World::TopLevel() {
    return topLevel;
}

void World::Added(Component& component) {
    if (builderDepth > 0) return beingBuilt.push_back(&component);
    component._built = true;
    Refresh(component);
}

// Brings a component's callbacks into line with its state; without a change it does nothing. Each
// flag is set before its callback, so a nested call does not repeat it.
void World::Refresh(Component& component) {
    if (!component._built) return;
    const auto present = [&] { return !component._dying && component._node->_activeInHierarchy; };
    if (present() && !std::exchange(component._created, true)) Call(component, &Component::OnCreate);

    // Asked anew, as OnCreate may have disabled the component or switched its node off.
    const bool live = present() && component._enabled;
    if (live == std::exchange(component._live, live)) return;
    startsPending |= live && !component._started;
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::BeginFrame() {
    Pass(&Component::OnFrameBegin, CallOrder::Input, CallOrder::Last);
}

void World::Step() {
    StartPending();
    // The remainder carries over: with a step of 0.02 and 0.05 owed, two passes run and 0.01
    // stays.
    for (fixedTimeOwed += Time::Delta(); fixedTimeOwed >= Time::FixedStep(); fixedTimeOwed -= Time::FixedStep()) {
        Pass(&Component::OnFixedStep, CallOrder::Input, CallOrder::Last);
    }
    Pass(&Component::OnFrame, CallOrder::Input, CallOrder::Root);
    Scheduler::RunFrame();
    Pass(&Component::OnFrame, CallOrder::AfterTasks, CallOrder::Last);
    Pass(&Component::OnLateFrame, CallOrder::Input, CallOrder::Last);
}

void World::StartPending() {
    // An OnStart may bring others to life, which sets the flag again, so rounds repeat until none
    // does.
    while (std::exchange(startsPending, false)) {
        std::vector<Ref<Component>> unstarted;
        for (const Node* top : topLevel) {
            CollectUnstarted(*top, unstarted);
        }
        for (Component* component : unstarted) {
            // An earlier OnStart may have switched it off; it stays unstarted, and Refresh raises
            // the flag when it is live again.
            if (!component || !component->_live) continue;
            component->_started = true;
            started[size_t(component->Order())].emplace_back(component);
            Call(*component, &Component::OnStart);
        }
    }
}

void World::CollectUnstarted(const Node& node, std::vector<Ref<Component>>& found) {
    if (!node._activeSelf) return;
    for (const Node* child : node._children) {
        CollectUnstarted(*child, found);
    }
    for (const auto& component : node._components) {
        if (component->_live && !component->_started) found.emplace_back(component.get());
    }
}

void World::Pass(void (Component::*callback)(), CallOrder first, CallOrder last) {
    for (size_t order = size_t(first); order <= size_t(last); ++order) {
        // A disabled component keeps its place and is passed over until it is live again.
        for (Component* component : started[order]) {
            if (component && component->_live) Call(*component, callback);
        }
    }
}

// A node queued twice is torn down once, as MarkDying stops at a node already marked.
void World::Doom(Node& node) {
    doomedNodes.emplace_back(&node);
}

void World::Doom(Component& component) {
    doomedComponents.emplace_back(&component);
}

void World::FlushDestroyed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        TearDown(TakeLiving(doomedNodes), TakeLiving(doomedComponents));
    }
}

void World::Clear(bool persistentToo) {
    for (Component* component : AllComponents()) {
        if (component && component->_created) Call(*component, &Component::OnSceneEnding);
    }
    // Destruction callbacks may leave new nodes behind.
    while (true) {
        for (Node* top : topLevel) {
            if (persistentToo || !top->_persistent) Doom(*top);
        }
        if (doomedNodes.empty()) break;
        FlushDestroyed();
    }
    // Time owed to the old scene would give the next one extra fixed steps.
    fixedTimeOwed = 0.0f;
}

void World::SwitchOffScene() {
    for (Node* top : std::vector(topLevel)) {
        if (!top->_persistent) top->SetActive(false);
    }
}

void World::MarkDying(Node& node, std::vector<Node*>& nodes) {
    if (std::exchange(node._dying, true)) return;
    nodes.push_back(&node);
    for (Node* child : node._children) {
        MarkDying(*child, nodes);
    }
}

void World::TearDown(const std::vector<Node*>& roots, const std::vector<Component*>& loose) {
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    const auto condemn = [&](Component* component) {
        if (!std::exchange(component->_dying, true)) components.push_back(component);
    };
    std::ranges::for_each(loose, condemn);
    for (Node* root : roots) {
        MarkDying(*root, nodes);
    }

    // Callbacks may hang further nodes and components on what is dying, so gather until nothing is added.
    size_t told = 0;
    do {
        // Only loose components are in the first batch; those of the nodes follow. With one loose
        // and a node that has two, told goes from 0 to 1, then to 3, and the loop ends if
        // callbacks add nothing.
        const std::span batch = std::span(components).subspan(told);
        told = components.size();
        Dismiss(batch);
        // By index, since MarkDying appends to nodes during the walk and the new ones are visited
        // too.
        for (size_t i = 0; i < nodes.size(); ++i) {
            for (Node* child : nodes[i]->_children) {
                MarkDying(*child, nodes);
            }
            for (const auto& component : nodes[i]->_components) {
                condemn(component.get());
            }
        }
    } while (told < components.size());

    for (Component* component : components) {
        component->Expire();
    }
    for (Node* node : nodes) {
        node->Expire();
    }
    // While the memory that their locals point at is still there.
    Scheduler::DropOrphans();
    Free(nodes, components);
}

void World::Dismiss(std::span<Component* const> components) {
    // With _dying set, Refresh can only disable, so the whole batch has had its OnDisable before
    // the first OnDestroy.
    for (Component* component : components) {
        Refresh(*component);
    }
    for (Component* component : components) {
        if (component->_created) Call(*component, &Component::OnDestroy);
        // After OnDestroy, to cancel also what it started.
        component->StopRoutines();
    }
}

void World::Free(const std::vector<Node*>& nodes, const std::vector<Component*>& components) {
    for (Component* component : components) {
        auto& owned = component->_node->_components;
        const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
        // Held until the end of the loop body, so that the destructor runs when the node no longer
        // lists the component.
        const std::unique_ptr<Component> last = std::move(*place);
        owned.erase(place);
    }
    for (Node* node : nodes) {
        // A dying parent's list goes with it. This loop reads _parent, so it ends before the first
        // node is freed.
        if (!node->_parent || !node->_parent->_dying) std::erase(node->Siblings(), node);
    }
    for (Node* node : nodes) {
        // The last node moves into the gap: of slots 0 to 4, freeing 1 puts the node from 4 there,
        // with its _slot corrected first.
        store.back()->_slot = node->_slot;
        std::swap(store[node->_slot], store.back());
        store.pop_back();
    }
    for (auto& list : started) {
        std::erase_if(list, [](const Ref<Component>& component) { return !component; });
    }
}

// Unlike Pass, this also reaches components that are disabled or not started, once they are
// created and while their node is active.
template <class... Args>
void World::Broadcast(void (Component::*callback)(Args...), Args... args) {
    for (Component* component : AllComponents()) {
        if (component && component->_created && component->_node->_activeInHierarchy)
            Call(*component, callback, args...);
    }
}

void World::SendPause(bool paused) {
    Broadcast(&Component::OnPause, paused);
}

void World::SendFocus(bool focused) {
    Broadcast(&Component::OnFocus, focused);
}

void World::SendQuit() {
    Broadcast(&Component::OnQuit);
}
