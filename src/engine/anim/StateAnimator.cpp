/*
 * Runs the layers of a state machine and mixes the clips of their states into one pose. Each
 * Advance moves a layer's cursors, ends a finished fade, tries transitions, and then samples the
 * layer into the shared Pose; the pose is written after the last layer, and gathered events are
 * raised at the very end. Play, CrossFade and transitions all change state through BeginFade, and
 * FinishFade makes the next state current. Cursor times are normalized, so clips of different
 * lengths blend in step.
 */
#include "engine/anim/StateAnimator.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {

// A state without clips, or whose clips are single poses, counts as this long.
constexpr float kLengthOfAPose = 1.0f;

// Parameters of every type are stored as floats, so Equal and NotEqual compare exactly, which
// suits whole numbers better than computed fractions.
bool Holds(const StateMachine::Condition& condition, float value) {
    switch (condition.test) {
        case StateMachine::Test::Set: return value != 0.0f;
        case StateMachine::Test::Clear: return value == 0.0f;
        case StateMachine::Test::Equal: return value == condition.value;
        case StateMachine::Test::NotEqual: return value != condition.value;
        case StateMachine::Test::Greater: return value > condition.value;
        case StateMachine::Test::Less: return value < condition.value;
    }
    return false;
}

// Gradient-band interpolation: a motion's weight is the least that any other motion leaves it. Along one axis this is
// plain linear interpolation between neighbours.
float BandWeight(const std::vector<StateMachine::Motion>& motions, Vec2 own, Vec2 at) {
    float weight = 1.0f;
    for (const StateMachine::Motion& other : motions) {
        const Vec2 towards = other.at - own;
        // Skips the motion itself and others at the same point, where the length would be zero.
        // Example: with motions at x = 0 and x = 1 and the blend at 0.25, the first gets 1 - 0.25
        // = 0.75 and the second 1 - 0.75 = 0.25.
        if (towards != Vec2())
            weight = std::min(weight, Clamp01(1.0f - Dot(at - own, towards) / LengthSquared(towards)));
    }
    return weight;
}

}  // namespace

void StateAnimator::SetMachine(std::shared_ptr<StateMachine> machine) {
    // The old machine's nodes go back to rest, so that the new one does not take a stray pose for theirs.
    _pose.Begin();
    _pose.Apply(Pose::Untouched::Rest);
    _pose = {};
    _passed.clear();
    _layers.clear();
    _machine = std::move(machine);
    _values.assign(_machine ? _machine->parameters.size() : 0, 0.0f);
    if (!_machine) return;
    for (const StateMachine::Layer& layer : _machine->layers) {
        // Every layer starts in state 0, so a layer must have at least one state; LayerReader adds
        // an empty one where the JSON has none.
        _layers.push_back({.current = {0}, .weight = layer.weight});
        Announce(int(_layers.size()) - 1, layer.states.front().onEnter);
    }
}

void StateAnimator::SetFloat(Name parameter, float value) {
    const int index = _machine ? _machine->FindParameter(parameter) : -1;
    if (index >= 0) _values[size_t(index)] = value;
}

float StateAnimator::GetFloat(Name parameter) const {
    return ValueOf(_machine ? _machine->FindParameter(parameter) : -1);
}

void StateAnimator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) _layers[size_t(layer)].weight = Clamp01(weight);
}

float StateAnimator::LayerWeight(int layer) const {
    return HasLayer(layer) ? _layers[size_t(layer)].weight : 0.0f;
}

void StateAnimator::Play(Name state, int layer, std::optional<float> normalizedTime) {
    const int index = FindState(layer, state);
    if (index < 0) return;
    // During a fade even the current state is started again, since the fade is leaving it.
    if (!normalizedTime && _layers[size_t(layer)].current.state == index && !InTransition(layer)) return;
    BeginFade(layer, index, 0.0f, normalizedTime.value_or(0.0f));
}

void StateAnimator::CrossFade(Name state, float seconds, int layer) {
    const int index = FindState(layer, state);
    if (index >= 0) BeginFade(layer, index, seconds, 0.0f);
}

void StateAnimator::OnFrame() {
    Advance(DeltaTime() * speed);
}

