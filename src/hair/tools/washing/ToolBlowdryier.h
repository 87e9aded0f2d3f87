#pragma once

#include "hair/tools/HairTool.h"

// Blows every strand away from a point that jitters round the finger, drying it and sending its blobs flying.
class ToolBlowdryier : public HairTool {
public:
    void Init() override;
    void Deselect() override;
    void ActionStart(STTouch* touch, float deltaTime) override;
    void Action(const ToolAction& action) override;
    void ActionMainThread(const ToolAction& action) override;
    void ActionEnd(STTouch* touch, float deltaTime) override;

    void Blowdry(const Vec3& touchWorldPos, Hair& hair, float dt) const;
    // Aims both streams of air from the finger at the head.
    void PositionParticleSystems(const Vec3& touchWorldPos) const;

    Template<ParticleSystem> blowDryierBigParticlesPrefab;
    Template<ParticleSystem> blowDryierSmallParticlesPrefab;
    CharacterInteractionAreaType interactionArea = CharacterInteractionAreaType::HairDryer;
    std::shared_ptr<SAEffect> blowdryierStartSound;
    std::shared_ptr<SAEffect> blowdryierEndSound;

private:
    SASource* _blowdryierStartSoundSource = nullptr;
    int _startSoundId = -1;
    float _lastStartSoundTime = 0.0f;
    bool _playedStartSound = false;
    Vec3 _randomWorldOffset;
    Ref<ParticleSystem> _mainParticles;
    Ref<ParticleSystem> _secondaryParticles;
};
