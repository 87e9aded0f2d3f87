#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/math/Math.h"

// The layers, states and transitions that a StateAnimator runs. In JSON:
//
//   {"clips": ["clips/face", ...],
//    "parameters": {"LoopType": "int", "Blink": "trigger", "LookX": "float", "Wet": "bool"},
//    "layers": [{"name": "Base", "weight": 1, "additive": false, "any": [transitions from every other state],
//                "states": {"idle": {...}, ...}}]}
//
// A layer begins in its first state. A state has, all optional: "clip", or "blend": {"x": parameter, "y": parameter,
// "clips": [[clip, x, y], ...]} (without y for one dimension); "speed"; "time": a parameter that holds its normalized
// time; "tag"; "enter" and "exit": lists of events; "to": its transitions, of which the first that holds is taken.
// A transition is {"state": name, "when": ["Blink", "!Wet", "LoopType == 3", "LookX > 0.5"], "exitTime": normalized,
// "duration": seconds (0.2), "offset": normalized}. It holds from its exit time on, which is 1 when it has no
// conditions. One from "any" may cut into a fade, and may lead to the current state only with "self": true.
class StateMachine {
public:
    enum class Test { Set, Clear, Equal, NotEqual, Greater, Less };

    struct Parameter {
        Name name;
        bool isTrigger = false;
    };
    struct Condition {
        int parameter;
        Test test;
        float value;
    };
    struct Transition {
        int state;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float duration;
        float offset;
        bool toSelf;
    };
    struct Motion {
        std::shared_ptr<Clip> clip;
        Vec2 at;
    };
    struct State {
        Name name;
        Name tag;
        std::vector<Motion> motions;
        int blendX = -1;
        int blendY = -1;
        int timeParameter = -1;
        float speed = 1.0f;
        std::vector<AnimationEvent> onEnter;
        std::vector<AnimationEvent> onExit;
        std::vector<Transition> transitions;
    };
    struct Layer {
        Name name;
        float weight = 1.0f;
        bool additive = false;
        std::vector<State> states;
        std::vector<Transition> fromAny;
    };

    // Throws AssetError or JsonError.
    static std::shared_ptr<StateMachine> Load(std::string_view name);
    // `clips` may also be an object that holds the clips themselves.
    static std::shared_ptr<StateMachine> FromJson(const Json& json);

    // -1 when there is none.
    [[nodiscard]] int FindParameter(Name name) const;

    std::vector<std::shared_ptr<Clip>> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};
