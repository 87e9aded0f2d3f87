/*
 * Collects a root position and colour for each queued strand, then emits one particle for each
 * entry and empties the queue.
 */
#include "hair/tools/shaving/StubblePuffs.h"

#include "core/game/Game.h"
#include "hair/strand/Hair.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/particles/ToolParticleSystem.h"

void StubblePuffs::Init(const Template<ParticleSystem>& particles) {
    _stubbleToolParticles = Game::Instance()->particleEffectsManager->InstantiateToolParticles(particles);
}

void StubblePuffs::OnSelect() const {
    if (_stubbleToolParticles) _stubbleToolParticles->maxEmitCountPerInterval = 1;
}

void StubblePuffs::Queue(const Hair& hair) {
    // Position and colour are stored at once, so later changes to the strand do not alter its
    // puff.
    if (_stubbleToolParticles) _queue.push_back({hair.trans.position, hair.hairColor.activeRootColor});
}

void StubblePuffs::EmitQueued() {
    // Entries leave from the back, newest first, and only after the puff that refers to them has
    // been emitted.
    for (; !_queue.empty(); _queue.pop_back()) {
        const StubbleParticleEffectInfo& puff = _queue.back();
        _stubbleToolParticles->SetColor(puff.color);
        _stubbleToolParticles->SetPosition(
            Game::Instance()->particleEffectsManager->WorldPositionToParticlePlane(puff.position));
        _stubbleToolParticles->Emit(1);
    }
}
