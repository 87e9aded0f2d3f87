#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "engine/base/Name.h"
#include "engine/math/Curve.h"
#include "paint/lashes/Eyelash.h"

class ToolMascara;

// Lets an eye follow the mascara or the liner that works on it, and lets go when the finger pulls away.
class EyelashesInteractionArea : public CharacterInteractionArea {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    [[nodiscard]] bool IsActive() const override { return _active; }
    void Tick() override;
    void LateTick() override {}
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

    Curve fadeInCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve fadeOutCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;
    bool useMascaraTool = true;  // false for the liner
    // In twice the distance from the middle of the face; x counts towards the held eye's side.
    float releaseThresholdXUpper = 0.84f;
    float releaseThresholdXLower = -0.34f;
    float releaseThresholdYUpper = 0.8f;
    float releaseThresholdYLower = -0.45f;

private:
    void FindMascaraTool();
    [[nodiscard]] Vec2 OffsetFromFace(const STTouch& touch) const;
    [[nodiscard]] Eyelash::EyelashDir EyeToGrab(const STTouch& touch) const;
    [[nodiscard]] bool MayRelease(Vec2 blend) const;
    void ReleaseWhenPulled(Vec2 blend);
    [[nodiscard]] int OutSelector(float blendX) const;

    ToolMascara* _mascaraTool = nullptr;
    AnimatorLayer _animatorLayer = AnimatorLayer::EyeLashesMascara;
    Name _xInput;
    Name _yInput;
    Name _dirSelector;
    Name _endTrigger;
    Name _outSelector;
    Node* _interactionPoint = nullptr;
    Vec2 _currentPos;
    bool _active = false;
    float _weigth = 0.0f;
    Eyelash::EyelashDir _grabedEye = Eyelash::EyelashDir::None;
    bool _released = false;
    float _releaseTime = 0.0f;
};
