#include "mainmenu/start/MainMenuLogo.h"

#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundSource.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/start/MainMenuAudioManager.h"

namespace {

constexpr float kCrossFade = 0.2f;  // of the intro's length
constexpr float kRayLength = 100.0f;
constexpr float kBufferSeconds = float(Mixer::kBufferFrames) / Mixer::kSampleRate;

const Name kLightLogo = "LightLogo";
const Name kLightIdle = "LightIdle";
const Name kTapped = "Tapped";

}  // namespace

void MainMenuLogo::Setup() {
    animator->SetEnabled(false);
    SimplyTouch::Instance()->AddTouchDelegate({this, &MainMenuLogo::OnTouch}, STTouchPriority::gui);
    Mixer::BufferMixed().Add(this, &MainMenuLogo::OnBufferMixed);
}

void MainMenuLogo::OnBufferMixed(double clock) {
    _currentDSP = clock;
    _currentTickDelta = 0.0f;
    _lastBufferFrame = Time::Frame();
    _mixedUntil = clock + kBufferSeconds;
}

void MainMenuLogo::PlayIntro() {
    buildUpAudioSource->Play();
    MainMenuManager::Instance()->audioManager->StartBuildUpAudio(songPlayDelay);
    _audioDrivenAnimator = true;
    _animatorStartDSP = _currentDSP = _mixedUntil = Mixer::Clock();
    _currentTickDelta = 0.0f;
    _lastBufferFrame = Time::Frame();
    animator->SetEnabled(true);
    // The intro's pose comes from the sound's clock alone, so the animator does not move it on by itself.
    animator->speed = 0.0f;
    animator->Play(kLightLogo, 0, 0.0f);
}

void MainMenuLogo::PlayIdle() const {
    animator->SetEnabled(true);
    animator->Play(kLightIdle);
}

void MainMenuLogo::AppearGUI() const {
    animator->SetEnabled(true);
    MainMenuManager::Instance()->ShowStartScreenGUI();
}

void MainMenuLogo::Tick() {
    if (_audioDrivenAnimator) FollowAudio();
    if (Time::Now() - _lastTouchTime > TOUCH_RESET_TIME) _numberOfTaps = 0;
}

void MainMenuLogo::FollowAudio() {
    // The mixer announces its buffers as the frame begins, so only the frames after the last one add their time. The
    // sound is never further on than the end of that buffer: a late one holds the sign rather than turn it back.
    if (_lastBufferFrame != Time::Frame()) {
        _currentTickDelta = std::min(_currentTickDelta + Time::Delta(), float(_mixedUntil - _currentDSP));
    }
    const auto elapsed = float(_currentDSP - _animatorStartDSP);
    animator->Play(kLightLogo, 0, (elapsed + _currentTickDelta) / animator->Current(0).length);
    if (elapsed < introToIdleCrossFadeTime) return;

    animator->speed = 1.0f;
    animator->CrossFade(kLightIdle, kCrossFade * animator->Current(0).length);
    AppearGUI();
    _audioDrivenAnimator = false;
}

void MainMenuLogo::OnTouch(TouchList& touches) {
    MainMenuManager& menu = *MainMenuManager::Instance();
    if (menu.ParentalLockIsShowing()) return;
    for (const STTouch* touch : touches) {
        if (touch->State != STTouchState::Release || !touch->Tapped()) continue;
        if (!logCollider->Raycast(touch->ToRay(), kRayLength)) continue;

        _lastTouchTime = Time::Now();
        AnswerTap();
        if (++_numberOfTaps < NUMBER_OF_REQUIRED_TAPPS) continue;
        _numberOfTaps = 0;
        // This stops the router, which changes the list.
        return menu.DisplayDeviceID();
    }
}

void MainMenuLogo::AnswerTap() const {
    AudioManager::PlayEffect(tapSound);
    if (tapMotion) tapMotion->Restart(kTapped);
}
