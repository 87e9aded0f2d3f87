/*
 * Both components act through OwnMaterial when they start: one sets a queue on the material it
 * returns, the other calls it just for its effect.
 */
#include "render/materials/MaterialOverrides.h"

#include "core/boot/SharedGameState.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

void SetRenderQueue::Apply() {
    Renderer* renderer = GetNode().Get<Renderer>();
    if (renderer && !m_queues.empty()) renderer->OwnMaterial().SetQueue(m_queues.front());
}

void ForceInstanceMaterial::OnStart() {
    if (!SharedGameState::Instance()->hasAndroidAdreno2XXProblems) return;
    for (Renderer* renderer : GetNode().AllInChildren<Renderer>()) {
        renderer->OwnMaterial();
    }
}
