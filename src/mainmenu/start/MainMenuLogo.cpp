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
}

void MainMenuLogo::PlayIntro() {
    buildUpAudioSource->Play();
    MainMenuManager::Instance()->audioManager->StartBuildUpAudio(songPlayDelay);
    _audioDrivenAnimator = true;
    _animatorStartDSP = _currentDSP = Mixer::Clock();
    animator->SetEnabled(true);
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
    _currentTickDelta += Time::Delta();
    const auto elapsed = float(_currentDSP - _animatorStartDSP);
    animator->Play(kLightLogo, 0, (elapsed + _currentTickDelta) / animator->Current(0).length);
    if (elapsed < introToIdleCrossFadeTime) return;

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
