#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"

class DeviceLockFilter;

// Makes the off-screen pictures at the size that suits this device. Every call gives a new one.
class RenderTextureFactory {
public:
    enum class RenderTextureDeviceSpec { High, Medium, Low };
    enum class FilterMode { Point, Bilinear };
    struct RenderTextureSetting {
        int width = 512;
        int height = 512;
        int antialiasing = 1;
        FilterMode filterMode = FilterMode::Bilinear;
    };
    // By device class; the last serves the classes that have none of their own.
    using Presets = std::vector<RenderTextureSetting>;

    void Init();

    [[nodiscard]] std::shared_ptr<RenderTexture> GetMagnifierRenderTexture() const;
    [[nodiscard]] std::shared_ptr<RenderTexture> GetCharacterSelectRenderTexture() const;
    [[nodiscard]] std::shared_ptr<RenderTexture> GetCharacterSelectPageNumberTexture() const;
    [[nodiscard]] std::shared_ptr<RenderTexture> CreateRenderTexture(const Presets& settings) const;
    static std::shared_ptr<RenderTexture> CreateRenderTexture(const RenderTextureSetting& setting);

    std::shared_ptr<DeviceLockFilter> renderTextureLowFilter;
    std::shared_ptr<DeviceLockFilter> renderTextureMediumFilter;
    Presets magnifierRenderTextureSettings;
    Presets characterSelectRenderTextureSettings;
    Presets characterSelectPageNumberRenderTextureSettings;
    RenderTextureDeviceSpec renderTextureDeviceSpec = RenderTextureDeviceSpec::High;
};
