#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "core/util/Spring.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"

// Holds the lips for the lipstick, and lets them give as the finger moves.
class MouthInteractionArea : public CharacterInteractionArea {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    [[nodiscard]] bool IsActive() const override { return _active; }
    void Tick() override;
    void LateTick() override {}
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override { StartOrUpdateArea(touch); }
    void TouchEnd(STTouch& touch) override;

    void StartOrUpdateArea(const STTouch& touch);
    void EndArea();
    void SetAnimationParameters(float x, float y);
    // From a movement of the finger to a blend position, which is never negative.
    [[nodiscard]] Vec2 TranslateDiff(Vec2 difference) const;
    // Squared, and measured in the mouth's plane.
    [[nodiscard]] float DistanceToMouth(const Ray& ray) const;

    Curve fadeInCurve;
    Curve fadeOutCurve;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.2f;
    float maxTouchDistance = 1.0f;
    Curve touchRemapCurve;
    Vector2Spring currentBlendPos;

private:
    void FollowFinger(bool onMouth, Vec2 point);
    void WaitForPose(bool onMouth, Vec2 point);

    Collider* _mouthCollider = nullptr;
    bool _active = false;
    float _weigth = 0.0f;
    float _randomSpeedFactor = 1.0f;
    Vec2 _startPos;
    float _outsideTime = 0.0f;
    float _insideTime = 0.0f;
    float _delayDeactive = -1.0f;
};
