/*
 * Runs a button that deletes when held long enough. The touch methods only pass on the finger's
 * state, and are refused while the button is leaving or disabled; the counting is done in Tick,
 * where _deleteTimeTarget grows under the finger and runs back without it. The ring and the
 * progress sound then follow that value. When it reaches kDeleteAt, the button removes itself and
 * fires onDelete.
 */
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"

#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/sound/SoundSource.h"
#include "render/mesh/CircularMesh.h"

namespace {

constexpr float kDeleteAt = 1.2f;  // the ring is full at 1
// Progress lost per second: from 0.7 the ring's target is back at 0 in 0.2 seconds.
constexpr float kRunBackRate = 3.5f;
constexpr float kRingRate = 14.0f;
constexpr float kReleaseTimeout = 0.1f;
constexpr float kPitch = 0.95f;
constexpr float kSoundFade = 0.1f;

}  // namespace

bool CharacterSelectDeleteButton::UpdateOnButton(bool isOnButton) {
    return TakesTouches() && UiAnimationCurveButton::UpdateOnButton(isOnButton);
}

void CharacterSelectDeleteButton::Press(bool playAnimation, bool activate) {
    if (!TakesTouches()) return;
    // Every press starts with an empty ring, or a child who drums on the button would add up to a deletion.
    _deleteTimeTarget = _releaseTimeout = 0.0f;
    UiAnimationCurveButton::Press(playAnimation, activate);
}

void CharacterSelectDeleteButton::Release(bool playAnimation) {
    if (!TakesTouches()) return;
    SetReleaseTimeOut();
    UiAnimationCurveButton::Release(playAnimation);
}

void CharacterSelectDeleteButton::OnIn() {
    if (!TakesTouches()) return;
    // Fires whenever the finger comes onto the button, so sliding off and back before the progress
    // has run out gives a second start with no abort between.
    onDeleteStart();
    UiAnimationCurveButton::OnIn();
}

void CharacterSelectDeleteButton::OnOut() {
    if (!TakesTouches()) return;
    SetReleaseTimeOut();
    UiAnimationCurveButton::OnOut();
}

void CharacterSelectDeleteButton::SetReleaseTimeOut() {
    AudioManager::PlayEffect(progressAbortSound);
    _releaseTimeout = kReleaseTimeout;
}

void CharacterSelectDeleteButton::ShowDelayed(float delay) {
    if (!IsShowing()) Appear(delay);
}

void CharacterSelectDeleteButton::Tick() {
    // A leaving button hears of no lift, and must not go on counting.
    if (_mode == UiButtonMode::Remove) onButton = isPressed = false;
    UiAnimationCurveButton::Tick();
    // Goes before the other two, which both read the target it sets.
    StepProgress();
    StepRing();
    StepSound();
}

void CharacterSelectDeleteButton::StepProgress() {
    // For this short time the progress stands still, even if the finger is back on the button.
    if (_releaseTimeout > 0.0f) {
        _releaseTimeout = std::max(_releaseTimeout - Time::Delta(), 0.0f);
    } else if (onButton) {
        _progressSoundPitchTarget = kPitch;
        _deleteTimeTarget += Time::Delta() / timeToDelete;
        if (_deleteTimeTarget >= kDeleteAt) DeleteCharacter();
    } else if (_deleteTimeTarget > 0.0f) {
        _progressSoundPitchTarget = -kPitch;
        // Stopping at exactly 0 makes the test below hold, and the next tick no longer gets here,
        // so each run back ends in one onDeleteAbort.
        _deleteTimeTarget = std::max(_deleteTimeTarget - kRunBackRate * Time::Delta(), 0.0f);
        if (_deleteTimeTarget == 0.0f) onDeleteAbort();
    }
}

void CharacterSelectDeleteButton::StepRing() {
    const float eased = Lerp(_currentDeleteTime, _deleteTimeTarget, Time::Delta() * kRingRate);
    // A weight of 0 leaves the eased value as it is, and a weight of 1 puts the ring right on the
    // target.
    _currentDeleteTime = Lerp(eased, _deleteTimeTarget, timeWeight.Evaluate(Clamp01(_deleteTimeTarget)));
    circularMesh->circleAmount = Clamp01(_currentDeleteTime);
}

void CharacterSelectDeleteButton::StepSound() {
    SASource* source = _progressSoundSource;
    if (!source) {
        if (_deleteTimeTarget > 0.0f) StartSound();
        return;
    }
    // The play ID tells whether the source still plays this sound; if not, it is let go without a
    // fade.
    const bool playing = source->PlayID == _progressSoundPlayID && source->Source->IsPlaying();
    if (playing && _deleteTimeTarget > 0.0f) {
        source->Source->pitch = _progressSoundPitchTarget;
        _progressSoundCurrentTime = source->Source->Position();
        return;
    }
    if (playing) source->FadeOut(kSoundFade);
    _progressSoundSource = nullptr;
    _progressSoundCurrentTime = 0.0f;
}

void CharacterSelectDeleteButton::StartSound() {
    SASource* source = _progressSoundSource = AudioManager::PlayEffect(progressSound);
    if (!source) return;
    _progressSoundPlayID = source->PlayID;
    source->Source->pitch = _progressSoundPitchTarget;
    if (_progressSoundPitchTarget < 0.0f) source->Source->Seek(_progressSoundCurrentTime);
}

void CharacterSelectDeleteButton::DeleteCharacter() {
    // Zeroed directly, so that StepProgress has nothing to run back and no onDeleteAbort follows a
    // deletion.
    _deleteTimeTarget = 0.0f;
    onButton = false;
    AudioManager::PlayEffect(onDeleteSound);
    Remove();
    if (onDelete.Empty()) Log::Warning("Delete button pressed without any event tied to it.");
    onDelete();
}
