/*
 * Assembles the painting machinery of the salon and wires it into Game. AddPaintEngine makes two
 * parallel halves, one to paint and one to erase, each with a camera, a layer mask, a texture and
 * a set of brushes, next to the textures of the two face layers. AddPaintServices builds that
 * engine first, then the colliders and the managers that point to it. MakeupEffectsTemplate stands
 * apart and builds the particle effects from a file whenever the template is used.
 */
#include "scenes/paint/PaintServices.h"

#include "character/colliders/CharacterColliderManager.h"
#include "core/Layers.h"
#include "core/game/Game.h"
#include "engine/base/Json.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/MakeUpAndStubbleManager.h"
#include "paint/MakeupStartFixer.h"
#include "paint/PaintingManager.h"
#include "paint/brushes/BackgroundBrushes.h"
#include "paint/brushes/PaintBrushes.h"
#include "paint/brushes/PaintSpriteBrush.h"
#include "paint/brushes/WaterdroppletsMakeupPickupBrush.h"
#include "paint/color/ColorDisplays.h"
#include "paint/effects/MakeupEffectManager.h"
#include "paint/effects/MakeupParticleFX.h"
#include "paint/engine/PaintManager.h"
#include "scenes/paint/Magnifier.h"
#include "scenes/paint/Recipes.h"

