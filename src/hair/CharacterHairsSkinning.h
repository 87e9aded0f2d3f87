#pragma once

#include <span>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Hair;

// The bones that carry each strand's root. The three lists are indexed hairId * maxBonesPerHair + j.
class CharacterHairsSkinning {
public:
    static constexpr int maxBonesPerHair = 4;
    // The ribbon then follows the bones by itself, and only strands that carry accessories need their nodes moved.
    static inline bool doMeshBoneSkinning = true;

    void ApplySkinningOnHairs(std::span<Hair* const> hairs) const;

    std::vector<Ref<Node>> bones;
    std::vector<float> boneWeights;
    std::vector<Vec3> hairTransPositionLocalToBoneTrans;
    bool skinHairs = true;
};
