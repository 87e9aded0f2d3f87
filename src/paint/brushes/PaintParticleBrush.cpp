/*
 * Switches a particle system's node on at the press and off at the lift. PaintParticleActiveBrush
 * plays and stops the emitter instead, so that live drops stay in view. SetUpBrush has to run
 * first, because it records the scale and the alphas from which SetSize and SetColor work.
 */
#include "paint/brushes/PaintParticleBrush.h"

#include "engine/particles/ParticleSystem.h"

void PaintParticleBrush::SetUpBrush() {
    _origScale = brushParticleSystem->GetNode().LocalScale();
    _subParticleSystems = brushParticleSystem->GetNode().AllInChildren<ParticleSystem>(true);
    _origSubSystemColors.clear();
    for (const ParticleSystem* system : _subParticleSystems) {
        _origSubSystemColors.push_back(system->settings.color);
    }
    SetSize(1.0f);
    DeActivate();
}

void PaintParticleBrush::ClearBrush() {
    DeActivate();
    brushParticleSystem->Clear();
}

void PaintParticleBrush::PressBrush(const Vec3& position) {
    _prevPos = position;
    GetNode().SetPosition(position);
    Activate();
}

void PaintParticleBrush::SetGradient(const Gradient& gradient) {
    _currentGradient = gradient;
    SetColor(0.0f);
}

void PaintParticleBrush::SetSize(float size) {
    // Scales from the recorded size, so repeated calls do not compound. With a base spacing of 1
    // and a size of 2, the dabs lie 1 apart.
    brushParticleSystem->GetNode().SetLocalScale(_origScale * size);
    _spacing = baseSpacing * size * 0.5f;
}

void PaintParticleBrush::SetColor(float gradientTime) {
    SetColor(_currentGradient.Evaluate(gradientTime));
}

void PaintParticleBrush::SetColor(const Color& color) {
    for (size_t i = 0; i < _subParticleSystems.size(); ++i) {
        // Both lists were filled in the same order by SetUpBrush, so one index serves both.
        _subParticleSystems[i]->settings.color = color.WithAlpha(_origSubSystemColors[i].a);
    }
}

void PaintParticleBrush::Activate() {
    brushParticleSystem->GetNode().SetActive(true);
    _active = true;
}

void PaintParticleBrush::DeActivate() {
    brushParticleSystem->GetNode().SetActive(false);
    _active = false;
}

bool PaintParticleActiveBrush::IsActive() const {
    return !brushParticleSystem->particles.empty();
}

void PaintParticleActiveBrush::ClearBrush() {
    brushParticleSystem->Clear();
}

bool PaintParticleActiveBrush::SetPos(const Vec3& position, PaintDrawMode mode,
                                      const UpdateBrushStrokeDelegate& callback) {
    // No spacing test: the particles move by themselves, so a finger at rest must still add to the
    // stroke.
    MoveAndRender(position, mode, callback);
    return true;
}

void PaintParticleActiveBrush::Activate() {
    brushParticleSystem->Play();
    brushParticleSystem->Emit(1);
}

void PaintParticleActiveBrush::DeActivate() {
    brushParticleSystem->Stop();
}
