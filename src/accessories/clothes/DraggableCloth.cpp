/*
 * Shows a garment as a soft mesh that follows it. Setup binds the two, picks a mesh and gives it
 * its own material; until then the frames do nothing. Each late frame copies the garment's
 * position and scale while it is in the box, and otherwise lets the mesh lag behind, lean with its
 * own speed and swell. The earlier frame step passes the spring bone's direction to the material.
 */
#include "accessories/clothes/DraggableCloth.h"

#include "accessories/AccessoryManager.h"
#include "accessories/clothes/ClothAccessory.h"
#include "accessories/clothes/ClothManager.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterClothes.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/util/Utils.h"
#include "engine/base/Time.h"
#include "engine/gfx/MeshRenderer.h"

namespace {

constexpr float kJiggleDelay = 0.1f;
constexpr float kGrowthInHand = 0.3f;
constexpr Vec3 kHangingDirection{0.0f, -1.0f, 0.8f};
constexpr float kFollowRate = 20.0f;
constexpr float kPuffPace = 2.0f;

constexpr Vec2 kSwingGain{0.5f, 0.9f};
constexpr float kMaxSwing = 45.0f;
constexpr float kSwingRate = 10.0f;
// The swing's lever grows between these vertical speeds, which softens fast swipes.
constexpr Vec2 kSwingLever{10.0f, 20.0f};
constexpr Vec2 kSwingLeverSpeeds{2.0f, 10.0f};

const Name kInnertiaVector = "_InnertiaVector";

}  // namespace

void DraggableCloth::Setup(ClothAccessory& accessory) {
    _accessory = &accessory;
    _animateRotationTime.reset();
    _enableJiggleBoneTimer = kJiggleDelay;
    _scaleAnimationTime = 0.0f;
    ChooseMesh(accessory.clothType);

    _materialInstance = ClothManager::Instance()->CopyClothMaterial(*accessory.clothMaterial);
    if (accessory.draggableClothDetailTexture) {
        _materialInstance->SetTexture("_DetailTexture", accessory.draggableClothDetailTexture);
        _materialInstance->SetFloat(AccessoryManager::accessoriesAccessoriesPushZid(),
                                    AccessoryManager::Instance()->accessoriesPushZ());
    }
    _clothRenderer->material = _materialInstance;

    GetNode().SetPosition(accessory.GetNode().Position());
    // Zero until a late frame takes over the garment's scale, so the mesh does not flash up at
    // full size first.
    GetNode().SetLocalScale(0.0f);
}

void DraggableCloth::ChooseMesh(ClothType type) {
    // A type without an entry gets the first mesh of the first entry, and at() throws if there is
    // none.
    const auto found = std::ranges::find(clothTypeToMeshData, type, &ClothTypeToMeshData::clothType);
    _clothRenderer = found != clothTypeToMeshData.end() ? Utils::GetRandomElement(found->meshRenderer)
                                                        : clothTypeToMeshData.at(0).meshRenderer.at(0);
    _clothRenderer->GetNode().SetActive(true);
}

void DraggableCloth::OnFrame() {
    // While the delay runs the material gets no vector; on the frame where it ends the bone wakes
    // and the rest goes on.
    if (_enableJiggleBoneTimer > 0.0f) {
        _enableJiggleBoneTimer -= Time::Delta();
        if (_enableJiggleBoneTimer > 0.0f) return;
        jiggleBone->SetActive(true);
    }
    if (!_clothRenderer) return;
    const Node& mesh = _clothRenderer->GetNode();
    const Vec4 innertia(mesh.DirectionToLocal(jiggleBone->Forward()), mesh.Position().y);
    _materialInstance->SetVector(kInnertiaVector, innertia * ClothManager::Instance()->innertiaScale);
}

void DraggableCloth::OnLateFrame() {
    if (!_accessory) return;
    if (!_accessory->insideBox) return Dangle();
    GetNode().SetPosition(_accessory->GetNode().Position());
    GetNode().SetLocalScale(_accessory->GetNode().LocalScale());
}

void DraggableCloth::Dangle() {
    Node& node = GetNode();
    const Node& garment = _accessory->GetNode();
    // Happens once after each Setup: the first frame outside the box starts the grab curve and
    // keeps the rotation to turn away from.
    if (!_animateRotationTime) {
        _animateRotationTime = Time::Now();
        _originalRotation = node.Rotation();
        jiggleBone->SetActive(true);
    }
    const Curve& grabCurve = Game::Instance()->curveManager->clothPlaceRotationCurve;
    const float grabbed = grabCurve.Evaluate(Time::Now() - *_animateRotationTime);
    const Quat hanging = LerpUnclamped(_originalRotation, LookRotation(kHangingDirection, kForward), grabbed);

    // In a frame of 0.01 s the mesh covers 0.2 of the gap. The swing takes its speed from this
    // lagging step, so it has to be worked out before the node is moved.
    const Vec3 position = Lerp(node.Position(), garment.Position(), Time::Delta() * kFollowRate);
    Swing((position - node.Position()) / Time::Delta());
    const float puff = StepPuff();

    node.SetPosition(position);
    node.SetRotation(hanging * LookRotation(_rotation - kUp * puff));
    node.SetLocalScale((garment.LocalScale() + kGrowthInHand * grabbed) * (1.0f + puff));
}

void DraggableCloth::Swing(const Vec3& velocity) {
    const Vec2 push = Vec2(velocity) * kSwingGain;
    // The limits apply to the push after its gain. A vertical speed of 10 gives a push of 9, a
    // lever of 18.75 and a lean of about 26 degrees; a lever of 10 would give 42.
    const float fast = InverseLerp(kSwingLeverSpeeds.x, kSwingLeverSpeeds.y, std::abs(push.y));
    const Quat lean = RotateTowards({}, LookRotation({push, Lerp(kSwingLever.x, kSwingLever.y, fast)}), kMaxSwing);
    _rotation = Slerp(_rotation, lean * kForward, Time::Delta() * kSwingRate);
}

float DraggableCloth::StepPuff() {
    const Game& game = *Game::Instance();
    const Curve& curve = game.curveManager->clothOnCharacterScaleCurve;
    const bool overBody =
        !_accessory->falling && _accessory->validDrag &&
        game.characterManager->characterInstance->characterClothes->ClothOverDroppableArea(*_accessory);
    // Swelling runs at twice the pace of shrinking back, and both go on from where the time
    // stands, so turning back midway causes no jump.
    _scaleAnimationTime = overBody ? MoveTowards(_scaleAnimationTime, curve.Duration(), kPuffPace * Time::Delta())
                                   : MoveTowards(_scaleAnimationTime, 0.0f, Time::Delta());

    // Makes up for the garment's shrinking in flight. From a scale of 1 and with a full grab, the
    // mesh lands at (0.3 + 0.3) * 2 = 1.2 if the curve adds nothing, not at 0.6.
    const float landing = _accessory->animatingAttachmentToBody ? _accessory->attachmentAnimationLerp : 0.0f;
    return curve.Evaluate(_scaleAnimationTime) + landing;
}
