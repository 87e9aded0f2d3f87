#pragma once

#include "character/animation/areas/CharacterInteractionArea.h"
#include "engine/math/Math.h"

// Tells the state machine from which side the dryer blows.
class HairDryierInteractionArea : public CharacterInteractionArea {
public:
    [[nodiscard]] bool IsActive() const override { return _touch != nullptr; }
    void Tick() override;
    void LateTick() override {}
    void TouchStart(STTouch& touch) override;
    void TouchUpdate(STTouch& /*touch*/) override {}
    void TouchEnd(STTouch& touch) override;

private:
    STTouch* _touch = nullptr;
    Vec2 _currentRubPos;
};
