/*
 * Connects animation states to the rest of the game. One class passes on state exits through
 * onStateExitEvents and sets the reaction flag; the other turns calls from states into voice
 * lines. Both reach the character through InChair.
 */
#include "character/animation/reactions/CharacterStateMachineEvents.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"

namespace {

// Looked up on each call, so a change of character needs no new registration. A character must be
// present.
Character& InChair() {
    return *Game::Instance()->characterManager->characterInstance;
}

}  // namespace

void CharacterStateMachineEvents::ListenForExit(StateAnimator& animator, Name event) {
    // The callback holds the animator by reference, so the animator must outlive the registration.
    animator.On(event, {this, [this, &animator](const AnimationEvent& exit) { OnStateExit(animator, exit.layer); }});
}

void CharacterStateMachineEvents::OnStateExit(StateAnimator& animator, int layerIndex) {
    // Layer 0 counts whatever its weight; a higher layer at weight 0 leaves its states silently.
    if (layerIndex == 0 || animator.LayerWeight(layerIndex) > 0.0f) onStateExitEvents();
}

void CharacterStateMachineEvents::SetIsInReactionState(bool isInState) {
    InChair().characterAnimator->SetIsInReactionState(isInState);
}

void CharacterStateMachineAudioEvent::PlayReactionByMoodType(int reactionTypeIndex) {
    // The cast does not check the number, so renumbering the enumeration changes which line is
    // spoken.
    InChair().characterAudio->PlayReactionByMoodType(AudioMoodReactionType(reactionTypeIndex));
}

void CharacterStateMachineAudioEvent::PlayHairCutOff(int vowelTypeIndex) {
    InChair().characterAudio->PlayHairCutOff(AudioVowelType(vowelTypeIndex));
}

void CharacterStateMachineAudioEvent::PlayClothesDrop(int vowelTypeIndex) {
    InChair().characterAudio->PlayClothesDrop(AudioVowelType(vowelTypeIndex));
}

void CharacterStateMachineAudioEvent::PlayEyelashDrop() {
    InChair().characterAudio->PlayEyelashDrop();
}

void CharacterStateMachineAudioEvent::PlayPhotoPose(int photoPoseIndex) {
    InChair().characterAudio->PlayPhotoPose(photoPoseIndex);
}

void CharacterStateMachineAudioEvent::PlayIdleBreaker(int idleBreakerTypeIndex) {
    InChair().characterAudio->PlayIdleBreaker(IdleBreakerSelectorID(idleBreakerTypeIndex));
}

void CharacterStateMachineAudioEvent::PlayBlowdryerEnd() {
    InChair().characterAudio->PlayBlowdryerEnd();
}
