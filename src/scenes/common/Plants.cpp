/*
 * Gives hanging and growing layers of the scenery a shared swaying material, and BackgroundPlants
 * the name of its time property. What differs between layers, the angle and the phase, goes into
 * each renderer's overrides, so one material serves them all.
 */
#include "scenes/common/Plants.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "salon/set/BackgroundPlants.h"

namespace {

struct Swaying {
    std::string_view prefix;
    float reach;  // of its far end, in metres
};

constexpr Swaying kKinds[] = {{"leaf-", 0.022f}, {"lamp-", 0.012f}, {"hang-", 0.028f}};
// Neighbours are out of step, as if a draught went past.
constexpr float kPhasePerMetre = 9.0f;

void Sway(SpriteRenderer& layer, float reach, const std::shared_ptr<Material>& material) {
    const Rect area = layer.sprite->area;
    // The distance from the pivot to the farthest reach on both axes. An area from (-0.3, -0.4) to
    // (0.2, 0) gives 0.5, and a leaf's reach of 0.022 then an angle of 0.044. Long layers so turn
    // less, and their ends move equally far.
    const float length = Length(glm::max(glm::abs(area.Min()), glm::abs(area.Max())));
    layer.material = material;
    layer.overrides.SetFloat("_SwayAngle", reach / length);
    // Layers 0.1 m apart differ by 0.9.
    layer.overrides.SetFloat("_SwayPhase", layer.GetNode().Position().x * kPhasePerMetre);
}

}  // namespace

void SwayPlants(BackgroundPlants& plants, const Node& scenery) {
    const std::shared_ptr<Material> material = Material::Load("materials/scenery#plants");
    plants.plantTimePropertyValue.material = material;
    plants.plantTimePropertyValue.propertyName = "_PlantTime";

    ShaderPropertyValuePlatform face;
    face.material = material;
    face.propertyName = "_VFace";
    face.propertyValue = -1.0f;
    face.platformType = ShaderPropertyValuePlatform::PlatformType::Android;
    plants.platformShaderProperties = {face};

    for (SpriteRenderer* layer : scenery.AllInChildren<SpriteRenderer>(true)) {
        for (const Swaying& kind : kKinds) {
            if (layer->GetNode().name.starts_with(kind.prefix)) Sway(*layer, kind.reach, material);
        }
    }
}
