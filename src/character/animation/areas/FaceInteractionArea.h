#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "core/util/Spring.h"
#include "core/util/VectorCurves.h"

// Makes the character screw up its face and lean into a tool that rubs it.
class FaceInteractionArea : public CharacterInteractionArea {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    [[nodiscard]] bool IsActive() const override { return _active; }
    void Tick() override;
    void LateTick() override {}
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

    void Activate(bool activate);
    void Deactivate() { Activate(false); }

    Curve fadeInCurve;
    Curve fadeOutCurve;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;
    Vector2AnimationCurve randomIdleCurve;  // a slow wobble, which repeats
    Vector2Spring springRubPos;

private:
    [[nodiscard]] bool IsOnFace(const STTouch& touch, Vec2 offset) const;
    // A face cannot follow a finger that scrubs, and holds still instead.
    bool UpdateQuickRub(float speed);
    void WaitForRub(bool onFace);

    Node* _interactionPoint = nullptr;
    bool _active = false;
    bool _isTouchingFace = false;
    float _weigth = 0.0f;
    float _deactivateTimer = -1.0f;
    float _touchingFaceTime = 0.0f;
    float _randomSpeedFactor = 1.0f;
    Vec2 _prevTouchPos;
    float _timeOverThreshold = 0.0f;
};
