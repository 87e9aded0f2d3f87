/*
 * Names the effects and declares the pool that plays one of them. Setup fills it from the prefab,
 * and later calls pick a copy by turn or by index.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"

struct EmitOverrides;

// ParticleEffectsManager uses the value as an index into its list, so a change of order here must
// be made there too.
enum class EffectType {
    HairDripping,
    ShampooBubble,
    AfroHairCut,
    StraightHairCut,
    CurlHairCut,
    WavyHairCut,
    PoofSmoke,
    Unlock,
};

// The copies of one effect, which take turns.
class ParticleFx {
public:
    ParticleFx(EffectType type, Template<ParticleSystem> effect, int copies = 1)
        : effectType(type), prefab(std::move(effect)), poolAmount(copies) {}

    void Setup();
    // Moves the next copy there. One that is still playing starts over only when forced.
    void Play(const Vec3& position, bool forcePlay);
    void Emit(const Vec3& position, int count, int poolIndex = 0);
    void Emit(const Vec3& position, int count, const Color& color, float size);
    void Emit(const EmitOverrides& emitParameters, int count, int poolIndex = 0);
    void StopPool();
    [[nodiscard]] int TimesCalledThisFrame() const { return _timesCalledThisFrame; }
    // Also starts the turns over: the next Play takes copy 1, or copy 0 in a pool of one.
    void ResetTimesCalled() { _index = _timesCalledThisFrame = 0; }

    EffectType effectType;
    Template<ParticleSystem> prefab;
    // At least 1, since Setup reads the first copy.
    int poolAmount;

private:
    [[nodiscard]] ParticleSystem& Nearest(int poolIndex) const;

    std::vector<Ref<ParticleSystem>> _pool;
    int _index = 0;
    int _timesCalledThisFrame = 0;
    Vec2 _originalStartSize;
};
