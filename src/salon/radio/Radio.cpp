/*
 * Makes the music seem to come from this object and changes the track on a tap. OnTouch holds a
 * press that lands on the radio, and a release that is still on it switches the track. OnFrame
 * sets volume and pan by the camera's distance, adds a squash and a bounce to get the scale, and
 * turns the dial. The touch handlers only start timers, which the Step methods advance and stop.
 * Without a Game there is neither a music manager nor a touch delegate, so the radio stays at
 * rest.
 */
#include "salon/radio/Radio.h"

#include "core/Layers.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/sound/MusicManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float FallOffDistanceSq = 1600.0f;
constexpr float kNearVolume = 0.35f;
constexpr float kFarPan = 0.5f;
constexpr float kTouchRayLength = 100.0f;
// The unseen areas around the character reach over the radio, and must not shield it.
constexpr LayerMask kTouchLayers = LayerBit(Layers::ToolIcon) | LayerBit(Layers::Accessory);
constexpr float kDialSpeed = 5.0f;

}  // namespace

void Radio::OnCreate() {
    // The original stays as the scale at rest, while _radioScale follows the press.
    _radioScale = _radioOriginalScale = _graphicsPivot->LocalScale();
}

void Radio::OnStart() {
    _dialRotationAngle = _dialOffTargetPivot->Euler().z;
    if (!Game::Instance()) return;
    _musicManager = Game::Instance()->musicManager.get();
    _musicManager->PlayCurrentTrack();
    SimplyTouch::Instance()->AddTouchDelegate({this, &Radio::OnTouch}, STTouchPriority::lowestPriority);
}

void Radio::OnDestroy() {
    // The router may already be gone when the radio is destroyed.
    if (SimplyTouch* router = SimplyTouch::Instance()) router->RemoveTouchDelegate({this, &Radio::OnTouch});
}

void Radio::OnTouch(TouchList& touches) {
    // While one finger is held no other is looked at, so a second one cannot start a press.
    if (_touch) return OnTouchUpdate(*_touch);
    const auto pressed = std::ranges::find_if(touches, [this](const STTouch* touch) {
        return touch->State == STTouchState::Press && IsTouchingRadio(*touch);
    });
    if (pressed != touches.end() && MusicManager::IsMusicEnabled()) OnTouchStart(**pressed);
}

bool Radio::IsTouchingRadio(const STTouch& touch) const {
    const std::optional<RayHit> hit = Collider::RaycastScene(touch.ToRay(), kTouchRayLength, kTouchLayers);
    // The hit must be the radio's own collider, so an icon or accessory in front of it keeps the
    // tap to itself.
    return hit && hit->collider == _touchCollider;
}

void Radio::OnTouchStart(STTouch& touch) {
    _touch = &touch;
    touch.Used = true;
    // A press that comes while the last one is still easing back goes on from where that one had squashed to.
    _releaseAnimationTime = -1.0f;
    if (_pressAnimationTime < 0.0f) _pressAnimationTime = 0.0f;
}

void Radio::OnTouchUpdate(STTouch& touch) {
    if (touch.State != STTouchState::Release) return;
    // Sliding off before the lift cancels the switch, but the radio still eases back.
    if (IsTouchingRadio(touch)) SwitchTrack(touch);
    OnTouchEnd();
}

void Radio::OnTouchEnd() {
    _touch = nullptr;
    _releaseAnimationTime = 0.0f;
}

void Radio::SwitchTrack(const STTouch& touch) {
    const bool wasSilent = _musicManager->IsSilentTrack();
    _musicManager->NextTrack();
    // A bounce that is already running goes on and is not started afresh by a quick second tap.
    if (_switchTrackAnimationTime < 0.0f) _switchTrackAnimationTime = 0.0f;
    // Silence now means the radio went off, silence before the switch means it came on, and tune
    // to tune is tuning. That is why wasSilent is read before NextTrack.
    const auto& sound = _musicManager->IsSilentTrack() ? radioOffSound : wasSilent ? radioOnSound : radioTuningSound;
    AudioManager::PlayEffect(sound, AudioManager::GetPan(touch.Position.x));
}

void Radio::OnFrame() {
    static const Name kIsPlaying = "isPlaying";
    if (_musicManager && !Game::Instance()->changingScene()) PlaceMusic();
    const bool playing = _musicManager && _musicManager->IsMusicPlaying();
    if (_animator) _animator->SetBool(kIsPlaying, playing);
    _graphicsPivot->SetLocalScale(StepSquash() + StepBounce());
    TurnDial(playing);
}

void Radio::PlaceMusic() const {
    const float dx = Game::Instance()->cameraManager->mainCamera->GetNode().Position().x - GetNode().Position().x;
    // Grows with the square of the distance. At 20 units it is 400 / 1600 = 0.25, which gives a
    // volume of 0.75 * 0.35 = 0.2625 and a pan of 0.125 towards the camera's side. At 40 units the
    // music is silent.
    const float farness = dx * dx / FallOffDistanceSq;
    _musicManager->SetCurrentSourceVolume(Clamp01(1.0f - farness) * kNearVolume);
    _musicManager->SetCurrentSourcePan(Sign(dx) * kFarPan * farness);
}

Vec3 Radio::StepSquash() {
    // The release goes first because the press timer is still set then. It stands still meanwhile,
    // and so does _radioScale, the scale from which the radio eases back.
    if (_releaseAnimationTime >= 0.0f) {
        const Curve& release = _radioAnimations.touchReleaseScaleCurve;
        _releaseAnimationTime += Time::Delta();
        if (_releaseAnimationTime <= release.Duration()) {
            // Unclamped, so that the curve may swing past the scale at rest.
            return LerpUnclamped(_radioOriginalScale, _radioScale, release.Evaluate(_releaseAnimationTime));
        }
        // Both timers must stop together, or the press would take up its squash again on the next
        // frame.
        _releaseAnimationTime = _pressAnimationTime = -1.0f;
        _radioScale = _radioOriginalScale;
    } else if (_pressAnimationTime >= 0.0f) {
        _pressAnimationTime += Time::Delta();
        _radioScale = _radioOriginalScale * _radioAnimations.touchPressScaleCurve.EvaluateXYX(_pressAnimationTime);
    }
    return _radioScale;
}

Vec3 Radio::StepBounce() {
    // The bounce is added to the scale, so at rest it is zero.
    if (_switchTrackAnimationTime < 0.0f) return {};
    const NormalizedVector2AnimationCurve& bounce = _radioAnimations.switchTrackScaleCurve;
    _switchTrackAnimationTime += Time::Delta();
    if (_switchTrackAnimationTime > bounce.Duration()) _switchTrackAnimationTime = -1.0f;
    return bounce.EvaluateXYX(_switchTrackAnimationTime);
}

void Radio::TurnDial(bool playing) {
    float target = _dialOffTargetPivot->Euler().z;
    if (playing) {
        // Of five tracks, number 2 gives 2 / 4 = 0.5, halfway between the two pivots.
        const float along =
            InverseLerp(0.0f, float(_musicManager->GetTrackCount() - 1), float(_musicManager->GetCurrentTrack()));
        target = Lerp(_dialStartTargetPivot->Euler().z, _dialEndTargetPivot->Euler().z, along);
    }
    // Closes a share of the gap on each frame: with 0.02 seconds a tenth, so 50 degrees away the
    // dial turns by 5, and ever less as it gets near.
    _dialRotationAngle = LerpAngle(_dialRotationAngle, target, Time::Delta() * kDialSpeed);
    _dialPivot->SetLocalRotation(AngleAxis(_dialRotationAngle, kForward));
}
