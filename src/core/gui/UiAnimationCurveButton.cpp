/*
 * Animates buttons as a series of timed phases. BeginPhase() records a mode and a start time,
 * PhaseTime() turns the clock into a fraction, ScaleFactor() turns that into a size, and
 * EndPhaseIfDue() returns the mode to None. The plain curve button adds an idle bob and a removal
 * by press; the rotation button adds a spin with its own clock. Setup() must run before a button
 * appears, since it records the size that the factors multiply.
 */
#include "core/gui/UiAnimationCurveButton.h"

#include "core/sound/AudioManager.h"
#include "core/sound/SimplyAudio.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "render/layout/ViewportAnchor.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kSpinDuration = 0.65f;
constexpr float kSpinEndAngle = 720.0f;
constexpr float kSpinStopSoundAt = 0.8f;

}  // namespace

void UiScalingButton::Setup() {
    // Read before anything animates, because BeginAppearing() sets the scale to zero.
    _initialScale = buttonTransform->LocalScale();
    Hide();
}

void UiScalingButton::Press(bool playAnimation, bool /*activate*/) {
    UiButton::Press(playAnimation, false);
    // Runs on each press, whatever playAnimation says.
    OnIn();
}

void UiScalingButton::Hide() {
    SetPresent(false);
    _mode = UiButtonMode::None;
}

void UiScalingButton::OnIn() {
    UiButton::OnIn();
    BeginPhase(UiButtonMode::In);
    AudioManager::PlayEffect(inSound, ScreenPan());
}

void UiScalingButton::OnOut() {
    UiButton::OnOut();
    // A button that is taken away under a finger goes on leaving: swelling back, it would stay, and the finger's lift
    // would press it.
    if (_mode != UiButtonMode::Remove) BeginPhase(UiButtonMode::Out);
    AudioManager::PlayEffect(outSound, ScreenPan());
}

float UiScalingButton::ScreenPan() const {
    return SimplyAudio::GetPan(GetNode().Position(), CameraManager::SceneGuiCamera());
}

void UiScalingButton::BeginPhase(UiButtonMode mode, float delay) {
    _mode = mode;
    // A delay sets the start ahead of the clock, so the phase waits at its first size.
    _scaleTimeStart = Time::Now() + delay;
}

void UiScalingButton::BeginAppearing(float delay) {
    BeginPhase(UiButtonMode::Appear, delay);
    SetPresent(true);
    // Keeps the button from flashing up at its old size before the first step.
    buttonTransform->SetLocalScale(0.0f);
    // An anchor that has been asleep with the button puts it in its corner only when it next starts or steps.
    if (auto* anchor = GetNode().Get<ViewportAnchor3D>()) anchor->CorrectPosition();
    AudioManager::PlayEffect(appearSound, ScreenPan());
}

float UiScalingButton::PhaseTime() const {
    // Capped at 1 but not at 0: half a second before the start of a phase that lasts 0.25 seconds,
    // this gives -2.
    const auto over = [this](float duration) { return std::min((Time::Now() - _scaleTimeStart) / duration, 1.0f); };
    switch (_mode) {
        case UiButtonMode::In: return over(_scaleInDuration);
        case UiButtonMode::Out: return over(_scaleOutDuration);
        case UiButtonMode::Remove: return over(_scaleRemoveDuration);
        case UiButtonMode::Appear: return over(_scaleAppearDuration);
        case UiButtonMode::None: break;
    }
    // Outside a phase the fraction reads as finished, and EndPhaseIfDue() then just sets None
    // again.
    return 1.0f;
}

// Each phase keeps between its two sizes: a curve that leaves 0..1 holds there, so the bounce is in its shape.
float UiScalingButton::ScaleFactor(float t) const {
    switch (_mode) {
        // With a _maxScaleSize of 1.2, a curve value of 0.5 gives 1.1.
        case UiButtonMode::In: return Lerp(1.0f, _maxScaleSize, scaleInCurve.Evaluate(t));
        case UiButtonMode::Out: return Lerp(_maxScaleSize, 1.0f, scaleOutCurve.Evaluate(t));
        case UiButtonMode::Remove: return Lerp(1.0f, 0.0f, removeCurve.Evaluate(t));
        case UiButtonMode::Appear: return Lerp(0.0f, 1.0f, appearCurve.Evaluate(t));
        case UiButtonMode::None: break;
    }
    return 1.0f;
}

void UiScalingButton::EndPhaseIfDue(float t) {
    if (!Approximately(t, 1.0f)) return;
    // Only now does a removed button lose its collider and its node's activity; until then it is
    // still shrinking in view.
    if (_mode == UiButtonMode::Remove) SetPresent(false);
    _mode = UiButtonMode::None;
}

void UiScalingButton::SetPresent(bool present) {
    ccCollider->SetEnabled(present);
    GetNode().SetActive(present);
}

