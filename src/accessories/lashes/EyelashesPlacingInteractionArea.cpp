/*
 * Feeds the character's animator from a lash set in the hand. A touch start takes hold of the set,
 * updates send its smoothed offset from the face and the closest eye, and the end fires a trigger.
 * Tick sets the layer's weight apart from the touches, so the layer can still fade once they are
 * over.
 */
#include "accessories/lashes/EyelashesPlacingInteractionArea.h"

#include "accessories/AccessoryManager.h"
#include "accessories/lashes/EyelashSet.h"
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "render/magnifier/ZoomManager.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr float kInputGain = 2.0f;
constexpr float kFollowRate = 10.0f;

const Name kDirSelector = "EyeLashDirSelector";
const Name kEndTrigger = "EyeLashEndTrigger";
const Name kXInput = "EyeLashXInput";
const Name kYInput = "EyeLashYInput";

}  // namespace

void EyelashesPlacingInteractionArea::TouchStart(STTouch& touch) {
    // The cast also gives null when nothing is being dragged.
    auto* set = dynamic_cast<EyelashSet*>(AccessoryManager::Instance()->GetDraggedAccessory());
    if (!set) return;
    _draggedEyelash = set;
    SetActive(true);
    _currentPos = FromFace(touch.Position);
    // An end trigger left pending from an earlier drag would end this one at once.
    _characterAnimator->ResetTrigger(kEndTrigger);
}

void EyelashesPlacingInteractionArea::TouchUpdate(STTouch& /*touch*/) {
    // With no set to follow nothing is sent, and clearing the eye lets Tick fade the layer out.
    if (!_draggedEyelash) {
        _active = _hasEye = false;
        return;
    }
    // From here on the set's own position counts; the finger's gave just the starting value.
    const Vec2 onScreen = SetOnScreen();
    _currentPos = Lerp(_currentPos, FromFace(onScreen), kFollowRate * Time::Delta());
    ChooseEye(onScreen);
    _characterAnimator->SetFloat(kXInput, kInputGain * _currentPos.x);
    _characterAnimator->SetFloat(kYInput, kInputGain * _currentPos.y);
}

void EyelashesPlacingInteractionArea::TouchEnd(STTouch& /*touch*/) {
    if (_draggedEyelash) {
        // The eye is chosen afresh from the final position, and before the trigger, so the
        // animator has the direction when it reacts.
        ChooseEye(SetOnScreen());
        _characterAnimator->SetTrigger(kEndTrigger);
    }
    _active = _hasEye = false;
    _draggedEyelash = nullptr;
}

void EyelashesPlacingInteractionArea::Tick() {
    const bool offered = _hasEye && _draggedEyelash && _draggedEyelash->IsInsideAttachmentArea();
    // Goes on after the touch until the weight is down to zero, then leaves the layer alone.
    if (!offered && _weigth <= 0.0f) return;
    _characterAnimator->SetLayerWeight(AnimatorLayer::EyeLashesPlacing, StepFade(offered));
}

Vec2 EyelashesPlacingInteractionArea::SetOnScreen() const {
    return Game::Instance()->cameraManager->mainCamera->WorldToScreen(_draggedEyelash->GetNode().Position());
}

Vec2 EyelashesPlacingInteractionArea::FromFace(Vec2 screenPosition) const {
    const Node& face = _character->characterReferences->colliders.faceCollider->GetNode();
    return Game::Instance()->zoomManager->GetZoomAreaWorldPosition(screenPosition) - face.Position();
}

void EyelashesPlacingInteractionArea::ChooseEye(Vec2 screenPosition) {
    CharacterEyes& eyes = *_character->characterEyes;
    const auto eye = eyes.GetClosestEyeLashDir(screenPosition.x, screenPosition.y, eyes.eyelashAttachDistance);
    // With no eye in reach the selector still gets the number of None, and Tick stops offering the
    // layer.
    _hasEye = eye != Eyelash::EyelashDir::None;
    _characterAnimator->SetInteger(kDirSelector, int(eye));
}
