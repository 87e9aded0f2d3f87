#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class EyelashSet;

// Lets the character offer an eye to the false lashes that are held over it.
class EyelashesPlacingInteractionArea : public CharacterInteractionArea {
public:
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

private:
    [[nodiscard]] Vec2 SetOnScreen() const;
    [[nodiscard]] Vec2 FromFace(Vec2 screenPosition) const;
    void ChooseEye(Vec2 screenPosition);

    Ref<EyelashSet> _draggedEyelash;
    Vec2 _currentPos;
    bool _active = false;
    bool _hasEye = false;
    float _weigth = 0.0f;
};
