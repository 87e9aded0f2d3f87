/*
 * Steps the plants' sway on each tick while the static switch allows it, finds stairs by their
 * location, and lets developers flip the plants' face value.
 */
#include "salon/set/BackgroundManager.h"

Stairs* BackgroundManager::FindStairsByLocation(Stairs::StairsLocation location) const {
    // The first match wins, and without one the result is null.
    const auto found = std::ranges::find(stairs, location, &Stairs::stairsLocation);
    return found == stairs.end() ? nullptr : *found;
}

void BackgroundManager::Tick() {
    if (AnimatePlants) backgroundPlants.Update();
}

void BackgroundManager::TogglePlantAnimation() {
    AnimatePlants = !AnimatePlants;
    // Runs for both directions, so the plants stand still at time zero and later start from there.
    backgroundPlants.Reset();
}

void BackgroundManager::ToggleVFace() {
    vFace = vFace < 0.0f ? 1.0f : -1.0f;
    // The face property must be the first in the list.
    ShaderPropertyValuePlatform& property = backgroundPlants.platformShaderProperties.at(0);
    property.propertyValue = vFace;
    property.TrySetPlatformValue();
}
