/*
 * Keeps the gaze and its visibility apart: the private vectors hold where the eyes are and should
 * go, while a separate phase fades the layer that shows them. Touches only set a target and a time
 * limit, and the movement itself happens in Tick.
 */
#pragma once

#include <optional>

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "character/animation/controllers/CheckAnimation.h"
#include "core/touch/STTouch.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

// Follows one finger with the eyes and the head.
class LookAtAnimationSubController : public CharacterSubAnimationController {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void Tick() override;

    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;
    float eyeSpeed = 6.0f;
    bool useRandomEyeJump = true;
    // Seconds between two jumps, so larger values make the eyes calmer.
    Vec2 eyeJumpFrequency{0.4f, 0.6f};
    Vec2 eyeJumpRangeAngle{-15.0f, 15.0f};
    // Added to the gaze's length; negative values pull it towards the centre.
    Vec2 eyeJumpRangeDistance{-0.3f, 0.1f};
    CheckAnimation skippAnimations = CheckAnimation::EyesShut();

private:
    void OnTouch(TouchList& touches);
    void UpdateLayer();
    void UpdateTarget();
    void UpdateEyes();
    void JumpEyes();

    [[nodiscard]] bool CanLookAt() const;
    // None for a character of the book that is on no page.
    [[nodiscard]] std::optional<Vec3> PointUnder(const STTouch& touch) const;
    void LookAt(const Vec3& point, float seconds);
    void SetLookAtActive(bool active);
    void TryBlink();

    Curve _fadeInCurve;
    Curve _fadeOutCurve;
    Curve _worldToBlendMagnitude;
    Node* _interactionPoint = nullptr;
    // Borrowed from the touch system, held from the press until the release has been handled.
    STTouch* _lookAtTouch = nullptr;
    float _touchingFaceTime = 0.0f;

    Vec3 _currentLookAtPosition;
    // Starts beyond any limit, so no look runs before the first touch.
    float _lookAtTime = std::numeric_limits<float>::max();
    float _lookAtTimeLimit = 0.0f;
    float _lookAtTimeSinceStartLooking = 0.0f;
    Vec2 _targetLookAt;
    Vec2 _currentLookAt;
    Vec2 _randomOffset;  // an angle and a distance
    float _randomOffsetTime = 0.0f;

    bool _lookAtActive = false;
    // True at rest, which prevents a blink for a return that had no look before it.
    bool _startLookingBack = true;
    float _weigth = 0.0f;
    float _lastBlinkTime = 0.0f;
};
