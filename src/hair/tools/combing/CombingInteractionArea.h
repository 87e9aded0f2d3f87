/*
 * Follows the finger with a spring and feeds the result to the animator's Combing layer. The touch
 * methods set the target and Sway reads it, and both depend on the pointers that Init fills.
 */
#pragma once

#include "character/animation/areas/SwayingInteractionArea.h"
#include "core/util/Spring.h"

class ToolBrush;
class ToolComb;
class ToolRazor;
class ToolTrimmer;

// Sways the head after a comb, brush, razor or trimmer that has hold of the hair.
class CombingInteractionArea : public SwayingInteractionArea {
public:
    CombingInteractionArea() : SwayingInteractionArea(AnimatorLayer::Combing) {}

    void Init(Character& character, CharacterAnimator& characterAnimator) override;
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

    [[nodiscard]] bool isCombingOrBrushing() const;

    // Scales the idle wobble in Sway; at zero only the spring moves the head.
    float randomIdleStrenght = 1.0f;
    Vector2Spring springCombPos;

private:
    void Sway(Vec2 wobble) override;

    // The face collider's node, null until Init.
    Node* _interactionPoint = nullptr;

    Ref<ToolComb> _combTool;
    Ref<ToolBrush> _brushTool, _brushBeardTool;
    Ref<ToolRazor> _razorHeadTool, _razorBeardTool;
    Ref<ToolTrimmer> _trimmerTool, _trimmerBeardTool;
};
