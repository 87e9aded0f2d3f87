#pragma once

#include "character/animation/areas/FadingInteractionArea.h"
#include "engine/math/Math.h"

class EyelashSet;

// Lets the character offer an eye to the false lashes that are held over it.
class EyelashesPlacingInteractionArea : public FadingInteractionArea {
public:
    void Tick() override;
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& touch) override;
    void TouchEnd(STTouch& touch) override;

private:
    [[nodiscard]] Vec2 SetOnScreen() const;
    [[nodiscard]] Vec2 FromFace(Vec2 screenPosition) const;
    void ChooseEye(Vec2 screenPosition);

    Ref<EyelashSet> _draggedEyelash;
    Vec2 _currentPos;
    bool _hasEye = false;
};
