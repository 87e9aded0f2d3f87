#pragma once

#include "character/animation/AnimationTypes.h"
#include "engine/base/Ref.h"

class Character;
class CharacterAnimator;

// One thing that a character does by itself. The animation controller owns and steps them all.
class CharacterSubAnimationController : public Tracked {
public:
    virtual ~CharacterSubAnimationController() = default;

    virtual void Activate(bool activate) { _active = activate; }
    virtual void Deactivate() { Activate(false); }
    virtual void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon);
    // Tick and LateTick, when enabled.
    virtual void TickIfEnabled();
    virtual void Tick() {}
    virtual void LateTickIfEnabled();
    virtual void LateTick() {}

    [[nodiscard]] bool IsEnterering() const;
    [[nodiscard]] bool IsActiveAndEnabeled() const { return _active && enabled; }
    [[nodiscard]] bool IsActiveEnabeledAndNotEntering() const { return IsActiveAndEnabeled() && !IsEnterering(); }

    bool enabled = true;

protected:
    bool _inSalon = false;
    Character* _character = nullptr;
    CharacterAnimator* _characterAnimator = nullptr;
    bool _active = false;
};
