/*
 * Supplies the data and services behind the hair: types read from JSON into a manager, the builder
 * for cut pieces, the salon's worker and the descriptors of blobs. BuildSalonHair makes its type
 * manager through BuildHairTypeManager, which can also be called alone. Blob descriptors are
 * loaded apart from both, with a new object for each call.
 */
#include "scenes/hair/HairServices.h"

#include "core/Layers.h"
#include "core/game/Game.h"
#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "hair/blobs/HairAttachedParticleDescriptor.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/cut/HairCutoff.h"
#include "hair/types/HairType.h"
#include "hair/types/HairTypeManager.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "render/particles/ParticleFx.h"

namespace {

// The member's own name picks the type, so renaming a member in the JSON changes which type it
// describes.
std::shared_ptr<HairType> ReadHairType(const std::string& name, const Json& json) {
    const auto type = std::make_shared<HairType>();
    type->hairType = Json(name).OneOf<HairTypeEnum>({{"straight", HairTypeEnum::Straight},
                                                     {"wavy", HairTypeEnum::Wavy},
                                                     {"curly", HairTypeEnum::Curly},
                                                     {"afro", HairTypeEnum::Afro},
                                                     {"braid", HairTypeEnum::Braid},
                                                     {"eyebrows", HairTypeEnum::Eyebrows}});
    // The effect is read apart from the type's name, and this list has none for braid or eyebrows,
    // so one type can use another's effect.
    type->hairCutEffectType = json["cutEffect"].OneOf<EffectType>({{"straight", EffectType::StraightHairCut},
                                                                   {"wavy", EffectType::WavyHairCut},
                                                                   {"curly", EffectType::CurlHairCut},
                                                                   {"afro", EffectType::AfroHairCut}});
    type->hairFallOffCurve = Curve::FromJson(json["fallOff"]);
    type->headHairWidthMultiplier = json["head"]["multiplier"].AsVec2();
    type->headHairWidthMin = json["head"]["min"].AsVec2();
    type->headHairWidthMax = json["head"]["max"].AsVec2();
    // One set of widths covers both beard and mustache.
    type->beardMoustacheWidthMultiplier = json["facial"]["multiplier"].AsVec2();
    type->beardMoustacheWidthMin = json["facial"]["min"].AsVec2();
    type->beardMoustacheWidthMax = json["facial"]["max"].AsVec2();
    // The popIn curve is optional: its presence switches the transition on, and without it
    // popInCurve keeps its default. The popOut curve is read either way.
    type->popTransition = json.Has("popIn");
    if (type->popTransition) type->popInCurve = Curve::FromJson(json["popIn"]);
    type->popOutCurve = Curve::FromJson(json["popOut"]);
    return type;
}

// Gives the piece a renderer, but sets neither mesh nor material on it.
HairCutoff& BuildCutPiece(Node& node) {
    node.layer = Layers::Character;
    HairCutoff& piece = node.Add<HairCutoff>();
    piece.rend = &node.Add<MeshRenderer>();
    return piece;
}

// Reads x and y, and leaves z as Vector3Curve makes it.
Vector3Curve ReadScaleCurve(const Json& json) {
    Vector3Curve curve;
    curve.x = Curve::FromJson(json["x"]);
    curve.y = Curve::FromJson(json["y"]);
    return curve;
}

}  // namespace

HairTypeManager& BuildHairTypeManager(Node& parent) {
    HairTypeManager& manager = parent.AddChild("HairTypeManager").Add<HairTypeManager>();
    for (const auto& [name, json] : Json::Load("hair/types").Members()) {
        manager.hairTypes.push_back(ReadHairType(name, json));
    }
    // Stores the builder under a name; no piece is made at this point.
    manager.hairCutOffPrefab = {"HairCutoff", BuildCutPiece};
    return manager;
}

// The particles manager must already be set on the game, since its material is filled in through
// that pointer. The other two are made here, on children of the game's node.
void BuildSalonHair(Game& game) {
    game.hairTypeManager = &BuildHairTypeManager(game.GetNode());
    game.updateManager = &game.GetNode().AddChild("HairWorker").Add<MultithreadedUpdateManager>();
    game.hairAttachedParticlesManager->particleMaterial = Material::Load("materials/hair-blobs");
}

std::shared_ptr<HairAttachedParticleDescriptor> LoadBlobDescriptor(HairAttachedParticleType type) {
    // Any type other than Foam loads the shampoo data, so a further type needs its own case here.
    const Json json = Json::Load(type == HairAttachedParticleType::Foam ? "hair/blobs#foam" : "hair/blobs#shampoo");
    const auto descriptor = std::make_shared<HairAttachedParticleDescriptor>();
    descriptor->particleType = type;
    descriptor->spriteStart = json["spriteStart"].Int();
    descriptor->spriteCount = json["spriteCount"].Int();
    descriptor->totalSpritesInTexture = json["totalSprites"].Int();
    descriptor->scale = json["scale"].Float();
    descriptor->createAnimationCurve = ReadScaleCurve(json["create"]);
    descriptor->bounceAnimationCurve = ReadScaleCurve(json["bounce"]);
    descriptor->destroyAnimationCurve = ReadScaleCurve(json["destroy"]);
    // Comes last, when the sprite numbers, the scale and the curves are all in place.
    descriptor->Init();
    return descriptor;
}
