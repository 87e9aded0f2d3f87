/*
 * Switches the character's photo studio animation on when the station starts and off when it ends,
 * after the base class's own step.
 */
#include "salon/photo/PhotoStation.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"

void PhotoStation::OnStationStart() {
    Station::OnStationStart();
    _character->characterAnimationController->photoStudioAnimation.Activate(true);
}

void PhotoStation::OnStationEnd() {
    Station::OnStationEnd();
    _character->characterAnimationController->photoStudioAnimation.Activate(false);
}