void StateAnimator::Advance(float deltaTime) {
    if (!_machine) return;
    _pose.Begin();
    for (int layer = 0; HasLayer(layer); ++layer) {
        AdvanceLayer(layer, deltaTime);
        const LayerRun& run = _layers[size_t(layer)];
        // A layer without weight still moves on and takes transitions, so it is in the right state
        // when its weight returns.
        if (run.weight <= 0.0f) continue;
        // A fade that is 0.1 s into 0.4 s has a share of 0.25: next gets 0.25, and the other 0.75
        // is split between current and interrupted by currentShare. The three weights sum to 1.
        const float share = InTransition(layer) ? run.fade / run.fadeDuration : 0.0f;
        SampleCursor(layer, run.current, (1.0f - share) * run.currentShare);
        SampleCursor(layer, run.interrupted, (1.0f - share) * (1.0f - run.currentShare));
        SampleCursor(layer, run.next, share);
        _pose.EndLayer(run.weight, _machine->layers[size_t(layer)].additive);
    }
    _pose.Apply(Pose::Untouched::Rest);
    RaisePassedEvents();
}

void StateAnimator::AdvanceLayer(int layer, float deltaTime) {
    LayerRun& run = _layers[size_t(layer)];
    AdvanceCursor(layer, run.current, deltaTime);
    if (InTransition(layer)) {
        AdvanceCursor(layer, run.next, deltaTime);
        run.fade += deltaTime;
        // Ending the fade before looking at transitions lets the state that has arrived take one
        // of its own in the same frame.
        if (run.fade >= run.fadeDuration) FinishFade(layer);
    }

    // A transition from "any" may cut into a fade; a state's own must wait for its end.
    const int arriving = InTransition(layer) ? run.next.state : run.current.state;
    for (const StateMachine::Transition& transition : _machine->layers[size_t(layer)].fromAny) {
        if ((transition.state != arriving || transition.toSelf) && TryTransition(layer, transition)) return;
    }
    if (InTransition(layer)) return;
    for (const StateMachine::Transition& transition : StateOf(layer, run.current).transitions) {
        if (TryTransition(layer, transition)) return;
    }
}

void StateAnimator::AdvanceCursor(int layer, Cursor& cursor, float deltaTime) {
    const StateMachine::State& state = StateOf(layer, cursor);
    const StateInfo info = Describe(layer, cursor);
    const float before = cursor.time;
    // Normalized time moves by the blended length: 0.5 s in a state of 2 s at speed 1 adds 0.25.
    // Describe gives a positive length, so the division holds.
    cursor.time =
        state.timeParameter >= 0 ? ValueOf(state.timeParameter) : before + deltaTime * state.speed / info.length;
    if (!info.clip || _layers[size_t(layer)].weight <= 0.0f) return;

    const size_t first = _passed.size();
    // Events come from the heaviest clip alone, so a blend of similar clips does not repeat them.
    // The entries from first on are new and still need their layer.
    info.clip->CollectEvents(before * info.clip->length, cursor.time * info.clip->length, info.clip->wrap, _passed);
    for (size_t i = first; i < _passed.size(); ++i) {
        _passed[i].layer = layer;
    }
}

bool StateAnimator::TryTransition(int layer, const StateMachine::Transition& transition) {
    // Time runs on past 1, so an exit time of 2.5 waits for two and a half passes. During a fade
    // this is the time of the state being left.
    if (transition.exitTime && _layers[size_t(layer)].current.time < *transition.exitTime) return false;
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (!Holds(condition, ValueOf(condition.parameter))) return false;
    }
    // Triggers are cleared after all conditions have held, so a failed attempt uses none up.
    // Layers run in order, and a trigger used by one is gone for those after it.
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (_machine->parameters[size_t(condition.parameter)].isTrigger) _values[size_t(condition.parameter)] = 0.0f;
    }
    BeginFade(layer, transition.state, transition.duration, transition.offset);
    return true;
}

