/*
 * Follows one touch and feeds its smoothed offset from the face to two animator parameters. The
 * first touch is kept and later ones are ignored until it ends.
 */
#include "hair/tools/washing/HairDryierInteractionArea.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "render/magnifier/ZoomManager.h"

namespace {

const Name kXParam("HairDryerXInput");
const Name kYParam("HairDryerYInput");
constexpr float kFollowRate = 10.0f;

}  // namespace

void HairDryierInteractionArea::TouchStart(STTouch& touch) {
    if (!_touch) _touch = &touch;
}

void HairDryierInteractionArea::TouchEnd(STTouch& touch) {
    if (_touch == &touch) _touch = nullptr;
}

void HairDryierInteractionArea::Tick() {
    // Lets go on release even if TouchEnd has not come.
    if (_touch && _touch->State == STTouchState::Release) _touch = nullptr;
    // Without a touch the target stays at zero, so the pose eases back to the middle.
    Vec2 target;
    if (_touch) {
        const Vec3 face = _character->characterReferences->colliders.faceCollider->GetNode().Position();
        target = ZoomManager::Instance()->GetZoomAreaWorldPosition(*_touch) - face;
    }
    _currentRubPos = Lerp(_currentRubPos, target, Time::Delta() * kFollowRate);
    // Limits both parameters together to a length of 1.
    const Vec2 side = ClampLength(_currentRubPos, 1.0f);
    _characterAnimator->SetFloat(kXParam, side.x);
    _characterAnimator->SetFloat(kYParam, -side.y);
}
