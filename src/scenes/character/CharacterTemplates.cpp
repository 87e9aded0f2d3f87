/*
 * Holds the recipes for the four character models. Asking for a template builds no model; the
 * recipe does that when it is run on a node, adding the Character and then its skeleton, skin,
 * face, garments, colliders, animation and hair in turn.
 */
#include "scenes/character/CharacterTemplates.h"

#include "character/Character.h"
#include "character/parts/CharacterRendering.h"
#include "core/Layers.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "scenes/character/model/ModelParts.h"
#include "scenes/hair/HairBuilder.h"
#include "scenes/paint/Recipes.h"
#include "scenes/wardrobe/Garments.h"

namespace {

constexpr float kHeadHeight = 1.78f;

Character& BuildCharacter(Node& node, CharacterId id, const std::string& letter) {
    node.layer = Layers::Character;
    auto& character = node.Add<Character>();
    character.charachterId = id;
    // The drawing has its origin at the centre of the head, so the node is lifted by the height of
    // the head above the character's own node.
    character.characterModelObject = &node.AddChild("model", kUp * kHeadHeight);
    character.characterRendering->maskBundleReference = MaskBundleOf(letter);
    character.characterRendering->makeupColorPaletteSprite =
        std::make_shared<Sprite>(Texture::Load("art/characters/palettes/" + letter), Vec2(1.0f));

    const ModelParts parts{{letter, *character.characterModelObject},
                           character,
                           Art::Load("art/characters/model-" + letter),
                           FaceShape::Load(letter)};
    // The skeleton has to come first: the skin and the lashes take its rig, and the animation and
    // the hair look up bones by name.
    FaceRig& rig = BuildSkeleton(parts);
    BuildSkin(parts, rig);
    BuildEyesAndMouth(parts);
    BuildLashes(parts, rig);
    BuildGarmentMesh(parts, character);
    BuildColliders(parts);
    BuildAnimation(parts);
    BuildHair(*character.characterHairs, letter,
              {parts.drawing, parts.Bone("bone-head"), parts.Bone("bone-lip-upper"), parts.Bone("bone-jaw")});
    return character;
}

std::pair<CharacterId, Template<Character>> Model(CharacterId id, const std::string& letter) {
    // The id and the letter are captured by value, since the recipe outlives this call.
    return {id,
            {std::string(ToString(id)), [=](Node& node) -> Character& { return BuildCharacter(node, id, letter); }}};
}

}  // namespace

Template<Character> CharacterTemplate(CharacterId id) {
    // Built on the first call and kept, so later calls only look up an entry.
    static const std::map<CharacterId, Template<Character>> models{
        Model(CharacterId::Character_A, "a"), Model(CharacterId::Character_B, "b"),
        Model(CharacterId::Character_C, "c"), Model(CharacterId::Character_D, "d")};
    const auto found = models.find(id);
    return found == models.end() ? Template<Character>() : found->second;
}
