/*
 * Takes a garment from the pile to the body, along with a floppy mesh that it gets from
 * ClothManager at the start and destroys with itself. Dragging compares the garment with the body
 * and plays a sound at each crossing. Attaching prepares a flight, which the late frames play out
 * until the character is given the garment's blueprint and the accessory is freed.
 */
#include "accessories/clothes/ClothAccessory.h"

#include "accessories/AccessoryManager.h"
#include "accessories/clothes/ClothManager.h"
#include "accessories/clothes/DraggableCloth.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterClothes.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"

namespace {

constexpr float kFlightShrink = 0.7f;

Character& SalonCharacter() {
    return *Game::Instance()->characterManager->characterInstance;
}

bool AtClothesStation() {
    const Station* station = Game::Instance()->stationManager->station();
    return station && station->type == StationType::Clothes;
}

}  // namespace

// Without a Game no floppy mesh is made, so the other methods test for one.
void ClothAccessory::OnStart() {
    if (!Game::Instance()) return;
    _draggableCloth = &ClothManager::Instance()->GetClothFromClothAccessory(*this, GetNode().Parent());
    if (!AtClothesStation()) Hide();
}

void ClothAccessory::OnDestroy() {
    if (_draggableCloth) _draggableCloth->GetNode().Destroy();
}

void ClothAccessory::Show() {
    Accessory::Show();
    if (_draggableCloth) _draggableCloth->GetNode().SetActive(true);
}

void ClothAccessory::Hide() {
    Accessory::Hide();
    if (_draggableCloth) _draggableCloth->GetNode().SetActive(false);
}

void ClothAccessory::OnAccessoryDrag(STTouch& /*touch*/) {
    AccessoryManager& manager = *AccessoryManager::Instance();
    manager.EndTouchingPlacer();

    const bool over = SalonCharacter().characterClothes->ClothOverDroppableArea(*this);
    // The exchange stores the new state and yields the old one, so a sound comes once on entering
    // and once on leaving, not with every drag event.
    if (over == std::exchange(_isOverCharacterDuringDrag, over)) return;
    manager.PlayAccessorySound(accessorySoundType, over ? AccessorySoundEventType::In : AccessorySoundEventType::Out,
                               0.0f);
}

void ClothAccessory::OnAccessoryAttached() {
    // A second call stops here; in mid-flight it would otherwise take the shrunken scale and the
    // position on the way as a new start.
    if (std::exchange(animatingAttachmentToBody, true)) return;
    _attachmentAnimationCurve = Game::Instance()->curveManager->clothPlacedAnimationCurve;
    _attachmentAnimationTime = 0.0f;
    _originalPosition = GetNode().Position();
    _targetPosition = SalonCharacter().GetNode().Position() + ClothManager::Instance()->chestOffset;
    _oritinalScale = GetNode().LocalScale();
    _isOverCharacterDuringDrag = false;
}

void ClothAccessory::OnLateFrame() {
    if (animatingAttachmentToBody) {
        FlyToBody();
    } else if (isDraggedFromBox) {
        DropIfCarriedAway();
    }
}

void ClothAccessory::FlyToBody() {
    // Time advances after the pose is set, so the first frame shows the curve's start. At a lerp
    // of 0.5 the scale is 1 - 0.7 * 0.5 = 0.65 of the original, at 1 it is 0.3.
    if (_attachmentAnimationTime < _attachmentAnimationCurve.Duration()) {
        attachmentAnimationLerp = _attachmentAnimationCurve.Evaluate(_attachmentAnimationTime);
        GetNode().SetPosition(LerpUnclamped(_originalPosition, _targetPosition, attachmentAnimationLerp));
        GetNode().SetLocalScale(_oritinalScale * (1.0f - kFlightShrink * attachmentAnimationLerp));
        _attachmentAnimationTime += Time::Delta();
        return;
    }
    // The blueprint is handed over before the accessory that holds it is freed.
    SalonCharacter().characterClothes->PlaceCloth(referenceBlueprint);
    FreeAccessory();
}

void ClothAccessory::DropIfCarriedAway() {
    AccessoryManager& manager = *AccessoryManager::Instance();
    // The hand may hold another accessory, and the release below would drop that one.
    if (manager.GetDraggedAccessory() != this) return;
    if (!AtClothesStation() || Game::Instance()->stationManager->stationDragging->IsDragging()) {
        manager.ReleaseDraggedAccessory();
    }
}
