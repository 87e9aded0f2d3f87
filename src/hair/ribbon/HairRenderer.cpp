/*
 * Keeps the ribbon vertices of all of a character's strands in flat arrays and passes them on to
 * two meshes, one for the front and one for the back. InitMaterial and GenerateHairMesh come
 * first; after that RasterizeHair turns moved strands into vertices, and UpdateHairMesh uploads
 * what is marked dirty. Strands write their colours and atlas coordinates straight into the arrays
 * and set the flags themselves, so a write without its flag stays off the screen until something
 * else sets it.
 */
#include "hair/ribbon/HairRenderer.h"

#include "character/Character.h"
#include "core/device/LockFilterManager.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/RibbonShape.h"
#include "hair/strand/Hair.h"
#include "mainmenu/MainMenuManager.h"

namespace {

constexpr size_t kVertices = CustomLineRenderer::kMeshVertices;
constexpr int kBones = CharacterHairsSkinning::maxBonesPerHair;

const LockFilterManager* DeviceSettings() {
    return Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
}

}  // namespace

void HairRenderer::Init() {
    InitMaterial();
}

void HairRenderer::InitMaterial() {
    if (materialInstance) return;
    const LockFilterManager* device = DeviceSettings();
    if (device && device->finalHairMaterial) material = device->finalHairMaterial;
    // Both renderers get the same private copy, so the properties set on it leave the source
    // material alone. There has to be a material to copy, either assigned beforehand or taken from
    // the device's settings, and Unsetup clears the assigned one.
    skinnedMesh->material = backHair->material = material = materialInstance = material->Copy();
    material->SetColor("_ShadowColor", hairShadowColor);

    if (const MainMenuManager* menu = MainMenuManager::Instance()) {
        if (device) material->SetFloat("_Cutoff", device->finalAlphaCutOffInCharacterSelect);
        if (menu->hairTexture) material->SetMainTexture(menu->hairTexture);
    }
}

// The shader shades and lights the hair by where it lies around the head.
void HairRenderer::LateTick() {
    static const Name hairCenter = "_HairCenter";
    static const Name characterScale = "_CharacterScale";
    if (!character || !materialInstance) return;
    materialInstance->SetVector(hairCenter, {character->characterHairs->hairCenter->Position(), 0.0f});
    materialInstance->SetFloat(characterScale, GetNode().WorldScale().x);
}

void HairRenderer::Unsetup() {
    // Without a character RasterizeHair and LateTick do nothing, and without meshA neither does
    // UpdateHairMesh, so they may still be called after this.
    character = nullptr;
    skinnedMesh->mesh = backHair->mesh = meshA = nullptr;
    skinnedMesh->material = backHair->material = material = materialInstance = nullptr;
}

void HairRenderer::GenerateHairMesh(Character& owner) {
    character = &owner;
    const std::vector<Hair*>& hairs = owner.characterHairs->hairs;
    vertices.assign(hairs.size() * kVertices, {});
    colors.assign(vertices.size(), {});
    uvs = uvs2 = uvs3 = std::vector<Vec2>(vertices.size());
    rootColors.assign(hairs.size(), {});
    rootFilters.assign(hairs.size(), 0.0f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Strands lie in list order, 36 vertices each, two to a point: vertex 41 belongs to strand
        // 1, point 2, and starts with 2/18 as its way along the strand.
        const size_t point = i % kVertices / 2;
        colors[i] = hairs[i / kVertices]->customLineRenderer->points[point].color;
        uvs2[i].y = float(point) / CustomLineRenderer::vertexCount;
    }

    skinnedMesh->mesh = meshA = std::make_shared<Mesh>();
    meshA->name = GetNode().name;
    meshA->SetPositions(vertices);
    backHair->mesh = std::make_shared<Mesh>();
    skinnedMesh->bones.clear();
    if (CharacterHairsSkinning::doMeshBoneSkinning && Game::Instance()) {
        BindToBones();
    } else {
        BindToStrands();
    }
    // Vertices are left out, as they are still blank; RasterizeHair marks them once it has drawn a
    // strand.
    isDirtyColors = isDirtyUvs = isDirtyUv3s = true;
}

void HairRenderer::BindToStrands() {
    for (const Hair* hair : character->characterHairs->hairs) {
        // Each strand is its own bone at full weight. The vertices are already in that node's
        // space, so the bind pose is the identity. The bone's index is read before the bone is
        // added below.
        meshA->boneWeights.insert(meshA->boneWeights.end(), kVertices, {{int(skinnedMesh->bones.size())}, {1.0f}});
        meshA->bindPoses.emplace_back(1.0f);
        skinnedMesh->bones.emplace_back(&hair->GetNode());
    }
}

