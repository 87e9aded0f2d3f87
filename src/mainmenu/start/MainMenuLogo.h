#pragma once

#include <memory>

#include "core/touch/STTouch.h"
#include "core/update/MasterBehaviour.h"

class SAEffect;

// The shop sign. It lights up in time with the build-up, and then lets the buttons come. Every tap on it wobbles it
// with a chime; five in a row show the support message.
class MainMenuLogo : public MasterBehaviour {
public:
    static constexpr float TOUCH_RESET_TIME = 5.0f;
    static constexpr int NUMBER_OF_REQUIRED_TAPPS = 5;

    void Setup() override;
    void Tick() override;
    void OnTouch(TouchList& touches);

    void PlayIntro();
    void PlayIdle() const;
    void AppearGUI() const;

    StateAnimator* animator = nullptr;  // with "LightLogo" and "LightIdle"
    SoundSource* buildUpAudioSource = nullptr;
    Collider* logCollider = nullptr;
    ClipPlayer* tapMotion = nullptr;  // plays "Tapped", on a node above the animator's
    std::shared_ptr<SAEffect> tapSound;
    float introToIdleCrossFadeTime = 2.5f;
    float songPlayDelay = 2.6f;

private:
    void OnBufferMixed(double clock);
    void FollowAudio();
    void AnswerTap() const;

    bool _audioDrivenAnimator = false;
    float _currentTickDelta = 0.0f;  // since the last buffer, which is too coarse a clock to animate by
    int _lastBufferFrame = -1;       // the frame whose beginning announced it
    double _currentDSP = 0.0;
    double _mixedUntil = 0.0;  // the end of that buffer
    double _animatorStartDSP = 0.0;
    int _numberOfTaps = 0;
    float _lastTouchTime = 0.0f;
};
