/*
 * Declares the controller that owns the sub-controllers by value and steps them through one list
 * of base pointers. Init must run before the other calls, since it supplies the animator and fills
 * that list; until then the animator pointer is null.
 */
#pragma once

#include <vector>

#include "character/animation/controllers/ChairMoveAnimationSubController.h"
#include "character/animation/controllers/EyeBlinkSubAnimationController.h"
#include "character/animation/controllers/IdleBreakSubAnimationController.h"
#include "character/animation/controllers/LookAtAnimationSubController.h"
#include "character/animation/controllers/LoopSubAnimationController.h"
#include "character/animation/controllers/PhotoStudioSubAnimationController.h"
#include "character/animation/reactions/ReactionsSubAnimationController.h"

// Keeps a character alive between touches by stepping its sub-controllers, and keeps its touch areas off while it
// enters the salon.
class CharacterAnimationController {
public:
    void Init(Character& character);
    void Update();
    void LateUpdateAfterAnimation();

    void PlayEnterSalon(bool playEnterAnimation);
    void PlayCharacterSelect();
    [[nodiscard]] bool isEntering() const { return _isEntering; }

    // While false, both updates return at once, which also holds back the end of an entry and the
    // late step of the touch areas.
    bool enableAnimationController = true;
    EyeBlinkSubAnimationController eyeBlink;
    LookAtAnimationSubController lookAt;
    LoopSubAnimationController loop;
    IdleBreakSubAnimationController idleBreak;
    ReactionsSubAnimationController reactions;
    PhotoStudioSubAnimationController photoStudioAnimation;
    ChairMoveAnimationSubController chairMovement;

private:
    void SetEntering(bool entering);

    // Not owned; it belongs to the same Character.
    CharacterAnimator* _characterAnimator = nullptr;
    bool _isEntering = false;
    // On the clock of Game::time; only meaningful while _isEntering is true.
    float _enteringFinishTimeStamp = 0.0f;
    // Points at the members above, so the controller must not be copied or moved once Init has
    // run.
    std::vector<CharacterSubAnimationController*> _characterSubAnimationControllers;
};
