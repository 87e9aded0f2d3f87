/*
 * Turns touches into a pressed state and into clips. Setup fills in the parts the button works
 * with; then a driver asks InterestedInTouch, calls Press, reports the finger through
 * UpdateOnButton, and ends with one of the releases, which also let go of the touch. Each press
 * and release goes through SetPressed, which decides as well whether sliding off the button and
 * back plays clips.
 */
#include "core/gui/UiButton.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kButtonRayLength = 100.0f;
constexpr float kHitAreaRayLength = 10.0f;

}  // namespace

bool UiColliderOnlyButton::InterestedInTouch(STTouch* touch, bool /*ignoreIfHasOne*/, const Camera* /*camera*/) {
    return collider->Raycast(touch->ToRay(guiCamera), kHitAreaRayLength).has_value();
}

// Parts assigned beforehand are kept, but graphicsTransform is set anew: the first child, or the
// node itself when it has none.
void UiButton::Setup() {
    Node& node = GetNode();
    if (!ccCollider) ccCollider = node.Get<Collider>();
    if (!ccAnimation) ccAnimation = node.GetInChildren<ClipPlayer>();
    if (!ccRenderer) ccRenderer = node.GetInChildren<Renderer>();
    graphicsTransform = node.Children().empty() ? &node : node.Children().front();
    visible = !hideOnStart;
    if (hideOnStart) node.SetActive(false);
}

bool UiButton::InterestedInTouch(STTouch* finger, bool ignoreIfHasOne, const Camera* camera) {
    // With ignoreIfHasOne, a button that already holds a finger turns down a second one.
    if (!GetNode().ActiveInHierarchy() || !ccCollider || (ignoreIfHasOne && touch)) return false;
    return ccCollider->Raycast(finger->ToRay(camera ? camera : CameraManager::SceneGuiCamera()), kButtonRayLength)
        .has_value();
}

void UiButton::Press(bool playAnimation, bool /*activate*/) {
    SetPressed(true, playAnimation);
    if (playAnimation) PlayAnimation(_pressAnimation);
}

// OnIn and OnOut run only on a change. SetPressed has already set onButton, so the first update
// after a press, with the finger still there, does not call OnIn again.
bool UiButton::UpdateOnButton(bool isOnButton) {
    if (isOnButton && !onButton) OnIn();
    if (!isOnButton && onButton) OnOut();
    return !visible;
}

void UiButton::Release(bool playAnimation) {
    SetPressed(false, true);
    if (playAnimation) PlayAnimation(_releaseAnimation);
    ReleaseTouch();
}

void UiButton::ReleaseOutside(bool playAnimation) {
    SetPressed(false, playAnimation);
    if (playAnimation) PlayAnimation(_releaseOutsideAnimation);
    ReleaseTouch();
}

void UiButton::Press(Name animationClipName, STTouch* /*finger*/) {
    SetPressed(true, false);
    if (ccAnimation) ccAnimation->Play(animationClipName);
}

void UiButton::Release(Name animationClipName) {
    SetPressed(false, false);
    PlayAnimation(animationClipName);
    ReleaseTouch();
}

void UiButton::ReleaseOutside(Name animationClipName) {
    UiButton::Release(animationClipName);
}

void UiButton::SetAnimation(Name animationName, float animationTime) {
    ClipPlayer::Playback* playback = ccAnimation ? ccAnimation->Find(animationName) : nullptr;
    if (!playback) return;
    ccAnimation->Play(animationName);
    // Set after Play, so that the clip goes on from animationTime and not from where Play starts
    // it.
    playback->time = animationTime;
}

void UiButton::UpdateTouch() {
    // A finger that has lifted must not linger here, or InterestedInTouch would go on refusing
    // others for it.
    if (touch && touch->State == STTouchState::Release) touch = nullptr;
}

void UiButton::OnOut() {
    onButton = false;
    if (_animationsPlayOnLogicChange) PlayAnimation(_releaseOutsideAnimation);
}

void UiButton::OnIn() {
    onButton = true;
    if (_animationsPlayOnLogicChange) PlayAnimation(_pressAnimation);
}

void UiButton::PlayAnimation(Name clip) {
    // A clip that the player lacks is skipped, and whatever is playing carries on.
    if (ccAnimation && ccAnimation->Find(clip)) ccAnimation->CrossFade(clip, fadeLength);
}

void UiButton::SetPressed(bool pressed, bool animateLogicChanges) {
    isPressed = onButton = pressed;
    _animationsPlayOnLogicChange = animateLogicChanges;
}
