/*
 * Init remembers the material's value, Set writes the chosen one, and Unsetup writes the
 * remembered one back, also replacing `propertyValue`.
 */
#include "render/materials/ShaderPropertyValue.h"

#include "engine/base/Log.h"
#include "engine/gfx/Material.h"

void ShaderPropertyValue::Init() {
    if (!material->HasProperty(propertyName)) {
        Log::Warning("No property called {} in material {}.", propertyName, material->name);
        return;
    }
    _initPropertyValue = material->GetFloat(propertyName);
}

void ShaderPropertyValue::Unsetup() {
    propertyValue = _initPropertyValue;
    Set();
}

void ShaderPropertyValue::Set() {
    material->SetFloat(propertyName, propertyValue);
}

void ShaderPropertyValuePlatform::Init() {
    // Runs first, since the old value must be read before Set overwrites it.
    ShaderPropertyValue::Init();
    TrySetPlatformValue();
}

void ShaderPropertyValuePlatform::TrySetPlatformValue() {
    if (platformType == PlatformType::Android) Set();
}
