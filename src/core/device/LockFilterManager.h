/*
 * Holds pairs of ordinary and low-end settings, the filters that decide between them, and the
 * results. Until InitDeviceFilter has run, the results are only their defaults, such as null
 * materials, so it has to come before any reader such as SharedGameState::SetRenderQuality.
 */
#pragma once

#include <memory>

#include "core/device/DeviceLockFilter.h"
#include "engine/Forward.h"
#include "engine/scene/Component.h"
#include "render/textures/RenderTextureFactory.h"

// Chooses, once at start-up, the settings that suit this device. It is found through the injector.
class LockFilterManager : public Component {
public:
    void InitDeviceFilter();

    std::shared_ptr<DeviceLockFilter> lowEndHairFilter;
    float alphaCutOffInCharacterSelect = 0.352f;
    float alphaCutOffInCharacterSelectLowEnd = 0.118f;
    std::shared_ptr<Material> hairMaterial, hairMaterialLowEnd;
    // Has no result field below: SharedGameState::SetRenderQuality asks it directly.
    std::shared_ptr<DeviceLockFilter> frameRateFilter;
    std::shared_ptr<DeviceLockFilter> antialiasingFilter;
    int antialiasing = 0;
    int antialiasingLowEnd = 0;
    std::shared_ptr<DeviceLockFilter> loadLevelSynchronouslyFilter;
    std::shared_ptr<DeviceLockFilterAndroidGraphicsDevice> adreno2XXFilter, tegraFilter;
    std::shared_ptr<Material> sprayCanMaterial, sprayCanMaterialAdreno;

    // What InitDeviceFilter chose.
    float finalAlphaCutOffInCharacterSelect = 0.0f;
    // Shares ownership with the material it was chosen from.
    std::shared_ptr<Material> finalHairMaterial;
    int finalAntialiasing = 0;
    bool loadLevelSynchronously = false;
    bool hasAdreno2XXProblems = false;
    std::shared_ptr<Material> finalSprayCanMaterial;
    bool hasTegraProblems = false;
    RenderTextureFactory renderTextureFactory;
};
