#pragma once

#include <unordered_map>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

// Mixes clips in layers and writes the result to the nodes below a root. Both kinds of player stand on it.
// The clips must outlive it.
class Pose {
public:
    // What to do with a property that no clip has touched in this round.
    enum class Untouched { Leave, Rest };

    void Begin();
    // Adds to the layer being mixed. The weights within a layer should sum to at most 1.
    void Sample(Node& root, const Clip& clip, float time, float weight);
    void EndLayer(float weight, bool additive);
    void Apply(Untouched untouched);

private:
    enum class Kind { X, Y, Z, RotationX, RotationY, RotationZ, Scale, ScaleX, ScaleY, ScaleZ, Active, Custom };

    struct Channel {
        Kind kind;
        Name property;
        float rest;
        float value = 0.0f;
        float layerSum = 0.0f;
        float layerWeight = 0.0f;
        bool touched = false;
    };
    struct Target {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::vector<int> channels;
    };

    const std::vector<int>& Bind(Node& root, const Clip& clip);
    int ChannelOf(Node& node, Name property);
    static Channel NewChannel(const Node& node, Name property);
    void WritePose(const Target& target, Untouched untouched) const;
    void WriteOthers(size_t target, Untouched untouched) const;

    std::vector<Channel> _channels;
    std::vector<Target> _targets;
    std::vector<int> _inLayer;
    std::unordered_map<const Clip*, std::vector<int>> _bindings;  // a channel for each track, or -1
};
