#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Name.h"
#include "engine/math/Curve.h"

// Once stops at its end and leaves the last pose; Hold keeps playing that pose.
enum class Wrap { Once, Loop, PingPong, Hold };

// A moment in a clip, or the entry to or exit from a state, that the game hears of.
struct AnimationEvent {
    Name name;
    float time = 0.0f;
    float number = 0.0f;  // its argument, if a number or a bool
    std::string text;     // its argument, if a string
    int layer = 0;        // of the state machine

    // "Name" or ["Name", argument], from the item at `first` on.
    static AnimationEvent FromJson(const Json& json, size_t first = 0);
};

// Curves for the nodes below a player. A file under content/clips/ holds clips by name:
//
//   "Hop": {"wrap": "once|loop|pingPong|hold", "length": 0.6 (else the last key's time),
//           "tracks": {"body": {"y": curve, "scaleY": curve}, "": {...}},
//           "events": [[0.5, "Landed"], [0.6, "Say", "hello"]]}
//
// A track names a node as Node::Find does; "" is the player's own, and one that is not there is skipped. Values are
// relative to the node's rest pose, which is its pose when a clip first touches it, so one clip fits many things:
// "x", "y" and "z" are added, "rotation" (about z), "rotationX" and "rotationY" turn it further, and "scale" (all
// axes), "scaleX", "scaleY" and "scaleZ" multiply. "active" switches the node, on from 0.5. Any other property goes
// to the node's Animatable components as it is; "alpha", "red", "green" and "blue" rest at 1 and the others at 0.
class Clip {
public:
    struct Track {
        std::string node;
        Name property;
        Curve curve;
    };

    // "clips/icons#Hop". Both throw AssetError.
    static std::shared_ptr<Clip> Load(std::string_view name);
    static std::vector<std::shared_ptr<Clip>> LoadAll(std::string_view file);
    static std::shared_ptr<Clip> FromJson(Name name, const Json& json);

    // Where in the clip a player is that has run for `time`.
    [[nodiscard]] float Wrapped(float time, Wrap mode) const;
    // Appends the events passed on the way: those from `from` on and before `to`, or at the end when it is reached.
    void CollectEvents(float from, float to, Wrap mode, std::vector<AnimationEvent>& passed) const;

    Name name;
    float length = 0.0f;
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};
