/*
 * Builds the skinned layers for the eyes, the inside of the mouth, the tongue and the teeth, and
 * stores their renderers in the character's references. BuildEyes and BuildMouth pick a layer and
 * its bones; AddLayer creates the mesh, lets a callback fill it with vertices and weights, and
 * finishes it under the drawing. Most layers follow one bone through AddRigid, while the shadow on
 * the eye and the mouth's inside are shared between two.
 */
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterTeeth.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "scenes/character/model/LayerMesh.h"
#include "scenes/character/model/ModelParts.h"

// All that shows through the holes of the head.

namespace {

using TeethType = CharacterTeeth::TeethType;

constexpr std::pair<const char*, TeethType> kTeeth[] = {{"teeth-regular", TeethType::Regular},
                                                        {"teeth-gap", TeethType::FrontGap},
                                                        {"teeth-chipped", TeethType::FrontChipped},
                                                        {"teeth-crooked", TeethType::Crooked},
                                                        {"teeth-braces", TeethType::Braces}};

template <class Fill>
SkinnedMeshRenderer* AddLayer(const ModelParts& parts, const std::string& layer, Fill fill) {
    LayerMesh mesh(parts.art->GetLayer(layer), LayerMesh::Look::Plain);
    fill(mesh);
    return &mesh.Finish(parts.drawing, Material::Load("materials/character#plain"));
}

SkinnedMeshRenderer* AddRigid(const ModelParts& parts, const std::string& layer, Node& bone) {
    return AddLayer(parts, layer, [&](LayerMesh& mesh) { mesh.AddRigid(bone); });
}

// The shadow follows the upper lid as far as the lid moves at each x, and the eye takes the rest:
// a share of 0.6 gives 0.6 to the lid and 0.4 to the eye. Twelve columns let the weights follow
// the lid's curve; one row is enough because they depend on x alone.
SkinnedMeshRenderer* AddScleraShadow(const ModelParts& parts, const FaceShape::Eye& eye) {
    Node& lid = parts.Bone("bone-lid-upper", eye);
    Node& eyeBone = parts.Bone("bone-eye", eye);
    return AddLayer(parts, "sclera-shadow-" + eye.side, [&](LayerMesh& mesh) {
        mesh.AddGrid(
            12, 1, [&](Vec2 point) { return Influences().Take(lid, eye.upper.ShareAt(point.x)).Take(eyeBone, 1.0f); });
    });
}

void BuildEyes(const ModelParts& parts, CharacterReferenceMeshes& meshes) {
    CharacterEyes& eyes = *parts.character.characterEyes;
    eyes.leftEyeTransform = &parts.Bone("bone-eye-left");
    eyes.rightEyeTransform = &parts.Bone("bone-eye-right");
    // Both whites are one mesh with one renderer: the left picture is added a second time,
    // mirrored, on the right eye's bone. The two transforms must be set before this.
    meshes.eyesWhiteMesh = AddLayer(parts, "eye-white-left", [&](LayerMesh& mesh) {
        mesh.AddRigid(*eyes.leftEyeTransform);
        mesh.AddRigid(*eyes.rightEyeTransform, -1.0f);
    });
    meshes.leftEyeIrisMesh = AddRigid(parts, "iris-left", parts.Bone("bone-iris-left"));
    meshes.rightEyeIrisMesh = AddRigid(parts, "iris-right", parts.Bone("bone-iris-right"));
    meshes.leftEyePupilMesh = AddRigid(parts, "pupil-left", parts.Bone("bone-pupil-left"));
    meshes.rightEyePupilMesh = AddRigid(parts, "pupil-right", parts.Bone("bone-pupil-right"));
    meshes.leftEyeScleraShadowMesh = AddScleraShadow(parts, parts.shape.left);
    meshes.rightEyeScleraShadowMesh = AddScleraShadow(parts, parts.shape.right);
    // The glints hang on the iris bones and so move with the gaze. No reference keeps their
    // renderers.
    AddRigid(parts, "glint-left", parts.Bone("bone-iris-left"));
    AddRigid(parts, "glint-right", parts.Bone("bone-iris-right"));
}

void BuildMouth(const ModelParts& parts, CharacterReferenceMeshes& meshes) {
    Node& face = parts.Bone("bone-face");
    Node& jaw = parts.Bone("bone-jaw");
    // The upper lip's inner edge at the middle parts the corners of the mouth's inside: those
    // below it go with the jaw, those above stay with the face, so the picture stretches as the
    // jaw drops.
    const float hinge = HeightAt(parts.shape.upperLip.inner, 0.0f);
    meshes.surfaceMouthMesh = AddLayer(parts, "mouth-inside", [&](LayerMesh& mesh) {
        mesh.AddGrid(1, 1, [&](Vec2 point) { return Influences(point.y > hinge ? jaw : face); });
    });
    meshes.tongueMesh = AddRigid(parts, "tongue", parts.Bone("bone-tongue"));
    for (const auto& [layer, type] : kTeeth) {
        // Teeth sit on the face bone, not on the jaw, so they stay put when the mouth opens.
        SkinnedMeshRenderer* teeth = AddRigid(parts, layer, face);
        parts.character.characterTeeth->teethSets.push_back({&teeth->GetNode(), teeth, type});
    }
}

}  // namespace

void BuildEyesAndMouth(const ModelParts& parts) {
    BuildEyes(parts, parts.character.characterReferences->meshes);
    BuildMouth(parts, parts.character.characterReferences->meshes);
}