namespace {

// Only y moves, because the engine has to stay at world x = 0.
constexpr Vec3 kOutOfSight(0.0f, -50.0f, 0.0f);
// Also sizes the mirror brush's background, so that a change here keeps the two in step.
constexpr float kHalfView = 5.0f;
constexpr float kViewDepth = 20.0f;
constexpr int kLayerPixels = 512;
constexpr float kDabSpacing = 0.25f;  // in half sizes

// Every texture of the engine comes from here, so all are square and of one size, and a pixel
// means the same place in each.
std::shared_ptr<RenderTexture> NewLayerTexture(std::string name) {
    const auto texture = std::make_shared<RenderTexture>(RenderTextureFormat{kLayerPixels, kLayerPixels});
    texture->name = std::move(name);
    return texture;
}

// A layer owns three textures, named after its target: the plain name for the layer itself, and
// the name with "Brush" and "Whipe" added for the other two.
PaintTargetBudle NewLayer(PaintTarget target) {
    const std::string name = ToString(target);
    return {target, NewLayerTexture(name), NewLayerTexture(name + "Brush"), NewLayerTexture(name + "Whipe")};
}

// The camera starts disabled and with a clear background. Its square-on view has no perspective,
// so a dab keeps its size at any depth up to the far plane.
Camera& AddPaintCamera(Node& parent, std::string name) {
    Camera& camera = parent.AddChild(std::move(name)).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfView;
    camera.farPlane = kViewDepth;
    camera.clearColor = kClear;
    camera.SetEnabled(false);
    return camera;
}

// Makes the brush on a child node of its own and registers it with the set. The set keeps a bare
// pointer, so the node has to stay alive as long as the set is used.
template <class Brush>
Brush& AddBrush(PaintBrushes& set, PaintBrushType type) {
    Brush& brush = set.GetNode().AddChild("Brush").Add<Brush>();
    brush.brushType = type;
    set.paintBrushes.push_back(&brush);
    return brush;
}

// Adds a brush that paints with particles, which live on a child node "Dabs". The spacing is a
// quarter of the dab's half size, so neighbouring dabs overlap heavily and read as one stroke.
template <class Brush = PaintParticleLineBrush>
Brush& AddParticleBrush(PaintBrushes& set, PaintBrushType type, std::string_view particles) {
    Brush& brush = AddBrush<Brush>(set, type);
    Node& dabs = brush.GetNode().AddChild("Dabs");
    brush.brushParticleSystem = &dabs.Add<ParticleSystem>();
    brush.brushParticleSystem->Configure(particles);
    brush.baseSpacing = kDabSpacing;
    return brush;
}

// The brushes that can both paint and erase.
PaintBrushes& AddBrushSet(Node& parent, std::string name, int layer) {
    Node& node = parent.AddChild(std::move(name));
    // Must be the layer whose bit the engine gets as the mask of the matching camera: PaintBrush
    // for the painting set, EraseBrush for the erasing one.
    node.layer = layer;
    PaintBrushes& set = node.Add<PaintBrushes>();
    AddParticleBrush(set, PaintBrushType::Gradient, "particles/brushes#soft");
    AddParticleBrush(set, PaintBrushType::HardEdge, "particles/brushes#hard");
    AddParticleBrush(set, PaintBrushType::Lipstick, "particles/brushes#creamy");
    AddParticleBrush(set, PaintBrushType::stubblePainter, "particles/brushes#stubble");
    AddParticleBrush<PaintParticleActiveBrush>(set, PaintBrushType::WaterDropplets, "particles/brushes#drops");
    return set;
}

// This brush has a single sprite in place of a particle system. Only the painting set uses it, for
// the razor; the erasing set has a particle brush under the same type.
void AddStampBrush(PaintBrushes& set, PaintBrushType type) {
    PaintSpriteBrush& brush = AddBrush<PaintSpriteBrush>(set, type);
    const auto dot = std::make_shared<Sprite>(Texture::Load("art/effects/soft-dot"), Vec2(1.0f));
    brush.brushSpriteRenderer = &brush.GetNode().AddChild("Stamp").Add<SpriteRenderer>(dot);
}

// Besides its particles, this brush needs the engine itself, since it samples the make-up. Three
// curves shape the life, rate and size of its drops.
void AddPickUpBrush(PaintBrushes& set, PaintManager& engine) {
    auto& brush = AddParticleBrush<WaterdroppletsMakeupPickupBrush>(set, PaintBrushType::WaterDroppletsMakeupPickUp,
                                                                    "particles/brushes#carryingDrops");
    brush.paintManager = &engine;
    brush.sampleMakeup = true;
    brush.lifeTimeCurve = Curve::Load("curves/paint#dropLife");
    brush.emmisionCurve = Curve::Load("curves/paint#dropRate");
    brush.sizeCurve = Curve::Load("curves/paint#dropSize");
}

// Its dabs are drawn on both sides of the face, over a background in the colour of the face paint.
void AddMirrorBrush(PaintBrushes& set, PaintManager& engine) {
    auto& brush = AddParticleBrush<PaintMirrorBrush>(set, PaintBrushType::Mirror, "particles/brushes#twin");
    Node& background = brush.GetNode().AddChild("Background");
    MeshRenderer& renderer = background.Add<MeshRenderer>();
    // The quad is 2 * 5 = 10 units a side, twice the half view, so it fills the camera's square
    // picture.
    renderer.mesh = Mesh::Quad(Vec2(2.0f * kHalfView));
    renderer.material = Material::Load("materials/paint#brushBackground");
    brush.paintManager = &engine;
    brush.backgroundObject = &background;
    brush.backgroundRenderer = &renderer;
}

// Ties the mirror brush's background to the face paint slot. AddMirrorBrush must have run before,
// and the brush registered as Mirror must really be a PaintMirrorBrush, or the cast throws
// std::bad_cast.
void ColorMirrorBrush(PaintManager& engine) {
    const auto& brush = dynamic_cast<PaintMirrorBrush&>(*engine.paintBrushes->GetPaintBrush(PaintBrushType::Mirror));
    ColorPickerMaterialSetter& setter = engine.GetNode().Add<ColorPickerMaterialSetter>();
    setter.colorPicker = ColorPicker::FacePaint;
    setter.renderers = {brush.backgroundRenderer};
}

// The collider starts disabled and without a mesh. The node's layer and the manager's mask name
// the same layer and have to change together, or the mask would no longer cover this collider.
CharacterColliderManager& AddHeadCollider() {
    Node& node = Node::Create("HeadCollider");
    node.layer = Layers::PaintableFace;
    CharacterColliderManager& manager = node.Add<CharacterColliderManager>();
    manager.characterMeshCollider = &node.Add<MeshCollider>();
    manager.characterMeshCollider->SetEnabled(false);
    manager.characterLayerMask = LayerBit(Layers::PaintableFace);
    return manager;
}

// A moment that the effect's entry leaves out gives an empty system and no child node. The alpha
// belongs to the whole effect, so its start, update and end share it.
MakeupParticleFXSystem AddEffectSystem(Node& parent, const Json& effect, std::string_view moment) {
    if (!effect.Has(moment)) return {};
    ParticleSystem& system = parent.AddChild(std::string(moment)).Add<ParticleSystem>();
    system.Configure(std::string_view(effect[moment].String()));
    return {&system, effect["alpha"].Float(1.0f)};
}

// The entry's name doubles as its type, so it must be one that MakeupEffectTypeOf knows. Keys left
// out keep the defaults given here.
MakeupParticleFX& AddEffect(Node& parent, const std::string& name, const Json& json) {
    Node& node = parent.AddChild(name);
    MakeupParticleFX& effect = node.Add<MakeupParticleFX>();
    effect.effectType = MakeupEffectTypeOf(name);
    effect.startParticles = AddEffectSystem(node, json, "start");
    effect.updateParticles = AddEffectSystem(node, json, "update");
    effect.endParticles = AddEffectSystem(node, json, "end");
    effect.emissionType =
        json["stream"].Bool(false) ? MakeupParticleFXEmissionType::Play : MakeupParticleFXEmissionType::Emit;
    effect.minEmitTime = json["every"].Float(effect.minEmitTime);
    // The file states the exception, the code the rule: "ownColor": true gives setColor = false,
    // and an effect without the key is coloured.
    effect.setColor = !json["ownColor"].Bool(false);
    // The key's presence is the switch and its value the factor: "fingerSpeed": 0.5 turns
    // inheritance on at half strength, and leaving it out turns it off.
    effect.inheritTouchVelocity = json.Has("fingerSpeed");
    effect.touchVelocityMultiplier = json["fingerSpeed"].Float(1.0f);
    effect.randomPositionMinMax = json["scatter"].AsVec2({});
    effect.sizeMinMax = json["size"].AsVec2({});
    effect.rotationMinMax = json["rotation"].AsVec2({});
    effect.velocityMinMax = json["speed"].AsVec2({});
    return effect;
}

}  // namespace

