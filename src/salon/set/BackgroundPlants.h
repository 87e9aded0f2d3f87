#pragma once

#include <vector>

#include "core/update/SubComponent.h"
#include "render/materials/ShaderPropertyValue.h"

// The clock by which the plants' shader sways them.
struct BackgroundPlants {
    void Init();
    void Update();
    void Reset();
    // Leaves the materials as they were found.
    void Unsetup();

    float leafAnimationSpeed = 1.36f;  // radians a second
    ShaderPropertyValue plantTimePropertyValue;
    std::vector<ShaderPropertyValuePlatform> platformShaderProperties;
};

// Sways the main menu's plants.
class MainMenuBackgroundManager : public SubComponent {
public:
    void Init() override { backgroundPlants.Init(); }
    void Tick() override { backgroundPlants.Update(); }
    void Unsetup() override { backgroundPlants.Unsetup(); }

    BackgroundPlants backgroundPlants;
};
