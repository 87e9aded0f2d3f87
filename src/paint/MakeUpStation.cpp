/*
 * Puts normal blinking back when the station ends, provided it has a character.
 */
#include "paint/MakeUpStation.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"

void MakeUpStation::OnStationEnd() {
    Station::OnStationEnd();
    if (_character) _character->characterAnimationController->eyeBlink.SetEyeBlinkMode(EyeBlinkModeType::Normal);
}
