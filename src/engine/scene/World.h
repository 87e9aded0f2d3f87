#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/Node.h"

// Owns every node and calls their components. The app drives it; game code has no need of it.
class World {
public:
    // OnFrameBegin, while the clock and the input are still those of the last frame.
    static void BeginFrame();
    // From the starts to the last OnLateFrame.
    static void Step();
    // Carries out the frame's Destroy calls.
    static void FlushDestroyed();
    // Destroys the scene at once; the nodes kept across scenes too if asked.
    static void Clear(bool persistentToo);
    // Deactivates every node but those kept across scenes.
    static void SwitchOffScene();

    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();

private:
    friend class Component;
    friend class Node;
    friend void Build(const std::function<void()>& build);

    static Node& NewNode(std::string name);
    static std::vector<Node*>& TopLevel();
    static void Added(Component& component);
    // Brings a component's created and live states in line with its flags.
    static void Refresh(Component& component);
    static void Doom(Node& node);
    static void Doom(Component& component);
    static void RunBuilder(const std::function<void()>& build);

    static void StartPending();
    static void CollectUnstarted(const Node& node, std::vector<Ref<Component>>& found);
    static void Pass(void (Component::*callback)(), CallOrder first, CallOrder last);
    template <class... Args>
    static void Broadcast(void (Component::*callback)(Args...), Args... args);

    static void TearDown(const std::vector<Node*>& roots, const std::vector<Component*>& loose);
    static void Dismiss(std::span<Component* const> components);
    static void Free(const std::vector<Node*>& nodes, const std::vector<Component*>& components);
    static void MarkDying(Node& node, std::vector<Node*>& nodes);
};
