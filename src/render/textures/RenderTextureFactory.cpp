#include "render/textures/RenderTextureFactory.h"

#include "core/device/DeviceLockFilter.h"
#include "engine/gfx/RenderTexture.h"

void RenderTextureFactory::Init() {
    if (DeviceLockFilter::Hits(renderTextureMediumFilter)) {
        renderTextureDeviceSpec = RenderTextureDeviceSpec::Medium;
    } else if (DeviceLockFilter::Hits(renderTextureLowFilter)) {
        renderTextureDeviceSpec = RenderTextureDeviceSpec::Low;
    } else {
        renderTextureDeviceSpec = RenderTextureDeviceSpec::High;
    }
}

std::shared_ptr<RenderTexture> RenderTextureFactory::GetMagnifierRenderTexture() const {
    return CreateRenderTexture(magnifierRenderTextureSettings);
}

std::shared_ptr<RenderTexture> RenderTextureFactory::GetCharacterSelectRenderTexture() const {
    return CreateRenderTexture(characterSelectRenderTextureSettings);
}

std::shared_ptr<RenderTexture> RenderTextureFactory::GetCharacterSelectPageNumberTexture() const {
    return CreateRenderTexture(characterSelectPageNumberRenderTextureSettings);
}

std::shared_ptr<RenderTexture> RenderTextureFactory::CreateRenderTexture(const Presets& settings) const {
    return CreateRenderTexture(settings.at(std::min(size_t(renderTextureDeviceSpec), settings.size() - 1)));
}

std::shared_ptr<RenderTexture> RenderTextureFactory::CreateRenderTexture(const RenderTextureSetting& setting) {
    const RenderTextureFormat format{setting.width, setting.height, true, setting.antialiasing};
    return std::make_shared<RenderTexture>(format, Sampling{.nearest = setting.filterMode == FilterMode::Point});
}
