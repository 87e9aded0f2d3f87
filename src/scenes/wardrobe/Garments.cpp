/*
 * Makes the meshes and materials that show a garment on a character and while it is dragged about.
 * Both meshes are cut from one rectangle, and GarmentMaterial maps a picture onto that same
 * rectangle, so one material fits either. The worn mesh is a single renderer bound to the torso,
 * while the floppy template builds one variant for each cut in the catalogue. Cuts are matched by
 * name through ClothTypeNamed.
 */
#include "scenes/wardrobe/Garments.h"

#include "accessories/clothes/DraggableCloth.h"
#include "accessories/clothes/JiggleBone.h"
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterClothes.h"
#include "core/Layers.h"
#include "engine/base/Json.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "scenes/character/CharacterModel.h"

namespace {

// All that a garment and its hanger can cover, from the centre of the head.
constexpr Rect kGarmentSpace{-0.75f, -1.62f, 1.5f, 1.34f};
constexpr float kCollarY = -0.54f;
constexpr float kWornZ = -0.016f;
constexpr Int2 kWornCells{15, 14};
constexpr Int2 kFloppyCells{8, 8};

// It hangs from its collar. Things are drawn by the middle of their bounds, and its node is tilted, so a spare vertex
// balances the bounds about the collar.
std::shared_ptr<Mesh> FloppyMesh() {
    // Moving the origin to the collar puts the rectangle's bottom at -1.62 + 0.54 = -1.08 and its
    // top at 0.26. The spare vertex at 1.08 then makes the bounds run evenly from -1.08 to 1.08.
    Rect hanging = kGarmentSpace;
    hanging.y -= kCollarY;
    const std::shared_ptr<Mesh> mesh = Mesh::Grid(hanging, kFloppyCells.x, kFloppyCells.y);
    std::vector<Vec3> positions = mesh->Positions();
    std::vector<Vec2> uvs = mesh->Uvs();
    // No triangle uses this vertex, so it draws nothing. It still needs a UV, to keep both lists
    // the same length.
    positions.emplace_back(0.0f, -hanging.y, 0.0f);
    uvs.emplace_back();
    mesh->SetPositions(positions);
    mesh->SetUvs(0, uvs);
    return mesh;
}

void AddJiggleBone(DraggableCloth& cloth) {
    cloth.jiggleBone = &cloth.GetNode().AddChild("jiggle");
    cloth.jiggleBone->SetActive(false);
    auto& bone = cloth.jiggleBone->Add<JiggleBone>();
    bone.boneAxis = kForward;
    bone.boneLookAxis = kUp;
    bone.boneFixRotation = {};
    bone.targetDistance = 0.6f;
    bone.axisStiffness = {0.1f, 0.14f, 1.0f};
}

// Compares with the ToString name of each type, letter case included. It relies on the types being
// numbered from 0 without gaps.
std::optional<ClothType> ClothTypeNamed(std::string_view name) {
    for (int type = 0; type < kClothTypeCount; ++type) {
        if (ToString(ClothType(type)) == name) return ClothType(type);
    }
    return std::nullopt;
}

}  // namespace

ClothType ReadClothType(const Json& json) {
    const std::optional<ClothType> type = ClothTypeNamed(json.String());
    // Fail throws, so the line below is reached only with a value.
    if (!type) json.Fail("is no cut of garment");
    return *type;
}

std::shared_ptr<Material> GarmentMaterial(const Sprite& picture) {
    const Rect& area = picture.area;
    // Turns the mesh's UVs, which span the garment space, into UVs of the picture. For a picture
    // from -1.5 to 1.5 across, the scale is 1.5 / 3 = 0.5 and the offset (1.5 - 0.75) / 3 = 0.25,
    // so the mesh shows its middle half. The x offset is measured between the right-hand limits
    // because u runs against x; v runs along y and uses the lower ones.
    const Vec2 scale = kGarmentSpace.Size() / area.Size();
    const Vec2 offset = Vec2(area.Max().x - kGarmentSpace.Max().x, kGarmentSpace.y - area.y) / area.Size();

    // A copy, so that this garment's texture and offset do not end up in the material that the
    // others start from.
    std::shared_ptr<Material> material = Material::Load("materials/wardrobe#garment")->Copy();
    material->SetMainTexture(picture.texture);
    material->SetVector("_MainTex_ST", {scale, offset});
    return material;
}

// The cuts differ only in their pictures, so one mesh serves them all.
void BuildGarmentMesh(const CharacterModel& model, Character& character) {
    auto& renderer = model.drawing.AddChild("garment", kForward * kWornZ).Add<SkinnedMeshRenderer>();
    renderer.mesh = Mesh::Grid(kGarmentSpace, kWornCells.x, kWornCells.y);
    renderer.SetEnabled(false);
    BindToTorso(model, renderer);

    CharacterClothes& clothes = *character.characterClothes;
    clothes.clothFallBackMaterial = GarmentMaterial(*Sprite::Load("art/characters/undershirt"));
    // This loop picks up a new cut through kClothTypeCount, but the mesh fields below are listed
    // by hand and need a line of their own.
    for (int type = 0; type < kClothTypeCount; ++type) {
        clothes.clothTypeToMeshDatas.push_back({ClothType(type), &renderer});
    }
    // All these fields point to one renderer, so switching it on or off through one of them does
    // so for all.
    CharacterReferenceMeshes& meshes = character.characterReferences->meshes;
    meshes.bodyTshirtMesh = meshes.bodyTshirtWithCollarMesh = meshes.bodyTurtleneckMesh = &renderer;
    meshes.bodyLongSleeveTshirtMesh = meshes.bodySpaghettiTopMesh = meshes.bodyHoodie = &renderer;
    meshes.bodySweetHeartDress = meshes.bodyJacketWindBreaker = meshes.bodyBomberJacket = &renderer;
    meshes.bodyShirt = meshes.bodyBasketballJersey = &renderer;
}

Template<DraggableCloth> FloppyGarmentTemplate() {
    const std::shared_ptr<Mesh> mesh = FloppyMesh();
    const Json floppiness = Json::Load("catalogue/handling#floppiness");

    // Mesh and JSON are captured by value, so the template outlives this call and its instances
    // share one mesh. A wrong name in the catalogue shows up when an instance is built, not when
    // the template is made.
    return {"Floppy garment", [mesh, floppiness](Node& node) -> DraggableCloth& {
                node.layer = Layers::Accessory;
                auto& cloth = node.Add<DraggableCloth>();
                AddJiggleBone(cloth);
                for (const auto& [cut, amount] : floppiness.Members()) {
                    const std::optional<ClothType> type = ClothTypeNamed(cut);
                    if (!type) amount.Fail("is under no cut of garment");
                    Node& variant = node.AddChild(cut);
                    variant.SetActive(false);
                    auto& renderer = variant.Add<MeshRenderer>();
                    renderer.mesh = mesh;
                    // Set on the renderer, because the mesh is shared and the variants differ just
                    // in this amount.
                    renderer.overrides.SetFloat("_Floppiness", amount.Float());
                    cloth.clothTypeToMeshData.push_back({*type, {&renderer}});
                }
                return cloth;
            }};
}
