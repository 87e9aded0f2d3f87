/*
 * Keeps shadows under things on each late frame, against measurements taken in OnStart.
 * ToolGUIShadow compares the joint bounds of a tool's renderers, in the ground's local space, with
 * those at the start, and shrinks and fades as the tool rises. SimpleShadow stays straight below
 * one target and scales with its bounds.
 */
#include "salon/tools/IconShadows.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFullLift = 0.1f;
constexpr float kLiftedSize = 0.8f;
constexpr float kLiftedAlpha = 0.6f;
constexpr float kSmallestSize = 0.7f;

// Flat art has no depth to compare, and counts as unchanged along it.
float Growth(float size, float originalSize) {
    return originalSize > 0.0f ? size / originalSize : 1.0f;
}

}  // namespace

void ToolGUIShadow::OnStart() {
    _renderer = GetNode().GetInChildren<Renderer>(true);
    const std::vector<Renderer*> casters = toolBase->AllInChildren<Renderer>();
    // The list stays empty then, and OnLateFrame returns before it touches _renderer.
    if (!_renderer || casters.empty()) return;

    _rendererToFollow.assign(casters.begin(), casters.end());
    const Bounds bounds = CasterBounds();
    _originalBoundsY = bounds.center.y;
    _originalCastingSize = bounds.Size();
    _originalPos = ground->PointToLocal(GetNode().Position());
    _originalScale = GetNode().LocalScale();
}

void ToolGUIShadow::OnLateFrame() {
    std::erase_if(_rendererToFollow, [](const Ref<Renderer>& renderer) { return !renderer; });
    if (_rendererToFollow.empty() || !_renderer->IsLive()) return;

    static const Name kAlpha = "_Alpha";
    const Bounds bounds = CasterBounds();
    // A rise of 0.05 gives a lift of 0.5, a shrink of 0.9 and an alpha of 0.8.
    const float lift = (bounds.center.y - _originalBoundsY) / kFullLift;
    const float shrink = Lerp(1.0f, kLiftedSize, lift);
    const auto factor = [&](int axis) {
        // The floor keeps a shadow from vanishing when the tool turns its thin side to the ground.
        return std::max(Growth(bounds.Size()[axis], _originalCastingSize[axis]) * shrink, kSmallestSize);
    };
    const Vec3 below(bounds.center.x, _originalPos.y, bounds.center.z);
    // Halfway between the starting spot and the point below the tool, at the starting height.
    GetNode().SetPosition(ground->PointToWorld(Lerp(_originalPos, below, 0.5f)));
    GetNode().SetLocalScale(_originalScale * Vec3(factor(0), 1.0f, factor(2)));
    _renderer->OwnMaterial().SetFloat(kAlpha, Lerp(1.0f, kLiftedAlpha, lift));
}

// Joins the boxes in world space, then moves the result into the ground's. The list must not be
// empty.
Bounds ToolGUIShadow::CasterBounds() const {
    Bounds bounds = _rendererToFollow.front()->WorldBounds();
    for (const Ref<Renderer>& renderer : std::span(_rendererToFollow).subspan(1)) {
        bounds.Include(renderer->WorldBounds());
    }
    return bounds.Transformed(ground->WorldToLocal());
}

void SimpleShadow::OnStart() {
    _originalPosition = GetNode().Position();
    _originalScale = GetNode().LocalScale();
    _originalRotation = GetNode().Rotation();
    _targetRenderer = target->GetInChildren<Renderer>();
    if (_targetRenderer) _originalBounds = _targetRenderer->WorldBounds().Size();
}

void SimpleShadow::OnLateFrame() {
    const Vec3 above = target->Position();
    // Height and rotation are put back in world space, so a parent that rises or turns does not
    // carry the shadow along.
    GetNode().SetPosition({above.x, _originalPosition.y, above.z});
    GetNode().SetRotation(_originalRotation);
    if (!_targetRenderer) return;

    // It grows with the target across, and keeps its own thickness.
    const Vec3 size = _targetRenderer->WorldBounds().Size();
    Vec3 factor(size.x / _originalBounds.x, 1.0f, size.z / _originalBounds.z);
    // A target that was flat along an axis at the start divides by zero; the factor becomes 0
    // there, so no infinity or NaN reaches the scale.
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(factor[axis])) factor[axis] = 0.0f;
    }
    GetNode().SetLocalScale(_originalScale * factor);
}
