/*
 * Builds a state machine from JSON and turns the names in it into indexes, so that running it
 * needs no lookups by name for conditions or transitions. FromJson reads clips and parameters
 * first and layers last, because LayerReader resolves names against the lists already filled.
 * Those indexes hold only while the parameters and states keep their order. A name that matches
 * nothing is reported through Fail on the JSON value that holds it.
 */
#include "engine/anim/StateMachine.h"

#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"

namespace {

// In seconds, for transitions that give no duration.
constexpr float kDefaultFade = 0.2f;

// Reads the layers of a machine whose clips and parameters are known, turning names into indexes.
class LayerReader {
public:
    LayerReader(const StateMachine& machine, const Json& json) : _machine(machine), _json(json) {}

    [[nodiscard]] StateMachine::Layer Read() const {
        StateMachine::Layer layer{_json["name"].String(""), _json["weight"].Float(1.0f), _json["additive"].Bool(false)};
        for (const auto& [name, state] : _states) {
            layer.states.push_back(ReadState(name, state));
        }
        // StateAnimator starts each layer in state 0 and reads it without a check, so even an
        // empty layer needs one state.
        if (layer.states.empty()) layer.states.emplace_back();
        layer.fromAny = ReadTransitions(_json["any"]);
        return layer;
    }

private:
    [[nodiscard]] StateMachine::State ReadState(Name name, const Json& json) const {
        StateMachine::State state{name, json["tag"].String("")};
        // A plain clip is a blend of one motion at the origin; with no other motion to take from
        // it, its weight is 1.
        if (json.Has("clip")) state.motions.push_back({ClipNamed(json["clip"])});
        const Json blend = json["blend"];
        for (const Json& motion : blend["clips"].Items()) {
            // Each entry is [clip, x, y]. Without y the motions lie on one line, and blending is
            // between neighbours on it.
            state.motions.push_back({ClipNamed(motion[0]), {motion[1].Float(), motion[2].Float(0.0f)}});
        }
        state.blendX = OptionalParameter(blend["x"]);
        state.blendY = OptionalParameter(blend["y"]);
        state.timeParameter = OptionalParameter(json["time"]);
        state.speed = json["speed"].Float(1.0f);
        state.onEnter = ReadEvents(json["enter"]);
        state.onExit = ReadEvents(json["exit"]);
        state.transitions = ReadTransitions(json["to"]);
        return state;
    }

    static std::vector<AnimationEvent> ReadEvents(const Json& list) {
        std::vector<AnimationEvent> events;
        for (const Json& event : list.Items()) {
            events.push_back(AnimationEvent::FromJson(event));
        }
        return events;
    }

    [[nodiscard]] std::vector<StateMachine::Transition> ReadTransitions(const Json& list) const {
        std::vector<StateMachine::Transition> transitions;
        for (const Json& json : list.Items()) {
            StateMachine::Transition transition{.state = StateNamed(json["state"]),
                                                .duration = json["duration"].Float(kDefaultFade),
                                                .offset = json["offset"].Float(0.0f),
                                                .toSelf = json["self"].Bool(false)};
            for (const Json& condition : json["when"].Items()) {
                transition.conditions.push_back(ReadCondition(condition));
            }
            // Without this default, a transition that has neither conditions nor an exit time
            // would be taken at the first chance. One that has conditions alone keeps exitTime
            // unset and may go as soon as they hold.
            if (json.Has("exitTime") || transition.conditions.empty())
                transition.exitTime = json["exitTime"].Float(1.0f);
            transitions.push_back(transition);
        }
        return transitions;
    }

    // Splits at spaces: "LoopType == 3" gives a name, a comparison and a number, "Blink" just a
    // name, which tests for Set, and "!Wet" tests for Clear. The spaces matter, since "LookX>0.5"
    // would be read as one long name and fail as an unknown parameter.
    [[nodiscard]] StateMachine::Condition ReadCondition(const Json& json) const {
        using enum StateMachine::Test;
        std::istringstream words(json.String());
        std::string name, comparison;
        float value = 0.0f;
        words >> name >> comparison >> value;
        if (name.starts_with('!')) return {ParameterNamed(name.substr(1), json), Clear, 0.0f};
        if (comparison.empty()) return {ParameterNamed(name, json), Set, 0.0f};

        const std::map<std::string, StateMachine::Test> tests{
            {"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};
        // Checked after the short forms, because those leave the stream failed as well: they have
        // no number to read.
        if (words.fail() || !tests.contains(comparison)) json.Fail("is no condition");
        return {ParameterNamed(name, json), tests.at(comparison), value};
    }

    [[nodiscard]] int ParameterNamed(Name name, const Json& where) const {
        const int index = _machine.FindParameter(name);
        if (index < 0) where.Fail("names no parameter");
        return index;
    }

    // The -1 for an absent name reads as 0 in StateAnimator, and as timeParameter it lets time run
    // by itself.
    [[nodiscard]] int OptionalParameter(const Json& name) const {
        return name.IsNull() ? -1 : ParameterNamed(name.String(), name);
    }

    // The index is a position in _states, which Read follows when it fills the layer's states. All
    // names are known before the first state is read, so a transition may lead to a later state or
    // back to its own.
    [[nodiscard]] int StateNamed(const Json& name) const {
        const auto found = std::ranges::find(_states, name.String(), &std::pair<std::string, Json>::first);
        if (found == _states.end()) name.Fail("names no state of its layer");
        return int(found - _states.begin());
    }

    [[nodiscard]] std::shared_ptr<Clip> ClipNamed(const Json& name) const {
        const auto found = std::ranges::find(_machine.clips, Name(name.String()), &Clip::name);
        if (found == _machine.clips.end()) name.Fail("names no clip");
        return *found;
    }

    const StateMachine& _machine;
    Json _json;
    // Must stay declared after _json, since members are initialized in order of declaration and
    // this one reads from it.
    std::vector<std::pair<std::string, Json>> _states = _json["states"].Members();
};

}  // namespace

std::shared_ptr<StateMachine> StateMachine::Load(std::string_view name) {
    return Assets::Shared<StateMachine>(name, [name] { return FromJson(Json::Load(name)); });
}

std::shared_ptr<StateMachine> StateMachine::FromJson(const Json& json) {
    const auto machine = std::make_shared<StateMachine>();
    const Json clips = json["clips"];
    if (clips.IsObject()) {
        for (const auto& [name, clip] : clips.Members()) {
            machine->clips.push_back(Clip::FromJson(name, clip));
        }
    } else {
        // Each entry names a file, and all clips of that file join the list. ClipNamed takes the
        // first match, so of two clips with one name the earlier is used.
        for (const Json& file : clips.Items()) {
            std::ranges::copy(Clip::LoadAll(file.String()), std::back_inserter(machine->clips));
        }
    }
    // Only "trigger" makes a difference here; other types are held alike, as floats.
    for (const auto& [name, type] : json["parameters"].Members()) {
        machine->parameters.push_back({name, type.String() == "trigger"});
    }
    for (const Json& layer : json["layers"].Items()) {
        machine->layers.push_back(LayerReader(*machine, layer).Read());
    }
    return machine;
}

// The index also serves for the values in StateAnimator, which are laid out like the parameters.
int StateMachine::FindParameter(Name name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : int(found - parameters.begin());
}
