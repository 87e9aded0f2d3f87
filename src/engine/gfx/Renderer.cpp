/*
 * Holds what renderers have in common: when they were last drawn, a material of their own,
 * animated values and a serial number.
 */
#include "engine/gfx/Renderer.h"

#include "engine/base/Time.h"
#include "engine/gfx/Material.h"

namespace {

uint64_t nextSerial = 1;

}  // namespace

bool Renderer::WasDrawn() const {
    // _drawnFrame starts at -2, so that in frame 0, where this compares with -1, a new renderer
    // does not count as drawn.
    return _drawnFrame >= Time::Frame() - 1;
}

Material& Renderer::OwnMaterial() {
    // Assigning another material makes the two differ, so the next call copies again.
    if (!material || material != _ownMaterial.lock()) {
        _ownMaterial = material = (material ? material : Material::Default())->Copy();
    }
    return *material;
}

void Renderer::Animate(Name property, float value) {
    static const std::pair<Name, float Color::*> kChannels[] = {
        {"alpha", &Color::a}, {"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}};
    for (const auto& [name, channel] : kChannels) {
        if (property != name) continue;
        tint.*channel = value;
        return;
    }
    overrides.SetFloat(property, value);
}

void Renderer::OnEnable() {
    if (_serial == 0) _serial = nextSerial++;
    LiveComponent::OnEnable();
}

void Renderer::OnDisable() {
    LiveComponent::OnDisable();
}
