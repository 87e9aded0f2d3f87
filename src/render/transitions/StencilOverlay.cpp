#include "render/transitions/StencilOverlay.h"

#include "engine/gfx/Camera.h"
#include "engine/math/Random.h"
#include "engine/task/Wait.h"
#include "render/transitions/OverlayTransition.h"

namespace {

constexpr float kOpenScale = 12.0f;
constexpr float kBeyondNearPlane = 0.1f;
constexpr float kMinTwist = 10.0f;
constexpr float kMaxTwist = 15.0f;

}  // namespace

void StencilOverlay::OnStart() {
    _object = objects.at(Random::Range(0, int(objects.size())));
}

void StencilOverlay::Transition() {
    const Node* polaroid = selectedPolaroid ? selectedPolaroid() : nullptr;
    if (!polaroid || !_object) return;

    const Vec2 onScreen = mainCamera->WorldToScreen(polaroid->Position());
    _object->SetPosition(guiCamera->ScreenToWorld({onScreen, guiCamera->nearPlane + kBeyondNearPlane}));
    _object->SetActive(true);

    float twist = Random::Range(kMinTwist, kMaxTwist);
    if (Random::Value() > 0.5f) twist = -twist;
    _targetRotation = polaroid->Rotation();
    _originalRotation = _targetRotation * AngleAxis(twist, kForward);
    StartRoutine(FollowOverlay());
}

Task<> StencilOverlay::FollowOverlay() {
    while (true) {
        const float progress = overlay->progress();
        _object->SetLocalScale(Vec3(1, 1, 0) * LerpUnclamped(kOpenScale, 0.0f, scaleCurve.Evaluate(progress)));
        _object->SetRotation(LerpUnclamped(_originalRotation, _targetRotation, rotationCurve.Evaluate(progress)));
        co_await Wait::NextFrame();
    }
}
