#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "render/particles/StubbleParticleEffectInfo.h"

class Hair;
class ToolParticleSystem;

// Specks of hair that fly from a root. The hair worker queues them, and the main thread emits them.
class StubblePuffs {
public:
    void Init(const Template<ParticleSystem>& particles);
    void Unsetup() { _stubbleToolParticles = nullptr; }
    // The system is shared, so a tool claims its rate when it is picked up.
    void OnSelect() const;

    void Queue(const Hair& hair);
    void EmitQueued();

private:
    ToolParticleSystem* _stubbleToolParticles = nullptr;
    std::vector<StubbleParticleEffectInfo> _queue;
};
