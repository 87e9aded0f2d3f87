#pragma once

#include <memory>

#include "engine/math/Math.h"

class Hair;
class HairAttachedParticle;
struct HairAttachedParticleDescriptor;

// The hair worker's request for a blob on one ribbon point.
struct AttachedParticleInfo {
    // Main thread only. Null when no blob is to be had.
    [[nodiscard]] HairAttachedParticle* ToAttachedParticle() const;

    Hair* hair = nullptr;
    int hairIndexToAttachTo = 0;
    Vec4 uvStartEnd;
    std::shared_ptr<HairAttachedParticleDescriptor> descriptor;
};