void HairRenderer::BindToBones() {
    const CharacterHairsSkinning& skinning = character->characterHairs->hairSkinning;
    for (const Hair* hair : character->characterHairs->hairs) {
        BoneWeights weights;
        for (size_t j = 0; j < kBones; ++j) {
            const size_t entry = size_t(hair->hairId * kBones) + j;
            if (skinning.boneWeights[entry] == 0.0f) continue;
            weights.bones[j] = int(skinnedMesh->bones.size());
            weights.weights[j] = skinning.boneWeights[entry];
            // Takes a vertex from the strand's space through the world into the bone's, as both
            // stand at this moment, so the pose has to be right when the mesh is made. Since the
            // strand's own transform is part of it, a bone that moves several strands is listed
            // once for each of them.
            meshA->bindPoses.push_back(skinning.bones[entry]->WorldToLocal() * hair->GetNode().LocalToWorld());
            skinnedMesh->bones.push_back(skinning.bones[entry]);
        }
        meshA->boneWeights.insert(meshA->boneWeights.end(), kVertices, weights);
    }
}

void HairRenderer::RasterizeHair(float deltaTime) {
    if (!character) return;
    const CharacterHairs& set = *character->characterHairs;
    for (Hair* hair : set.hairs) {
        const bool forced = std::exchange(hair->forceRasterisation, false);
        // An invisible strand is passed over but stays dirty, so it catches up when it is shown
        // again. A forced one is drawn even while invisible.
        const bool moves = (hair->hairIsDirty || set.useHairSpringPhysics) && !hair->customLineRenderer->isInvisible;
        if (!forced && !moves) continue;

        const float blend = forced || hair->isVisuallyRemoved ? 1.0f : Clamp01(deltaTime);
        RibbonShape::Rasterize(*hair, blend);
        SetDirtyVertices();
        // A partial blend needs several passes to arrive: with dirtyFrames at 3 the strand is
        // drawn three times and then rests. A full blend arrives at once, so the count is dropped.
        if (--hair->dirtyFrames <= 0 || blend == 1.0f) {
            hair->dirtyFrames = 0;
            hair->hairIsDirty = false;
        }
    }
}

void HairRenderer::UpdateHairMesh() {
    if (!meshA) return;
    // A second call in a frame is logged but still carried out. It uploads only what was marked
    // since the first, as each flag is cleared when it is read.
    if (std::exchange(_frameUpdated, Time::Frame()) == Time::Frame()) {
        Log::Info("The UpdateHairMesh in HairRenderer should never be set more than once each frame.");
    }
    UpdateHairVertices();
    UpdateHairColors();
    UpdateHairUvs();
}

std::array<Mesh*, 2> HairRenderer::Meshes() const {
    return {meshA.get(), backHair->mesh.get()};
}

void HairRenderer::UpdateHairVertices() {
    if (!std::exchange(isDirtyVertices, false)) return;
    meshA->SetPositions(vertices);
    // Both orders are renewed here only along with the positions, so a change that affects the
    // order alone has to mark the vertices dirty too.
    _frontOrder.Update(character->characterHairs->hairs, *meshA);
    _backOrder.Update(character->characterHairs->hairs, *backHair->mesh);
}

void HairRenderer::UpdateHairColors() {
    if (!std::exchange(isDirtyColors, false)) return;
    for (Mesh* mesh : Meshes()) {
        mesh->SetColors(colors);
    }
}

void HairRenderer::UpdateHairUvs() {
    if (std::exchange(isDirtyUvs, false)) {
        for (Mesh* mesh : Meshes()) {
            mesh->SetUvs(0, uvs);
            mesh->SetUvs(1, uvs2);
        }
    }
    if (!std::exchange(isDirtyUv3s, false)) return;
    for (size_t i = 0; i < rootFilters.size(); ++i) {
        // Filter 2 goes to vertices 72 and 73, the root pair of the third strand. Other vertices
        // keep the 0 that they were made with.
        uvs3[i * kVertices].x = uvs3[i * kVertices + 1].x = rootFilters[i];
    }
    // The roots of back hair have no scalp to fade into.
    meshA->SetUvs(2, uvs3);
}
