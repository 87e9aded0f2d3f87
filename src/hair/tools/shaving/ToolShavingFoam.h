#pragma once

#include "hair/tools/HairTool.h"

struct HairAttachedParticleDescriptor;

// Sticks blobs on the strands under the finger: shaving foam or shampoo lather, as its descriptor says.
class ToolShavingFoam : public HairTool {
public:
    static constexpr float minTimeToFoam = 0.1f;
    static constexpr float minMovementToFoam = 0.1f;

    void Init() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    // True when the strand took a new blob.
    bool Foam(Hair& hair, const Vec3& touchWorldPos) const;

    std::shared_ptr<HairAttachedParticleDescriptor> particleDescriptor;
    std::shared_ptr<SAEffect> foamActionStartSound;
    std::shared_ptr<SAEffect> foamActionEndSound;
    bool useFaceRub = true;

private:
    [[nodiscard]] bool PlaceBlobs(const Vec3& touchWorldPos) const;
    [[nodiscard]] Vec4 PickPicture(const Hair& hair) const;

    bool _placedFoam = false;  // in this stroke
    bool _playedStartSound = false;
    float _movementSinceLastPlacedParticle = 0.0f;
    float _timeSinceLastPlacedParticle = 0.0f;
    float _timeSinceLastPlayedActionSound = 0.0f;
};
