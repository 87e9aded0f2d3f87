/*
 * Looks after a character's four lashes: which set each one has, how long it is, and which one a
 * point refers to. Lookups by point take two steps: NearerEye chooses an eye by distance or
 * neither, then LashOf chooses its upper or lower lash. Changes of set all pass through
 * SetEyelash, which finds the set's meshes and gives them to the lash. Init has to run first, as
 * it supplies the character and the collider that the other methods use.
 */
#include "character/parts/CharacterEyes.h"

#include "accessories/lashes/EyelashSet.h"
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "engine/physics/Collider.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/tools/ToolManager.h"

namespace {

// A set counts as over the eyes when a ray from here, relative to it, meets them.
constexpr Vec3 kSetProbeOffset{0.0f, 0.1f, 10.0f};
// Long enough for the ray to start 10 units off on z and still run well past the set.
constexpr float kSetProbeLength = 100.0f;

}  // namespace

void CharacterEyes::Init(Character& character) {
    _characterInstance = &character;
    _eyesCollider = character.characterReferences->colliders.eyesCollider;
    // Remembered at the start, so that callers can still get the first scale after the node has
    // been resized.
    if (_eyesCollider) _initEyesColliderScale = _eyesCollider->GetNode().LocalScale();
    // Two full passes: all four lashes are initialised before the first one sets up its set.
    std::ranges::for_each(Eyelashes(), &Eyelash::Init);
    std::ranges::for_each(Eyelashes(), &Eyelash::SetupNewEyelashSet);
}

void CharacterEyes::LateUpdateAfterAnimation() {
    if (Game::Instance()) std::ranges::for_each(Eyelashes(), &Eyelash::LateUpdateEyelashes);
}

void CharacterEyes::DisableFramePhysicsOnCurrentFrame() {
    std::ranges::for_each(Eyelashes(), &Eyelash::DisableFramePhysicsOnCurrentFrame);
}

void CharacterEyes::BeginColorLerpForAll() {
    std::ranges::for_each(Eyelashes(), &Eyelash::BeginColorLerp);
}

// A set type that is not listed, or the position None, logs a warning and leaves the lashes as
// they were.
void CharacterEyes::SetEyelash(Eyelash::EyelashSetType setType, Position position, const Color& color, float length) {
    const auto set = std::ranges::find(eyelashSetReferences, setType, &CharacterEyelashSet::eyelashSetType);
    Eyelash* lash = EyelashPositionTypeToEyelash(position);
    if (set == eyelashSetReferences.end() || !lash) {
        Log::Warning("The character {} doesn't have {} eyelashes.", _characterInstance->GetNode().name,
                     ToString(position));
        return;
    }
    lash->SetEyelash(*set->EyelashPositionTypeToReference(position), setType, color, length);

    const Game* game = Game::Instance();
    // Without a game, or while the salon is being entered, the lash changes quietly. Otherwise the
    // character blinks and the mascara tool is selected.
    if (!game || game->salonEnterManager->IsEnteringSalon()) return;
    _characterInstance->characterAnimationController->eyeBlink.DoEyeBlink();
    game->toolManager->SelectTool(ToolType::EyelashMascara, false);
}

void CharacterEyes::SetDefaultEyelashes() {
    for (const Position position : kPositions) {
        // Length 0 leaves the lengths alone, so they are reset separately below.
        SetEyelash(Eyelash::EyelashSetType::Set1, position, kBlack, 0.0f);
    }
    ResetEyelashScale();
}

void CharacterEyes::ResetEyelashScale() {
    for (Eyelash* lash : Eyelashes()) {
        lash->SetBaseScaleForAll(0.0f);
    }
}

void CharacterEyes::PlaceEyelashSet(const EyelashSet& set, Position position, const Color& color) {
    SetEyelash(set.eyelashSetType, position, color, set.defaultLength);
}

void CharacterEyes::AddBaseScaleDeltaWithRange(const Vec3& worldPoint, float range, float delta,
                                               bool lerpToResetColor) {
    AddBaseScaleDelta(worldPoint, {1.0f, 1.0f}, range, delta, lerpToResetColor);
}

void CharacterEyes::AddBaseScaleDeltaForSideWithinRange(const Vec3& worldPoint, float range, float delta,
                                                        bool lerpToResetColor) {
    AddBaseScaleDelta(worldPoint, {1.0f, 0.0f}, range, delta, lerpToResetColor);
}

// `axes` weighs the offset before it is measured. A lash 0.3 away in x and 0.4 in y is at distance
// 0.5 with {1, 1} but 0.3 with {1, 0}, so a range of 0.4 takes in only the second. Distances go to
// the upper lashes alone, and the lower lash follows its eye.
void CharacterEyes::AddBaseScaleDelta(const Vec3& worldPoint, Vec2 axes, float range, float delta,
                                      bool lerpToResetColor) {
    const auto distanceTo = [&](const Eyelash& lash) {
        return Length(Vec2(lash.attachmentTarget->Position() - worldPoint) * axes);
    };
    const Eye eye = NearerEye(distanceTo(upperLeftEyelash), distanceTo(upperRightEyelash), range);
    if (eye == Eye::Neither) return;

    for (Eyelash* lash : {LashOf(eye, true), LashOf(eye, false)}) {
        lash->AddBaseScaleDeltaForAll(delta);
        // Shortening gives a negative delta, but the colour moves back by the size of the change
        // either way.
        if (lerpToResetColor) lash->LerpToOriginalColor(std::abs(delta));
    }
}

