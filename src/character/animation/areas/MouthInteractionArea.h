#pragma once

#include "character/animation/areas/FadingInteractionArea.h"
#include "core/util/Spring.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"

// Holds the lips for the lipstick, and lets them give as the finger moves.
class MouthInteractionArea : public FadingInteractionArea {
public:
    MouthInteractionArea() { fadeOutTime = fadeInTime; }

    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    void Tick() override;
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

    float distanceToTrigger = 0.0f;
    Curve distanceTimeCurve;
    float maxTouchDistance = 1.0f;
    Curve touchRemapCurve;
    Vector2Spring currentBlendPos;

private:
    void FollowFinger(bool onMouth, Vec2 point);
    void WaitForPose(bool onMouth, Vec2 point);

    Collider* _mouthCollider = nullptr;
    Vec2 _startPos;
    float _outsideTime = 0.0f;
    float _insideTime = 0.0f;
    float _delayDeactive = -1.0f;
};
