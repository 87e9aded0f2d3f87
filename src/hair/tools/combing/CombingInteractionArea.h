#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "core/util/Spring.h"
#include "core/util/VectorCurves.h"

class ToolBrush;
class ToolComb;
class ToolRazor;
class ToolTrimmer;

// Sways the head after a comb, brush, razor or trimmer that has hold of the hair.
class CombingInteractionArea : public CharacterInteractionArea {
public:
    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    [[nodiscard]] bool IsActive() const override { return _active; }
    void Tick() override;
    void LateTick() override {}
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

    [[nodiscard]] bool isCombingOrBrushing() const;
    void Activate(bool activate);
    void Deactivate() { Activate(false); }

    Curve fadeInCurve;
    Curve fadeOutCurve;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.4f;
    Vector2AnimationCurve randomIdleCurve;  // a slow wobble, which repeats
    float randomIdleStrenght = 1.0f;
    Vector2Spring springCombPos;

private:
    void Sway();

    Node* _interactionPoint = nullptr;
    bool _active = false;
    float _weigth = 0.0f;
    float _deactivateTimer = -1.0f;
    float _randomSpeedFactor = 1.0f;

    Ref<ToolComb> _combTool;
    Ref<ToolBrush> _brushTool, _brushBeardTool;
    Ref<ToolRazor> _razorHeadTool, _razorBeardTool;
    Ref<ToolTrimmer> _trimmerTool, _trimmerBeardTool;
};
