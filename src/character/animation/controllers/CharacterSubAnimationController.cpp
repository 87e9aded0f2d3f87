/*
 * Stores what the sub-controllers share and gates their steps on enabled alone, so a Tick that
 * depends on _active must check it itself.
 */
#include "character/animation/controllers/CharacterSubAnimationController.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"

void CharacterSubAnimationController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    _character = &character;
    _characterAnimator = &characterAnimator;
    _inSalon = inSalon;
}

void CharacterSubAnimationController::TickIfEnabled() {
    if (enabled) Tick();
}

void CharacterSubAnimationController::LateTickIfEnabled() {
    if (enabled) LateTick();
}

bool CharacterSubAnimationController::IsEnterering() const {
    // Before Init there is no character, and the answer is false.
    return _character && _character->characterAnimationController->isEntering();
}
