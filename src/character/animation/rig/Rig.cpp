/*
 * Places bones relative to their rest position and stores clip values in the controls, ignoring
 * names without a control.
 */
#include "character/animation/rig/Rig.h"

#include "engine/gfx/Art.h"

void RigBone::Move(Vec2 offset) const {
    _node->SetLocalPosition(_rest + Art::FromDrawing(offset.x, offset.y));
}

void Rig::Animate(Name property, float value) {
    for (const auto& [name, control] : _controls) {
        if (name == property) *control = value;
    }
}
