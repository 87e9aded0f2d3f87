#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachine.h"

// Runs a state machine on the nodes below it. Whatever its clips have ever touched returns to rest when no state
// animates it. It keeps its state while disabled. Without a machine, writes do nothing and reads give zero.
class StateAnimator : public Animator {
public:
    struct StateInfo {
        Name name;
        Name tag;
        float normalizedTime = 0.0f;  // goes on past 1
        float length = 0.0f;
        const Clip* clip = nullptr;  // the one with the most weight
    };

    // Starts every layer and parameter afresh.
    void SetMachine(std::shared_ptr<StateMachine> machine);
    [[nodiscard]] const std::shared_ptr<StateMachine>& Machine() const { return _machine; }

    // A parameter that the machine does not have is ignored, so that machines may offer only what they need.
    void SetFloat(Name parameter, float value);
    void SetInt(Name parameter, int value) { SetFloat(parameter, float(value)); }
    void SetBool(Name parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    // Stays set until a transition uses it.
    void SetTrigger(Name parameter) { SetBool(parameter, true); }
    void ResetTrigger(Name parameter) { SetBool(parameter, false); }
    [[nodiscard]] float GetFloat(Name parameter) const;
    [[nodiscard]] int GetInt(Name parameter) const { return int(GetFloat(parameter)); }
    [[nodiscard]] bool GetBool(Name parameter) const { return GetFloat(parameter) != 0.0f; }

    void SetLayerWeight(int layer, float weight);
    [[nodiscard]] float LayerWeight(int layer) const;

    // Jumps to a state. Without a time, a state that is current already goes on.
    void Play(Name state, int layer = 0, std::optional<float> normalizedTime = {});
    void CrossFade(Name state, float seconds, int layer = 0);
    // Moves on and writes the pose now.
    void Advance(float deltaTime);

    [[nodiscard]] StateInfo Current(int layer) const;
    // Empty unless a transition is under way.
    [[nodiscard]] StateInfo Next(int layer) const;
    [[nodiscard]] bool InTransition(int layer) const;

    float speed = 1.0f;

protected:
    void OnFrame() override;

private:
    struct Cursor {
        int state = -1;
        float time = 0.0f;  // normalized
    };
    struct LayerRun {
        Cursor current;
        Cursor next;
        Cursor interrupted;  // what a fade that was cut into was leaving; it stands still
        float currentShare = 1.0f;
        float fade = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
    };

    [[nodiscard]] bool HasLayer(int layer) const { return layer >= 0 && layer < int(_layers.size()); }
    [[nodiscard]] float ValueOf(int parameter) const { return parameter < 0 ? 0.0f : _values[size_t(parameter)]; }
    [[nodiscard]] const StateMachine::State& StateOf(int layer, const Cursor& cursor) const;
    [[nodiscard]] int FindState(int layer, Name state) const;
    [[nodiscard]] StateInfo Describe(int layer, const Cursor& cursor) const;
    // The weight of each motion of a state, valid until the next call.
    const std::vector<float>& BlendWeights(const StateMachine::State& state) const;

    void AdvanceLayer(int layer, float deltaTime);
    void AdvanceCursor(int layer, Cursor& cursor, float deltaTime);
    bool TryTransition(int layer, const StateMachine::Transition& transition);
    void BeginFade(int layer, int state, float seconds, float offset);
    void FinishFade(int layer);
    void Announce(int layer, const std::vector<AnimationEvent>& events);
    void SampleCursor(int layer, const Cursor& cursor, float weight);

    std::shared_ptr<StateMachine> _machine;
    std::vector<float> _values;
    std::vector<LayerRun> _layers;
    mutable std::vector<float> _weights;
};
