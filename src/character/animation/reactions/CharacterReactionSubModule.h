#pragma once

#include "engine/base/Ref.h"

class Character;

// Carried by every tool and station, to make the character frown or beam a moment after it has done its work.
class CharacterReactionSubModule {
public:
    void Setup(Character* character);
    void TryToTriggerReaction();
    void AbortTriggerReaction();
    void Tick();

    bool canTriggerGenericCharacterReaction = false;
    float reactionProbability = 1.0f;
    float negPosProbability = 0.0f;    // above 0 leans to a pleased reaction
    float smallBigProbability = 0.0f;  // above 0 leans to a big one
    float reactionDelay = 0.2f;
    float reactionCooldownTime = 10.0f;

private:
    bool _tryTriggerReaction = false;
    float _tryTriggerReactionTime = 0.0f;
    bool _tryTriggerReactionWasAborted = false;
    Ref<Character> _character;
};
