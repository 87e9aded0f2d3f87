#pragma once

#include "character/animation/areas/FadingInteractionArea.h"
#include "engine/base/Name.h"
#include "paint/lashes/Eyelash.h"

class ToolMascara;

// Lets an eye follow the mascara or the liner that works on it, and lets go when the finger pulls away.
class EyelashesInteractionArea : public FadingInteractionArea {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    void Tick() override;
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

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
    Eyelash::EyelashDir _grabedEye = Eyelash::EyelashDir::None;
    bool _released = false;
    float _releaseTime = 0.0f;
};
