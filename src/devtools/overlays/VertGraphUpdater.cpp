/*
 * Stores the mean frame rate of every `updateFrame` frames in a ring of floats, and hands the
 * whole ring to the renderer's material.
 */
#include "devtools/overlays/VertGraphUpdater.h"

#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

void VertGraphUpdater::OnStart() {
    const Ref<Renderer> renderer = GetNode().Get<Renderer>();
    renderer->OwnMaterial();
    mat = renderer->material;
    arrayValues.assign(size_t(std::max(graphPoints, 0)), 0.0f);
    mat->SetFloats(arrayName, arrayValues);
}

void VertGraphUpdater::OnFrame() {
    frameTime += Time::Delta();
    if (arrayValues.empty() || updateFrame <= 0 || Time::Frame() % updateFrame != 0) return;
    // Frames over the time they took: 5 frames in 0.1 s give 50. The exchange starts the next span
    // at zero.
    arrayValues[graphIndex] = float(updateFrame) / std::exchange(frameTime, 0.0f);
    mat->SetFloats(arrayName, arrayValues);
    graphIndex = (graphIndex + 1) % arrayValues.size();
}