void UiAnimationCurveButton::Tick() {
    const float t = PhaseTime();
    // Between phases the last factor is kept, so a pressed button stays swollen until it is let
    // go.
    if (_mode != UiButtonMode::None) _targetFactor = ScaleFactor(t);
    // The bob shrinks with the button, or one that waits to appear would show as a speck.
    buttonTransform->SetLocalScale(_initialScale * _targetFactor + IdleBob() * Clamp01(_targetFactor));
    // Comes after the size is set, so that the phase's final size is applied before the mode is
    // dropped.
    EndPhaseIfDue(t);
}

float UiAnimationCurveButton::ScaleFactor(float t) const {
    // A button removed by its own press is already swollen, so it shrinks from that size and not
    // from 1.
    if (_mode == UiButtonMode::Remove && _removeByPress)
        return Lerp(_maxScaleSize, 0.0f, removeByPressCurve.Evaluate(t));
    return UiScalingButton::ScaleFactor(t);
}

float UiAnimationCurveButton::IdleBob() const {
    if (!beatPhase || idlingCurve.Duration() <= 0.0f) return 0.0f;
    // A pressed button holds the curve's value at phase 0, which stops the bob under the finger.
    return idlingCurve.Evaluate(isPressed ? 0.0f : beatPhase());
}

bool UiAnimationCurveButton::InterestedInTouch(STTouch* finger, bool ignoreIfHasOne, const Camera* camera) {
    // A button on its way out takes no finger, and a lift over it no longer counts as being on it.
    return _mode != UiButtonMode::Remove && UiButton::InterestedInTouch(finger, ignoreIfHasOne, camera);
}

void UiAnimationCurveButton::Release(bool playAnimation) {
    UiButton::Release(playAnimation);
    _show = false;
    // Remembers how this removal began, since ScaleFactor() needs it on later steps; Appear()
    // clears it.
    _removeByPress = removeByPress;
    // Comes after the base call, so the phase chosen here wins over one that the call may have
    // begun.
    BeginPhase(removeByPress ? UiButtonMode::Remove : UiButtonMode::Out);
    AudioManager::PlayEffect(pressSound);
}

void UiAnimationCurveButton::Show() {
    if (!_show) Appear();
}

void UiAnimationCurveButton::Hide() {
    UiButton::Hide();
    UiScalingButton::Hide();
    _show = false;
}

void UiAnimationCurveButton::Appear(float appearDelay) {
    // A second call while it is appearing does not start the growth again.
    if (_mode == UiButtonMode::Appear) return;
    _show = true;
    _removeByPress = false;
    BeginAppearing(appearDelay);
    // Steps at once, so that _targetFactor no longer holds the size left by an earlier phase.
    Tick();
}

void UiAnimationCurveButton::Remove() {
    if (_mode == UiButtonMode::Remove) return;
    _show = false;
    BeginPhase(UiButtonMode::Remove);
}

bool UiAnimationCurveButton::IsEnabled() const {
    // Stays true through a removal, until SetPresent(false) ends it.
    return ccCollider->Enabled();
}

void UiAnimationCurveRotationButton::Setup() {
    _initialRotation = buttonTransform->Rotation();
    UiScalingButton::Setup();
}

void UiAnimationCurveRotationButton::Tick() {
    const float t = PhaseTime();
    if (_mode != UiButtonMode::None) buttonTransform->SetLocalScale(_initialScale * ScaleFactor(t));
    if (_spin) {
        Spin();
    } else {
        buttonTransform->SetRotation(_initialRotation);
    }
    EndPhaseIfDue(t);
}

void UiAnimationCurveRotationButton::Spin() {
    const float turned = rotationCurve.Evaluate((Time::Now() - _spinTimeStart) / kSpinDuration);
    // Two full turns, so the end matches the starting rotation: a curve value of 0.5 is 360
    // degrees, and 1 is 720.
    buttonTransform->SetRotation(_initialRotation * AngleAxis(-turned * kSpinEndAngle, kForward));
    // The curve's value ends the spin, not the clock, so the curve has to reach 1.
    if (Approximately(turned, 1.0f)) _spin = false;

    // The loop is renewed on each step up to 0.8 of the turn, or 576 degrees; then the stop sound
    // plays once. As this follows the end test, a frame that jumps from 0.7 to 1 still plays it.
    if (turned < kSpinStopSoundAt) {
        _rotationLoopSoundSource = AudioManager::PlayLoop(rotationLoopSound, _rotationLoopSoundSource, ScreenPan());
    } else if (!std::exchange(_didPlayStopSound, true)) {
        AudioManager::PlayEffect(rotationLoopStopSound, ScreenPan());
    }
}

void UiAnimationCurveRotationButton::Release(bool playAnimation) {
    UiButton::Release(playAnimation);
    _spin = true;
    _spinTimeStart = Time::Now();
    _didPlayStopSound = false;
    // Begins the shrink back to normal size, which runs beside the spin on its own clock.
    OnOut();
}

void UiAnimationCurveRotationButton::Appear() {
    _didPlayStopSound = false;
    BeginAppearing(0.0f);
}
