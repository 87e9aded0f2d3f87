#pragma once

#include <vector>

#include "character/colliders/CharacterReferenceColliders.h"
#include "engine/Forward.h"
#include "engine/math/Color.h"

struct CharacterReferenceTransforms {
    Node* headTranslation = nullptr;  // the head's shadow follows it
    Node* faceTranslation = nullptr;
};

struct CharacterReferenceMeshes {
    SkinnedMeshRenderer* headMesh = nullptr;
    SkinnedMeshRenderer* neckAndEarsMesh = nullptr;
    SkinnedMeshRenderer* tongueMesh = nullptr;
    SkinnedMeshRenderer* surfaceMouthMesh = nullptr;

    SkinnedMeshRenderer* leftEyeIrisMesh = nullptr;
    SkinnedMeshRenderer* rightEyeIrisMesh = nullptr;
    SkinnedMeshRenderer* leftEyePupilMesh = nullptr;
    SkinnedMeshRenderer* rightEyePupilMesh = nullptr;
    SkinnedMeshRenderer* eyesWhiteMesh = nullptr;
    SkinnedMeshRenderer* leftEyeScleraShadowMesh = nullptr;
    SkinnedMeshRenderer* rightEyeScleraShadowMesh = nullptr;

    SkinnedMeshRenderer* bodyMesh = nullptr;  // may be absent

    // One for each cut of garment.
    SkinnedMeshRenderer* bodyTshirtMesh = nullptr;
    SkinnedMeshRenderer* bodyTshirtWithCollarMesh = nullptr;
    SkinnedMeshRenderer* bodyTurtleneckMesh = nullptr;
    SkinnedMeshRenderer* bodyLongSleeveTshirtMesh = nullptr;
    SkinnedMeshRenderer* bodySpaghettiTopMesh = nullptr;
    SkinnedMeshRenderer* bodyHoodie = nullptr;
    SkinnedMeshRenderer* bodySweetHeartDress = nullptr;
    SkinnedMeshRenderer* bodyJacketWindBreaker = nullptr;
    SkinnedMeshRenderer* bodyBomberJacket = nullptr;
    SkinnedMeshRenderer* bodyShirt = nullptr;
    SkinnedMeshRenderer* bodyBasketballJersey = nullptr;
};

// Where the pieces of a model are. Its builder fills this; all of it lives below the character and as long as it does.
struct CharacterReferences {
    CharacterReferenceTransforms transforms;
    CharacterReferenceMeshes meshes;
    CharacterReferenceColliders colliders;

    std::vector<int> faceOuterVertices;  // of the head mesh, along the face's edge

    std::vector<Color32> baseSkinMapColors;
    std::vector<Color32> skinMeshColorsDebug;
    std::vector<Color32> bodyMeshColorsDebug;

    // The third UV set of each skin mesh.
    std::vector<Vec2> baseSkinUvMappingHead;
    std::vector<Vec2> baseSkinUvMappingNeckAndEars;
    std::vector<Vec2> baseSkinUvMappingBody;
};
