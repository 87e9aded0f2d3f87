/*
 * Steps the sub-controllers and times the entry into the salon. Init hands them the animator and,
 * in the salon, activates them except for the photo studio's. PlayEnterSalon sets a time stamp,
 * and the first Update past it ends the entry and gives the touch areas back. The late update runs
 * the animator's areas before the sub-controllers.
 */
#include "character/animation/CharacterAnimationController.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "core/game/Game.h"

void CharacterAnimationController::Init(Character& character) {
    _characterAnimator = character.characterAnimator.get();
    // This is also the order in which they are stepped in both updates.
    _characterSubAnimationControllers = {&eyeBlink,     &lookAt, &loop, &idleBreak, &reactions, &photoStudioAnimation,
                                         &chairMovement};
    const bool inSalon = Game::Instance() != nullptr;
    for (CharacterSubAnimationController* controller : _characterSubAnimationControllers) {
        controller->Init(character, *_characterAnimator, inSalon);
    }
    if (!inSalon) return;

    // Set without SetEntering, so the touch areas are not switched here. The stamp is still 0, so
    // the next Update with a time above 0 ends this state unless PlayEnterSalon has moved the
    // stamp.
    _isEntering = true;
    lookAt.Activate(true);
    reactions.Activate(true);
    chairMovement.Activate(true);
    eyeBlink.Activate(true);
    idleBreak.Activate(true);
    loop.Activate(true);
}

void CharacterAnimationController::Update() {
    if (!enableAnimationController) return;
    // With an entry of 2 seconds started at 10, this holds from the first update after 12. It is
    // not reached while the controller is disabled.
    if (_isEntering && Game::time > _enteringFinishTimeStamp) SetEntering(false);
    for (CharacterSubAnimationController* controller : _characterSubAnimationControllers) {
        controller->TickIfEnabled();
    }
}

void CharacterAnimationController::LateUpdateAfterAnimation() {
    if (!enableAnimationController) return;
    _characterAnimator->LateUpdateAfterAnimation();
    for (CharacterSubAnimationController* controller : _characterSubAnimationControllers) {
        controller->LateTickIfEnabled();
    }
}

void CharacterAnimationController::PlayEnterSalon(bool playEnterAnimation) {
    if (playEnterAnimation) {
        // The three entries are of one length.
        _enteringFinishTimeStamp = Game::time + _characterAnimator->GetAnimationLength("enter_a");
        _characterAnimator->EnterSalon();
    }
    // Without the animation this ends the entering state at once and turns the touch areas on.
    SetEntering(playEnterAnimation);
}

void CharacterAnimationController::PlayCharacterSelect() {
    _characterAnimator->TriggerCharacterSelect();
}

void CharacterAnimationController::SetEntering(bool entering) {
    _isEntering = entering;
    _characterAnimator->EnableInteractionArea(!entering);
}
