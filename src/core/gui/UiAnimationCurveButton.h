#pragma once

#include <functional>
#include <memory>

#include "core/gui/UiButton.h"
#include "engine/math/Curve.h"

class SAEffect;
class SALoop;
class SASource;

enum class UiButtonMode { None, In, Out, Remove, Appear };

// What the curve buttons share: they start hidden, and swell, shrink, appear and vanish along curves over 0..1.
class UiScalingButton : public UiButton {
public:
    using UiButton::Press;

    void Setup() override;
    void Press(bool playAnimation, bool activate) override;
    // Takes it away; whether it counts as shown is for the subclass.
    void Hide() override;
    void OnIn() override;
    void OnOut() override;

    std::shared_ptr<SAEffect> inSound, outSound, pressSound, appearSound;
    Curve scaleInCurve, scaleOutCurve, appearCurve, removeCurve;
    Node* buttonTransform = nullptr;  // the part that scales

protected:
    void BeginPhase(UiButtonMode mode, float delay = 0.0f);
    void BeginAppearing(float delay);
    [[nodiscard]] float PhaseTime() const;
    [[nodiscard]] virtual float ScaleFactor(float t) const;
    void EndPhaseIfDue(float t);
    [[nodiscard]] float ScreenPan() const;

    UiButtonMode _mode = UiButtonMode::None;
    float _scaleInDuration = 0.2f;
    float _scaleOutDuration = 0.1f;
    float _scaleAppearDuration = 0.3f;
    float _scaleRemoveDuration = 0.4f;
    float _maxScaleSize = 1.2f;
    Vec3 _initialScale{1.0f};

private:
    void SetPresent(bool present);

    float _scaleTimeStart = 0.0f;
};

// The game's usual button. In the main menu it bobs to the music.
class UiAnimationCurveButton : public UiScalingButton {
public:
    using UiScalingButton::Release;

    void Tick() override;
    bool InterestedInTouch(STTouch* finger, bool ignoreIfHasOne, const Camera* camera) override;
    void Release(bool playAnimation) override;
    void Show() override;
    void Hide() override;

    void Appear(float appearDelay = 0.0f);
    void Remove();
    [[nodiscard]] bool IsShowing() const { return _show; }
    [[nodiscard]] bool IsEnabled() const;
    void SetScscaleAppearDuration(float seconds) { _scaleAppearDuration = seconds; }
    void SetScaleRemoveDuration(float seconds) { _scaleRemoveDuration = seconds; }

    Curve removeByPressCurve;
    Curve idlingCurve;  // added to the scale
    // The music's phase over two beats, 0..1, in a scene whose buttons bob to it.
    std::function<float()> beatPhase;
    bool removeByPress = true;

protected:
    [[nodiscard]] float ScaleFactor(float t) const override;

private:
    [[nodiscard]] float IdleBob() const;

    float _targetFactor = 1.0f;
    bool _removeByPress = false;
    bool _show = false;
};

// Spins twice when it is let go.
class UiAnimationCurveRotationButton : public UiScalingButton {
public:
    using UiScalingButton::Release;

    void Setup() override;
    void Tick() override;
    void Release(bool playAnimation) override;

    void Appear();
    void Remove() { BeginPhase(UiButtonMode::Remove); }

    std::shared_ptr<SAEffect> rotationLoopStopSound;
    std::shared_ptr<SALoop> rotationLoopSound;
    Curve rotationCurve;

private:
    void Spin();

    SASource* _rotationLoopSoundSource = nullptr;
    bool _spin = false;
    bool _didPlayStopSound = false;
    float _spinTimeStart = 0.0f;
    Quat _initialRotation;
};
