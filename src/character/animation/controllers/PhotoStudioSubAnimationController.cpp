/*
 * Fades the photo pose layer in while the controller is active and out again when it is not.
 * Activate picks a random pose, on switching off as well as on, but only if the layer is fully
 * hidden, so a quick return keeps the old pose.
 */
#include "character/animation/controllers/PhotoStudioSubAnimationController.h"

#include "character/animation/CharacterAnimator.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

constexpr float kFadeSpeed = 3.0f;

}  // namespace

void PhotoStudioSubAnimationController::Activate(bool activate) {
    CharacterSubAnimationController::Activate(activate);
    // The pose is swapped only while nobody can see it.
    if (!Approximately(_currentLayerWeight, 0.0f) || animatorPhotoPoses.empty()) return;
    const AnimatorPhotoPose& pose = animatorPhotoPoses[size_t(Random::Range(0, int(animatorPhotoPoses.size())))];
    _characterAnimator->Play(pose.animationName, int(AnimatorLayer::PhotoPoses));
}

void PhotoStudioSubAnimationController::Tick() {
    if (!_inSalon) return;
    const float target = IsActiveEnabeledAndNotEntering() ? 1.0f : 0.0f;
    // At 3 per second, a full fade takes about a third of a second.
    _currentLayerWeight = MoveTowards(_currentLayerWeight, target, kFadeSpeed * Time::Delta());
    _characterAnimator->SetLayerWeight(AnimatorLayer::PhotoPoses, _currentLayerWeight);
}

void PhotoStudioSubAnimationController::TriggerNextPhotoPose() {
    if (IsActiveEnabeledAndNotEntering()) _characterAnimator->TriggerNextPhotoPose();
}