// The ray decides whether the set is over the eyes, the collider's x decides the side, and the set
// itself says whether it is an upper one. A set exactly at the collider's x counts as right, and
// without a collider the answer is None.
CharacterEyes::Position CharacterEyes::GetClosestEyelashPositionType(const EyelashSet& set) const {
    const Vec3 at = set.GetNode().Position();
    if (!_eyesCollider || !_eyesCollider->Raycast({at + kSetProbeOffset, -kForward}, kSetProbeLength)) {
        return Position::None;
    }
    const bool left = at.x < _eyesCollider->GetNode().Position().x;
    if (set.eyelashSetPositionType == EyelashSet::EyelashSetPositionType::Upper) {
        return left ? Position::UpperLeft : Position::UpperRight;
    }
    return left ? Position::LowerLeft : Position::LowerRight;
}

Node* CharacterEyes::GetEyelashPositionTarget(Position position) {
    const Eyelash* lash = EyelashPositionTypeToEyelash(position);
    return lash ? lash->attachmentTarget : nullptr;
}

Eyelash* CharacterEyes::EyelashPositionTypeToEyelash(Position position) {
    switch (position) {
        case Position::UpperLeft: return &upperLeftEyelash;
        case Position::UpperRight: return &upperRightEyelash;
        case Position::LowerLeft: return &lowerLeftEyelash;
        case Position::LowerRight: return &lowerRightEyelash;
        default: return nullptr;
    }
}

Eyelash* CharacterEyes::GetClosestEyelash(float screenX, float screenY, float threshold) {
    const Vec2 point = ZoomManager::Instance()->GetZoomAreaWorldPosition(Vec2(screenX, screenY));
    const Eye eye = NearerEye(point, threshold);
    // The joints of the two lower lashes run in opposite directions, and so do their sides.
    const bool above =
        eye == Eye::Left ? lowerLeftEyelash.GetSide(point) > 0.0f : lowerRightEyelash.GetSide(point) < 0.0f;
    // With no eye in reach, `above` was worked out from the right lash, but LashOf then returns
    // null whatever its value.
    return LashOf(eye, above);
}

Eyelash::EyelashDir CharacterEyes::GetClosestEyeLashDir(float screenX, float screenY, float threshold) {
    const Eyelash* lash = GetClosestEyelash(screenX, screenY, threshold);
    return lash ? lash->eyelashDir : Eyelash::EyelashDir::None;
}

// The direction replaces the side test of GetClosestEyelash: a positive dirY gives the upper lash,
// zero or less the lower.
Eyelash* CharacterEyes::GetClosestEyelashInDirection(const STTouch& touch, float threshold, float dirY) {
    return LashOf(NearerEye(ZoomManager::Instance()->GetZoomAreaWorldPosition(touch), threshold), dirY > 0.0f);
}

// Distances are taken in x and y only, so the depth of the eyes does not count.
CharacterEyes::Eye CharacterEyes::NearerEye(Vec2 worldPoint, float threshold) const {
    return NearerEye(Distance(Vec2(leftEyeTransform->Position()), worldPoint),
                     Distance(Vec2(rightEyeTransform->Position()), worldPoint), threshold);
}

CharacterEyes::Eye CharacterEyes::NearerEye(float toLeft, float toRight, float threshold) {
    if (toLeft < threshold && toLeft < toRight) return Eye::Left;
    return toRight < threshold ? Eye::Right : Eye::Neither;
}

Eyelash* CharacterEyes::LashOf(Eye eye, bool upper) {
    if (eye == Eye::Neither) return nullptr;
    if (eye == Eye::Left) return upper ? &upperLeftEyelash : &lowerLeftEyelash;
    return upper ? &upperRightEyelash : &lowerRightEyelash;
}

// 0 stands for the first set, but also for the position None and for a set type that is not
// listed.
int CharacterEyes::GetCurrentEyelashIndex(Position position) {
    const Eyelash* lash = EyelashPositionTypeToEyelash(position);
    if (!lash) return 0;
    const auto set =
        std::ranges::find(eyelashSetReferences, lash->eyelashSetType, &CharacterEyelashSet::eyelashSetType);
    return set == eyelashSetReferences.end() ? 0 : int(set - eyelashSetReferences.begin());
}

// For stepping through the sets in either direction, passing over the first.
Eyelash::EyelashSetType CharacterEyes::GetEyelashSetTypeByIndex(int index) const {
    // With five sets, index 5 wraps to 1, while 0 and -1 both wrap to 4.
    const int count = int(eyelashSetReferences.size());
    if (index >= count) index = 1;
    if (index <= 0) index = count - 1;
    return eyelashSetReferences.at(size_t(index)).eyelashSetType;
}
