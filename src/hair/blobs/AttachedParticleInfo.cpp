/*
 * Fetches a blob and fills it at once, since it needs its strand and descriptor before its first
 * UpdatePosition.
 */
#include "hair/blobs/AttachedParticleInfo.h"

#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticlesManager.h"

HairAttachedParticle* AttachedParticleInfo::ToAttachedParticle() const {
    HairAttachedParticlesManager* manager = HairAttachedParticlesManager::Instance();
    HairAttachedParticle* particle = manager ? manager->GetAttachedParticle() : nullptr;
    if (particle) particle->SetParticleInfo(*this);
    return particle;
}
