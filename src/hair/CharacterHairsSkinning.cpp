/*
 * Puts strand nodes at the weighted mean of the points to which their bones carry the root.
 */
#include "hair/CharacterHairsSkinning.h"

#include "engine/scene/Node.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"

void CharacterHairsSkinning::ApplySkinningOnHairs(std::span<Hair* const> hairs) const {
    if (!skinHairs || bones.empty()) return;
    for (const Hair* hair : hairs) {
        if (hair->customLineRenderer->isInvisible || (doMeshBoneSkinning && hair->accessories.empty())) continue;

        Vec3 sum;
        float weight = 0.0f;
        // Strand 3 reads slots 12 to 15.
        const size_t first = size_t(hair->hairId * maxBonesPerHair);
        for (size_t i = first; i < first + maxBonesPerHair; ++i) {
            if (boneWeights[i] == 0.0f) continue;
            sum += bones[i]->PointToWorld(hairTransPositionLocalToBoneTrans[i]) * boneWeights[i];
            weight += boneWeights[i];
        }
        // Dividing by the sum means that the weights need not add up to 1; without any weight the
        // node stays put.
        if (weight != 0.0f) hair->GetNode().SetPosition(sum / weight);
    }
}
