/*
 * Blends sampled clip values into channels, one for each animated property of a node, and writes
 * the result to the nodes. A round runs Begin, then for each layer its Sample calls and one
 * EndLayer, then Apply. Sample gathers weighted sums, EndLayer folds them into the running value,
 * and Apply turns values into transforms, activity and component properties. The first sampling of
 * a clip makes its channels and takes each new node's transform as the base for later poses.
 */
#include "engine/anim/Pose.h"

#include "engine/anim/Animatable.h"
#include "engine/scene/Node.h"

void Pose::Begin() {
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
        channel.touched = false;
    }
}

void Pose::Sample(Node& root, const Clip& clip, float time, float weight) {
    // With only positive weights let in, a zero layerWeight below means that the channel is not
    // yet listed in this layer, and EndLayer has no zero cover to divide by.
    if (weight <= 0.0f) return;
    const std::vector<int>& channels = Bind(root, clip);
    for (size_t track = 0; track < channels.size(); ++track) {
        if (channels[track] < 0) continue;
        Channel& channel = _channels[size_t(channels[track])];
        if (channel.layerWeight == 0.0f) _inLayer.push_back(channels[track]);
        channel.layerSum += clip.tracks[track].curve.Evaluate(time) * weight;
        channel.layerWeight += weight;
    }
}

// Example: the value so far is 2 and one clip gives 6 at weight 0.5, so sum is 3 and cover 0.5. At
// layer weight 1 that makes Lerp(2, 6, 0.5) = 4. An additive layer adds the distance from rest
// instead: with rest 1, a sum of 0.75 and a cover of 0.5 add 0.25.
void Pose::EndLayer(float weight, bool additive) {
    for (const int index : _inLayer) {
        Channel& channel = _channels[size_t(index)];
        const float sum = std::exchange(channel.layerSum, 0.0f);
        const float cover = std::exchange(channel.layerWeight, 0.0f);
        if (additive) {
            channel.value += (sum - channel.rest * cover) * weight;
        } else {
            channel.value = Lerp(channel.value, sum / cover, cover * weight);
        }
        channel.touched = true;
    }
    _inLayer.clear();
}

void Pose::Apply(Untouched untouched) {
    // By index: switching a node on may start another clip on this very player.
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (!_targets[i].node) continue;
        WritePose(_targets[i], untouched);
        WriteOthers(i, untouched);
    }
}

// Position is an offset from the base, rotation a turn applied to it, scale a factor of it. The
// range checks rely on the order of Kind.
void Pose::WritePose(const Target& target, Untouched untouched) const {
    Node& node = *target.node;
    Vec3 position = node.LocalPosition();
    Vec3 scale = node.LocalScale();
    Vec3 turn;
    Vec3 stretch(1.0f);
    glm::bvec3 stretched(false);
    bool turned = false;
    for (const int index : target.channels) {
        const Channel& channel = _channels[size_t(index)];
        if (!channel.touched && untouched == Untouched::Leave) continue;
        if (channel.kind <= Kind::Z) {
            const int axis = int(channel.kind) - int(Kind::X);
            position[axis] = target.position[axis] + channel.value;
        } else if (channel.kind <= Kind::RotationZ) {
            turn[int(channel.kind) - int(Kind::RotationX)] = channel.value;
            turned = true;
        } else if (channel.kind == Kind::Scale) {
            stretch *= channel.value;
            stretched = glm::bvec3(true);
        } else if (channel.kind <= Kind::ScaleZ) {
            const int axis = int(channel.kind) - int(Kind::ScaleX);
            stretch[axis] *= channel.value;
            stretched[axis] = true;
        }
    }
    node.SetLocalPosition(position);
    // Axes that no scale channel drives keep the node's present scale. A scale of 2 with a scaleX
    // of 0.5 stretches by (1, 2, 2).
    node.SetLocalScale(glm::mix(scale, target.scale * stretch, stretched));
    if (turned) node.SetLocalRotation(target.rotation * FromEuler(turn));
}

void Pose::WriteOthers(size_t target, Untouched untouched) const {
    Node& node = *_targets[target].node;
    for (size_t i = 0; i < _targets[target].channels.size(); ++i) {
        // A copy, because SetActive may start a clip that adds channels and so moves the contents
        // of the vector.
        const Channel channel = _channels[size_t(_targets[target].channels[i])];
        if (!channel.touched && untouched == Untouched::Leave) continue;
        if (channel.kind == Kind::Active) node.SetActive(channel.value >= 0.5f);
        if (channel.kind != Kind::Custom) continue;
        for (const auto& component : node.Components()) {
            if (auto* animatable = dynamic_cast<Animatable*>(component.get())) {
                animatable->Animate(channel.property, channel.value);
            }
        }
    }
}

// Resolves a clip's tracks once and keeps the answer. A track without a node still takes a place,
// as -1, so that indexes match the clip's tracks.
const std::vector<int>& Pose::Bind(Node& root, const Clip& clip) {
    const auto [binding, isNew] = _bindings.try_emplace(&clip);
    if (!isNew) return binding->second;
    for (const Clip::Track& track : clip.tracks) {
        Node* node = track.node.empty() ? &root : root.Find(track.node);
        binding->second.push_back(node ? ChannelOf(*node, track.property) : -1);
    }
    return binding->second;
}

int Pose::ChannelOf(Node& node, Name property) {
    auto target = std::ranges::find(_targets, &node, [](const Target& known) { return known.node.Get(); });
    if (target == _targets.end()) {
        target = _targets.insert(target, {&node, node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
    }
    for (const int index : target->channels) {
        if (_channels[size_t(index)].property == property) return index;
    }
    _channels.push_back(NewChannel(node, property));
    return target->channels.emplace_back(int(_channels.size()) - 1);
}

Pose::Channel Pose::NewChannel(const Node& node, Name property) {
    static const Channel kKnown[] = {
        {Kind::X, "x", 0.0f},
        {Kind::Y, "y", 0.0f},
        {Kind::Z, "z", 0.0f},
        {Kind::RotationX, "rotationX", 0.0f},
        {Kind::RotationY, "rotationY", 0.0f},
        {Kind::RotationZ, "rotation", 0.0f},
        {Kind::Scale, "scale", 1.0f},
        {Kind::ScaleX, "scaleX", 1.0f},
        {Kind::ScaleY, "scaleY", 1.0f},
        {Kind::ScaleZ, "scaleZ", 1.0f},
        {Kind::Active, "active", 1.0f},
        {Kind::Custom, "alpha", 1.0f},
        {Kind::Custom, "red", 1.0f},
        {Kind::Custom, "green", 1.0f},
        {Kind::Custom, "blue", 1.0f},
    };
    const auto known = std::ranges::find(kKnown, property, &Channel::property);
    Channel channel = known != std::end(kKnown) ? *known : Channel{Kind::Custom, property, 0.0f};
    if (channel.kind == Kind::Active && !node.ActiveSelf()) channel.rest = 0.0f;
    // Channels are made after Begin has run, so a new one must start at rest by itself; a scale
    // would otherwise blend from 0.
    channel.value = channel.rest;
    return channel;
}
