/*
 * Keeps borrowed pointers for the areas to use; the animation controller is read once, so it must
 * exist before Init.
 */
#include "character/animation/areas/CharacterInteractionArea.h"

#include "character/Character.h"

void CharacterInteractionArea::Init(Character& character, CharacterAnimator& characterAnimator) {
    _character = &character;
    _characterAnimator = &characterAnimator;
    _characterAnimationController = character.characterAnimationController.get();
}
