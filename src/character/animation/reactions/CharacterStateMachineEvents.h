#pragma once

#include "core/util/StateMachineEvent.h"

// Hears of the states of the salon's character being entered and left, unless their layer does not show.
class CharacterStateMachineEvents : public StateMachineEvent {
public:
    // `event` is among the "exit" events of the states in question.
    void ListenForExit(StateAnimator& animator, Name event);
    void OnStateExit(StateAnimator& animator, int layerIndex);

    static void SetIsInReactionState(bool isInState);

    Event<> onStateExitEvents;
};

// Lets a state start a line of the salon's character. The indices are those of the voice's enumerations.
class CharacterStateMachineAudioEvent : public StateMachineEvent {
public:
    static void PlayReactionByMoodType(int reactionTypeIndex);
    static void PlayHairCutOff(int vowelTypeIndex);
    static void PlayClothesDrop(int vowelTypeIndex);
    static void PlayEyelashDrop();
    static void PlayPhotoPose(int photoPoseIndex);
    static void PlayIdleBreaker(int idleBreakerTypeIndex);
    static void PlayBlowdryerEnd();
};
