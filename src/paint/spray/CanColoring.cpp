/*
 * Samples a slot's active gradient into stripes and, whenever the gradient changes, fades the cans
 * from the colours they show to the new ones. Setup must run before Tick, which compares against
 * the gradient stored there. Separately, a one-shot component writes vertex heights into mesh UVs.
 */
#include "paint/spray/CanColoring.h"

#include "core/game/Game.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "paint/spray/ToolGUIColouring.h"

namespace {

constexpr float kFadeRate = 6.0f;

}  // namespace

void CanColoring::Setup() {
    _selectedGradient = Game::Instance()->colorManager->GetActiveGradient(colorPicker);
    SetToFromEvalColors();
}

void CanColoring::Tick() {
    std::shared_ptr<const Gradient> active = Game::Instance()->colorManager->GetActiveGradient(colorPicker);
    // The gradients are compared, not the pointers, so an equal gradient in another object starts
    // no fade.
    if (*active != *_selectedGradient) {
        _animateColorTime = 1.0f;
        _selectedGradient = std::move(active);
        SetToFromEvalColors();
    }
    if (_animateColorTime <= 0.0f) return;

    // At 6 per second the fade takes about a sixth of a second. It stops at exactly 0, where the
    // blend below reaches its target.
    _animateColorTime = MoveTowards(_animateColorTime, 0.0f, Game::deltaTime * kFadeRate);
    for (size_t i = 0; i < _colors.size(); ++i) {
        const float brightness = 1.0f + brightenCurve.Evaluate(float(i) / float(_colors.size()));
        _colors[i] = Lerp(_fromColors[i], _toColors[i] * brightness, 1.0f - _animateColorTime);
    }
    for (ToolGUIColouring* can : cans) {
        can->SetCanColors(_colors);
    }
}

void CanColoring::SetToFromEvalColors() {
    // Starting from the colours now shown keeps a change in mid-fade from jumping.
    _fromColors = _colors;
    for (size_t i = 0; i < _toColors.size(); ++i) {
        // The order is reversed: stripe 0, at the bottom, takes the gradient's end, and the last
        // stripe its start.
        _toColors[i] = _selectedGradient->Evaluate(1.0f - float(i) / float(_toColors.size() - 1));
    }
}

// By the time of its start an icon may have shrunk to nothing, and would have no height.
void TransferCanHeightToUV::OnCreate() {
    Destroy();
    if (renderers.empty()) return;
    Bounds whole = renderers.front()->WorldBounds();
    for (MeshRenderer* renderer : renderers) {
        whole.Include(renderer->WorldBounds());
    }
    for (const MeshRenderer* renderer : renderers) {
        const Node& node = renderer->GetNode();
        // Vertices are in each mesh's own space, so the shared bounds are brought into it. With
        // bottom -1 and top 3, a vertex at 1 gets 0.5.
        const float bottom = node.PointToLocal(whole.center - kUp * whole.extents.y).y;
        const float top = node.PointToLocal(whole.center + kUp * whole.extents.y).y;
        std::vector<Vec2> heights;
        for (const Vec3& vertex : renderer->mesh->Positions()) {
            heights.emplace_back(0.0f, InverseLerp(bottom, top, vertex.y));
        }
        renderer->mesh->SetUvs(1, heights);
    }
}
