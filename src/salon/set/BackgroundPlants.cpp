/*
 * Advances a time value and hands it to the shader after each change. Init must come before the
 * first Update or Reset, and Unsetup ends the use of the properties.
 */
#include "salon/set/BackgroundPlants.h"

#include "engine/base/Time.h"
#include "engine/math/Math.h"

namespace {

constexpr float kFullSinTime = 2.0f * kPi;

}  // namespace

void BackgroundPlants::Init() {
    plantTimePropertyValue.Init();
    for (ShaderPropertyValuePlatform& property : platformShaderProperties) {
        property.Init();
    }
}

void BackgroundPlants::Update() {
    float& time = plantTimePropertyValue.propertyValue;
    // A full turn leaves a sine unchanged, so wrapping does not show and the number stays small
    // enough to be precise: 6.2 + 0.1 becomes about 0.017.
    time = std::fmod(time + Time::Delta() * leafAnimationSpeed, kFullSinTime);
    plantTimePropertyValue.Set();
}

void BackgroundPlants::Reset() {
    plantTimePropertyValue.propertyValue = 0.0f;
    plantTimePropertyValue.Set();
}

void BackgroundPlants::Unsetup() {
    plantTimePropertyValue.Unsetup();
    for (ShaderPropertyValuePlatform& property : platformShaderProperties) {
        property.Unsetup();
    }
}
