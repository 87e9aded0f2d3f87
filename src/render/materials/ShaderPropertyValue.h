#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"

// Writes one number into a shared material, and puts the old one back at the end.
class ShaderPropertyValue {
public:
    virtual ~ShaderPropertyValue() = default;

    virtual void Init();
    virtual void Unsetup();
    virtual void Set();

    std::shared_ptr<Material> material;
    std::string propertyName;
    float propertyValue = 0.0f;

private:
    float _initPropertyValue = 0.0f;
};

// Writes it from the start on one platform. A desktop counts as Android.
class ShaderPropertyValuePlatform : public ShaderPropertyValue {
public:
    enum class PlatformType { None, iOS, Android };

    void Init() override;
    // Does nothing on another platform.
    void TrySetPlatformValue();

    PlatformType platformType = PlatformType::None;
};
