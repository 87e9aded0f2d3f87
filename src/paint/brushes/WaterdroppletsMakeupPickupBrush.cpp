/*
 * Lets drops take up colour from a picture of the make-up. Activate fetches that picture, and Tick
 * then samples it under each drop and mixes the result into the drop's custom data. Tick also
 * drives the emitter's settings along the curves, and LateTick stops the emitter after a frame in
 * which the brush was not used.
 */
#include "paint/brushes/WaterdroppletsMakeupPickupBrush.h"

#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/engine/PaintManager.h"

namespace {

constexpr float kClearFractionOfLife = 0.015f;
constexpr float kAlphaPickUp = 0.5f;
constexpr float kAlphaKept = 0.8f;
constexpr float kMixRate = 4.0f;
constexpr float kFadeRate = 0.8f;

Color PickUp(const Color& carried, const Color& under, float deltaTime) {
    Color next = carried;
    // An empty drop has no colour of its own to mix, so it takes what lies under it whole.
    if (carried.a <= 0.0f) {
        next = under;
    } else if (under.a > 0.0f) {
        // With both alphas at 0.5 and a step of 0.02 seconds, the weight is 0.02 * 4 * 0.5 / 1 =
        // 0.04. The alpha becomes (0.5 + 0.5 * 0.5 * 0.5) * 0.8 = 0.5, and the fade below leaves
        // 0.484.
        next = Lerp(carried, under, deltaTime * kMixRate * under.a / Clamp01(carried.a + under.a));
        next.a = (carried.a + (1.0f - carried.a) * under.a * kAlphaPickUp) * kAlphaKept;
    }
    return next.WithAlpha(Clamp01(next.a - kFadeRate * deltaTime));
}

}  // namespace

void WaterdroppletsMakeupPickupBrush::Tick() {
    FollowCurves();
    if (!sampleMakeup || !_makeUpTexture || !brushParticleSystem->IsPlaying()) return;
    ColorParticlesFormTexture(*brushParticleSystem, *_makeUpTexture);
    for (ParticleSystem* extra : extraParticleSystems) {
        ColorParticlesFormTexture(*extra, *_makeUpTexture);
    }
}

void WaterdroppletsMakeupPickupBrush::FollowCurves() {
    if (!brushParticleSystem->IsEmitting()) {
        // The curves start again from zero with the next emission.
        _lifeTime = 0.0f;
        return;
    }
    _lifeTime += Time::Delta();
    ParticleSettings& settings = brushParticleSystem->settings;
    // Multiplies the values recorded at set-up, not the current ones, which would compound from
    // frame to frame.
    settings.lifetime = _origStartLifeTime * lifeTimeCurve.Evaluate(_lifeTime);
    settings.size = _origStartSize * sizeCurve.Evaluate(_lifeTime);
    settings.rate = _origEmisionMultiplier * emmisionCurve.Evaluate(_lifeTime);
}

void WaterdroppletsMakeupPickupBrush::LateTick() {
    // SetPos and Activate raise the flag. It is lowered only after this test, so each frame has to
    // earn it anew.
    if (!_usedThisFrame && _active && brushParticleSystem->IsEmitting()) DeActivate();
    _usedThisFrame = false;
}

void WaterdroppletsMakeupPickupBrush::SetUpBrush() {
    PaintParticleActiveBrush::SetUpBrush();
    _origStartLifeTime = brushParticleSystem->settings.lifetime;
    _origStartSize = brushParticleSystem->settings.size;
    _origEmisionMultiplier = brushParticleSystem->settings.rate;
}

bool WaterdroppletsMakeupPickupBrush::SetPos(const Vec3& position, PaintDrawMode mode,
                                             const UpdateBrushStrokeDelegate& callback) {
    _usedThisFrame = true;
    // LateTick may have stopped the emitter while the finger was still down.
    if (!brushParticleSystem->IsEmitting()) brushParticleSystem->Play();
    return PaintParticleActiveBrush::SetPos(position, mode, callback);
}

void WaterdroppletsMakeupPickupBrush::Activate() {
    _active = true;
    _usedThisFrame = true;
    brushParticleSystem->Play();
    if (!sampleMakeup) return;
    _makeUpTexture = paintManager->GetTargetAsTexture(PaintTarget::Makeup);
    for (Particle& drop : brushParticleSystem->particles) {
        drop.custom = {};
    }
}

void WaterdroppletsMakeupPickupBrush::DeActivate() {
    _active = false;
    brushParticleSystem->Stop();
}

void WaterdroppletsMakeupPickupBrush::ColorParticlesFormTexture(ParticleSystem& system, Texture& texture) {
    const Image& makeUp = texture.Pixels();
    for (Particle& drop : system.particles) {
        // A drop stays clear at the start of its life: for one that lives 2 seconds, during the
        // first 0.03.
        if (drop.age < drop.lifetime * kClearFractionOfLife) {
            drop.custom = {};
            continue;
        }
        const Color carried(drop.custom.x, drop.custom.y, drop.custom.z, drop.custom.w);
        const Color under = makeUp.Sample(paintManager->GetTextureCoordinate(drop.position));
        drop.custom = PickUp(carried, under, Time::Delta()).ToVec4();
    }
}
