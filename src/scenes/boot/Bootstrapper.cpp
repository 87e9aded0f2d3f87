/*
 * Builds the bootstrapper node and fills its device filters from JSON. The template only carries
 * the build function; BuildBootstrapper adds the components, loads the file and hands it to
 * ReadDeviceFilters, which passes the "renderTextures" part on to ReadRenderTextures. Small
 * readers turn each entry into a filter, a preset list or a material, and they hold the rules for
 * entries that are left out.
 */
#include "core/boot/GameBootstrapper.h"
#include "core/device/LockFilterManager.h"
#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "scenes/boot/BootScenes.h"
#include "services/analytics/PerformanceTrackingController.h"

namespace {

std::shared_ptr<DeviceLockFilterAndroidGraphicsDevice> ReadGraphicsFilter(const Json& json) {
    // No entry means no graphics filter at all, which differs from an empty entry: that one gives
    // a filter with the default name and range.
    if (json.IsNull()) return nullptr;
    // What an entry leaves out keeps the filter's own default.
    auto filter = std::make_shared<DeviceLockFilterAndroidGraphicsDevice>();
    // The current value is passed as the fallback, so an entry with only "from" changes the lower
    // bound and keeps the name and upper bound.
    filter->graphicsDeviceNameToMatch = json["name"].String(filter->graphicsDeviceNameToMatch);
    filter->deviceVersionRangeMin = json["from"].Int(filter->deviceVersionRangeMin);
    filter->deviceVersionRangeMax = json["to"].Int(filter->deviceVersionRangeMax);
    return filter;
}

std::shared_ptr<DeviceLockFilter> ReadFilter(const Json& json) {
    auto filter = std::make_shared<DeviceLockFilter>();
    // Without "belowMb" the limit is 0. The filter object itself is made in either case; only its
    // graphics part may be null.
    filter->excludeDevicesOverRAM = json["belowMb"].Int(0);
    filter->graphicsDeviceFilter = ReadGraphicsFilter(json["graphics"]);
    return filter;
}

RenderTextureFactory::FilterMode ReadFilterMode(const Json& json) {
    using enum RenderTextureFactory::FilterMode;
    return json.OneOf<RenderTextureFactory::FilterMode>({{"point", Point}, {"bilinear", Bilinear}}, Bilinear);
}

RenderTextureFactory::Presets ReadPresets(const Json& json) {
    const RenderTextureFactory::RenderTextureSetting defaults;
    RenderTextureFactory::Presets presets;
    for (const Json& preset : json.Items()) {
        // The values are matched by position, so their order has to follow the fields of the
        // preset. An entry with only "width" takes its height and antialiasing from `defaults`.
        presets.push_back({preset["width"].Int(defaults.width), preset["height"].Int(defaults.height),
                           preset["antialiasing"].Int(defaults.antialiasing), ReadFilterMode(preset["filterMode"])});
    }
    return presets;
}

// A material that is not named leaves its user with its own.
std::shared_ptr<Material> ReadMaterial(const Json& name) {
    return name.IsNull() ? nullptr : Material::Load(name.String());
}

GameBootstrapper& BuildBootstrapper(Node& node) {
    auto& bootstrapper = node.Add<GameBootstrapper>();
    bootstrapper.lockFilterManager = &node.Add<LockFilterManager>();
    // The manager has to be on the node before this, as the filters are written straight into it.
    // An error in the file leaves through here and stops the build.
    ReadDeviceFilters(*bootstrapper.lockFilterManager, Json::Load("device/filters"));
    node.Add<PerformanceTrackingController>();
    return bootstrapper;
}

}  // namespace

void ReadDeviceFilters(LockFilterManager& filters, const Json& json) {
    filters.lowEndHairFilter = ReadFilter(json["lowEndHair"]);
    filters.hairMaterial = ReadMaterial(json["hairMaterial"]);
    filters.hairMaterialLowEnd = ReadMaterial(json["hairMaterialLowEnd"]);
    filters.frameRateFilter = ReadFilter(json["halfFrameRate"]);
    filters.antialiasingFilter = ReadFilter(json["lowEndAntialiasing"]);
    filters.antialiasing = json["antialiasing"].Int();
    filters.antialiasingLowEnd = json["antialiasingLowEnd"].Int();
    filters.loadLevelSynchronouslyFilter = ReadFilter(json["loaderScene"]);
    filters.adreno2XXFilter = ReadGraphicsFilter(json["adreno2XX"]);
    filters.sprayCanMaterial = ReadMaterial(json["sprayCanMaterial"]);
    filters.sprayCanMaterialAdreno = ReadMaterial(json["sprayCanMaterialAdreno"]);
    filters.tegraFilter = ReadGraphicsFilter(json["tegra"]);
    ReadRenderTextures(filters.renderTextureFactory, json["renderTextures"]);
}

void ReadRenderTextures(RenderTextureFactory& factory, const Json& json) {
    factory.renderTextureMediumFilter = ReadFilter(json["medium"]);
    factory.renderTextureLowFilter = ReadFilter(json["low"]);
    factory.magnifierRenderTextureSettings = ReadPresets(json["magnifier"]);
    factory.characterSelectRenderTextureSettings = ReadPresets(json["characterSelect"]);
    factory.characterSelectPageNumberRenderTextureSettings = ReadPresets(json["pageNumber"]);
}

Template<GameBootstrapper> BootstrapperTemplate() {
    // Nothing is loaded yet; the file is read when the template is instantiated.
    return {"GameBootstrapper", BuildBootstrapper};
}
