#pragma once

#include "character/animation/areas/SwayingInteractionArea.h"
#include "core/util/Spring.h"

// Makes the character screw up its face and lean into a tool that rubs it.
class FaceInteractionArea : public SwayingInteractionArea {
public:
    FaceInteractionArea() : SwayingInteractionArea(AnimatorLayer::FaceRub) {}

    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

    void Activate(bool activate) override;

    Vector2Spring springRubPos;

private:
    void Sway(Vec2 wobble) override;
    [[nodiscard]] bool IsOnFace(const STTouch& touch, Vec2 offset) const;
    // A face cannot follow a finger that scrubs, and holds still instead.
    bool UpdateQuickRub(float speed);
    void WaitForRub(bool onFace);

    Node* _interactionPoint = nullptr;
    bool _isTouchingFace = false;
    float _touchingFaceTime = 0.0f;
    Vec2 _prevTouchPos;
    float _timeOverThreshold = 0.0f;
};