PaintManager& AddPaintEngine(Node& parent) {
    Node& node = parent.AddChild("PaintEngine", kOutOfSight);
    PaintManager& engine = node.Add<PaintManager>();
    engine.paintTargetManager.paintTargets = {NewLayer(PaintTarget::Makeup), NewLayer(PaintTarget::Stubble)};
    // Painting and wiping share one material, so a property set for one applies to the other.
    engine.brushPaintMaterial = engine.whipePaintMaterial = Material::Load("materials/paint#stroke");
    engine.brushMergeMaterial = Material::Load("materials/paint#merge");
    engine.clearTextureMaterial = Material::Load("materials/paint#fill");
    engine.copyTextureMaterial = Material::Load("materials/paint#copy");

    engine.paintCamera = &AddPaintCamera(node, "PaintCamera");
    engine.paintLayer = LayerBit(Layers::PaintBrush);
    engine.paintBrushTexture = NewLayerTexture("PaintBrush");
    engine.paintBrushes = &AddBrushSet(node, "PaintBrushes", Layers::PaintBrush);
    AddStampBrush(*engine.paintBrushes, PaintBrushType::Razor);
    AddPickUpBrush(*engine.paintBrushes, engine);
    AddMirrorBrush(*engine.paintBrushes, engine);

    engine.eraseCamera = &AddPaintCamera(node, "EraseCamera");
    engine.eraseLayer = LayerBit(Layers::EraseBrush);
    engine.eraseBrushTexture = NewLayerTexture("EraseBrush");
    engine.eraseBrushes = &AddBrushSet(node, "EraseBrushes", Layers::EraseBrush);
    // The erasing set gets no pick-up or mirror brush, so those types are found in paintBrushes
    // alone.
    AddParticleBrush(*engine.eraseBrushes, PaintBrushType::Razor, "particles/brushes#hard");

    MakeupStartFixer& fixer = node.Add<MakeupStartFixer>();
    fixer.onlyInEditor = true;
    fixer.clearTextureMaterial = engine.clearTextureMaterial;
    // Needs the paint targets filled in above. Only each layer's own texture goes in, not its
    // brush and wipe textures.
    for (const PaintTargetBudle& layer : engine.paintTargetManager.paintTargets) {
        fixer.makeupTextures.push_back(layer.targetTexture);
    }
    return engine;
}

// The order matters: the mirror brush can be coloured only once the engine exists, and the
// painting manager copies the pointers to the engine and the collider manager, which must be set
// by then. "Painting" is created without an offset, as AddPaintEngine asks of its parent's x.
void AddPaintServices(Game& game) {
    Node& node = Node::Create("Painting");
    game.paintManager = &AddPaintEngine(node);
    ColorMirrorBrush(*game.paintManager);
    game.characterColliderManager = &AddHeadCollider();
    game.zoomManager = &AddMagnifier();

    game.paintingManager = &node.Add<PaintingManager>();
    game.paintingManager->paintManager = game.paintManager;
    game.paintingManager->characterColliderManager = game.characterColliderManager;

    game.makeUpAndStubbleManager = &node.Add<MakeUpAndStubbleManager>();
    game.makeUpAndStubbleManager->stubbleAddSettings = LoadRecipe("recipes/stubble#StubbleAdd");
    game.makeUpAndStubbleManager->stubbleRemoveSettings = LoadRecipe("recipes/stubble#StubbleRemove");
}

Template<MakeupEffectManager> MakeupEffectsTemplate() {
    return {"MakeupEffects", [](Node& node) -> MakeupEffectManager& {
                node.layer = Layers::Effects;
                MakeupEffectManager& manager = node.Add<MakeupEffectManager>();
                // The file is read each time the template builds a node, and every member becomes
                // one child effect.
                for (const auto& [name, effect] : Json::Load("paint/effects").Members()) {
                    manager.particleEffects.push_back(&AddEffect(node, name, effect));
                }
                return manager;
            }};
}
