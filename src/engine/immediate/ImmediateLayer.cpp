/*
 * Runs the enabled layers in one shared pass per frame and draws the result as an overlay.
 * passFrame ties the two together: OnLateFrame sets it, and DrawPass draws only when it matches
 * the current frame.
 */
#include "engine/immediate/ImmediateLayer.h"

#include "engine/app/App.h"
#include "engine/base/Guarded.h"
#include "engine/base/Time.h"
#include "engine/immediate/ImmediateContext.h"
#include "engine/ui/Canvas.h"

namespace {

std::vector<Ref<ImmediateLayer>> layers;
int passFrame = -1;

void DrawPass() {
    if (passFrame == Time::Frame()) ImmediateContext::Get().Draw();
}

}  // namespace

void ImmediateLayer::OnEnable() {
    static bool joined = false;
    if (!std::exchange(joined, true)) {
        Ui::Canvas::StartService();
        App::DrawOverlay().Add(&DrawPass);
    }
    layers.emplace_back(this);
}

void ImmediateLayer::OnDisable() {
    std::erase_if(layers, [this](const Ref<ImmediateLayer>& layer) { return layer == this; });
    // Stops DrawPass at once, even if the pass has already run in this frame.
    if (layers.empty()) passFrame = -1;
}

// The first layer to be stepped runs them all.
void ImmediateLayer::OnLateFrame() {
    if (std::exchange(passFrame, Time::Frame()) == Time::Frame()) return;
    // The deepest goes first so that the others cover it; equal depths keep the order in which
    // they were enabled.
    std::ranges::stable_sort(layers, std::greater(), [](const Ref<ImmediateLayer>& layer) { return layer->depth; });

    ImmediateContext& context = ImmediateContext::Get();
    context.BeginFrame();
    // Iterates over a copy, as a layer's draw may enable or disable layers.
    for (const Ref<ImmediateLayer>& layer : std::vector(layers)) {
        if (!layer->IsLive()) continue;
        Guarded(layer->GetNode().name, layer->draw);
        context.CloseWhatIsOpen();
    }
    context.EndFrame();
}