void StateAnimator::BeginFade(int layer, int state, float seconds, float offset) {
    LayerRun& run = _layers[size_t(layer)];
    if (InTransition(layer)) {
        // The new fade starts from the mixture that shows now, and so nothing jumps.
        const Cursor leaving = run.current;
        const float share = run.fade / run.fadeDuration;
        // This resets the run, so the old cursor and share are read before it and stored after it.
        // When a fade from A to B is cut at 0.25, B becomes current with a share of 0.25 and A
        // stands still with 0.75.
        FinishFade(layer);
        run.interrupted = leaving;
        run.currentShare = share;
    }
    run.next = {state, offset};
    run.fade = 0.0f;
    run.fadeDuration = seconds;
    // Finishing at once means that no fade stays under way with a duration of zero, by which the
    // share would be divided.
    if (seconds <= 0.0f) FinishFade(layer);
    Announce(layer, _machine->layers[size_t(layer)].states[size_t(state)].onEnter);
}

void StateAnimator::FinishFade(int layer) {
    LayerRun& run = _layers[size_t(layer)];
    Announce(layer, StateOf(layer, run.current).onExit);
    // Everything not named here falls back to its default: no next, nothing interrupted, a full
    // currentShare.
    run = {.current = run.next, .weight = run.weight};
}

void StateAnimator::Announce(int layer, const std::vector<AnimationEvent>& events) {
    for (const AnimationEvent& event : events) {
        _passed.emplace_back(event).layer = layer;
    }
}

void StateAnimator::SampleCursor(int layer, const Cursor& cursor, float weight) {
    if (cursor.state < 0 || weight <= 0.0f) return;
    const StateMachine::State& state = StateOf(layer, cursor);
    const std::vector<float>& weights = BlendWeights(state);
    for (size_t i = 0; i < weights.size(); ++i) {
        const Clip& clip = *state.motions[i].clip;
        // Each clip scales the normalized time by its own length: at 1.5, a clip of 1 s is read at
        // 1.5 s and one of 2 s at 3 s, before wrapping.
        _pose.Sample(GetNode(), clip, clip.Wrapped(cursor.time * clip.length, clip.wrap), weight * weights[i]);
    }
}

// The weights are scaled to sum to 1; a state without motions gives an empty list. An axis without
// a parameter reads as 0.
const std::vector<float>& StateAnimator::BlendWeights(const StateMachine::State& state) const {
    const Vec2 at(ValueOf(state.blendX), ValueOf(state.blendY));
    float total = 0.0f;
    _weights.clear();
    for (const StateMachine::Motion& motion : state.motions) {
        total += _weights.emplace_back(BandWeight(state.motions, motion.at, at));
    }
    for (float& weight : _weights) {
        weight /= total;
    }
    return _weights;
}

StateAnimator::StateInfo StateAnimator::Current(int layer) const {
    return HasLayer(layer) ? Describe(layer, _layers[size_t(layer)].current) : StateInfo();
}

StateAnimator::StateInfo StateAnimator::Next(int layer) const {
    return InTransition(layer) ? Describe(layer, _layers[size_t(layer)].next) : StateInfo();
}

bool StateAnimator::InTransition(int layer) const {
    return HasLayer(layer) && _layers[size_t(layer)].next.state >= 0;
}

StateAnimator::StateInfo StateAnimator::Describe(int layer, const Cursor& cursor) const {
    const StateMachine::State& state = StateOf(layer, cursor);
    StateInfo info{state.name, state.tag, cursor.time};
    const std::vector<float>& weights = BlendWeights(state);
    for (size_t i = 0; i < weights.size(); ++i) {
        // Clips of 1 s and 2 s weighted 0.75 and 0.25 make 1.25 s.
        info.length += state.motions[i].clip->length * weights[i];
    }
    if (!(info.length > 0.0f)) info.length = kLengthOfAPose;
    if (!weights.empty())
        info.clip = state.motions[size_t(std::ranges::max_element(weights) - weights.begin())].clip.get();
    return info;
}

const StateMachine::State& StateAnimator::StateOf(int layer, const Cursor& cursor) const {
    return _machine->layers[size_t(layer)].states[size_t(cursor.state)];
}

int StateAnimator::FindState(int layer, Name state) const {
    if (!HasLayer(layer)) return -1;
    const std::vector<StateMachine::State>& states = _machine->layers[size_t(layer)].states;
    const auto found = std::ranges::find(states, state, &StateMachine::State::name);
    if (found != states.end()) return int(found - states.begin());
    Log::Warning("{} has no state \"{}\" on layer {}", GetNode().name, state.Text(), layer);
    return -1;
}
