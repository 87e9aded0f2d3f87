/*
 * Grows, bends and colours a set of lashes: joints carry the length, and vertex colours on a copy
 * of the mesh carry the paint. SetEyelash shows another renderer and runs SetupNewEyelashSet,
 * which makes the mesh copy and the mesh for baking that later steps need. Touches then change the
 * joints through GrowEyelashJointsWithinRange, and LateUpdateEyelashes brings marked vertices and
 * colours up to date before it updates the joints.
 */
#include "paint/lashes/Eyelash.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "render/magnifier/ZoomManager.h"

namespace {

// The length bone's offset when bare, and at full length.
constexpr Vec2 kMinMaxScale(0.025f, 0.2f);

Vec2 PointUnder(const STTouch& touch) {
    return Game::Instance()->zoomManager->GetZoomAreaWorldPosition(touch);
}

float DistanceTo(const EyelashJoint& joint, Vec2 point) {
    return Distance(Eyelash::GetClosestJointPositionInEyelashJoint(joint, point), point);
}

}  // namespace

// Takes the renderer's mesh as the original, so it must be built before SetupNewEyelashSet puts a
// copy in its place.
CharacterEyelashMeshReference::CharacterEyelashMeshReference(SkinnedMeshRenderer& renderer,
                                                             std::vector<int> visibleJoints)
    : skinnedMeshRenderer(&renderer), originalMesh(renderer.mesh), visibleMeshJoints(std::move(visibleJoints)) {}

void Eyelash::Init() {
    if (const Game* game = Game::Instance())
        _growEffectByLengthCurve = game->curveManager->eyelashGrowEffectByLengthCurve;
}

void Eyelash::SetupNewEyelashSet() {
    if (!eyelashMeshRenderer) {
        Log::Warning("Eyelash MeshRenderer is null, can't assign new eyelash set.");
        return;
    }
    Node& node = eyelashMeshRenderer->GetNode();
    node.SetLocalPosition({});
    node.SetLocalRotation({});
    node.SetLocalScale(1.0f);

    // The kept original is preferred because the renderer may already hold the clone of an earlier
    // setup.
    const std::shared_ptr<Mesh> source =
        _originalEyelashMeshReference ? _originalEyelashMeshReference->originalMesh : eyelashMeshRenderer->mesh;
    const size_t vertexCount = source->Positions().size();
    originalMeshColors = source->Colors();
    // A mesh with fewer colours than vertices is filled up with black, so that the colours can be
    // indexed by vertex.
    originalMeshColors.resize(vertexCount, kBlack);
    eyelashMeshRenderer->mesh = _eyelashMeshClone = source->Copy();
    _eyelashMeshClone->name = source->name + " (Clone)";
    _eyelashFrameBakedMesh = std::make_shared<Mesh>();
    _eyelashFrameBakedMesh->name = source->name + " (Frame Baked)";
    RefreshVertices();

    // With an equal vertex count the paint carries over to the new set. Otherwise, as from 300 to
    // 420 vertices, the old colours fit no longer and all start black; BeginColorLerp then brings
    // its snapshot to the same size.
    if (meshColors.size() != vertexCount) {
        meshColors.resize(vertexCount);
        ResetMeshColors(kBlack);
        BeginColorLerp();
    }
    Material& material = eyelashMeshRenderer->OwnMaterial();
    if (!Game::Instance()) material.SetFloat("_PushZ", 0.0f);
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.Init(kMinMaxScale);
    }
    ApplyMeshColors();
}

// The old renderer is hidden before its pointer is replaced, and the reference is stored before
// the setup, which copies its original mesh.
void Eyelash::SetEyelash(const CharacterEyelashMeshReference& eyelashMeshReference, EyelashSetType newEyelashSetType,
                         const Color& color, float defaultLength) {
    if (eyelashMeshRenderer) eyelashMeshRenderer->GetNode().SetActive(false);
    eyelashSetType = newEyelashSetType;
    _originalEyelashMeshReference = eyelashMeshReference;
    eyelashMeshRenderer = eyelashMeshReference.skinnedMeshRenderer;
    if (eyelashMeshRenderer) eyelashMeshRenderer->GetNode().SetActive(true);
    SetupNewEyelashSet();

    // Without a default length the joints stay as the setup left them and `color` is not used.
    // Below, kClear means that the present colours are kept.
    if (defaultLength <= 0.0f) return;
    SetBaseScaleForAll(0.0f);
    AddBaseScaleDeltaForAll(defaultLength);
    if (color != kClear) ResetMeshColors(color);
}

void Eyelash::LateUpdateEyelashes() {
    if (refreshVertices) RefreshVertices();
    if (colorIsDirty) ApplyMeshColors();
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.LateUpdate();
    }
}

void Eyelash::SetBaseScaleForAll(float baseScale) {
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.SetBaseScale(baseScale);
    }
}

void Eyelash::AddBaseScaleDeltaForAll(float delta) {
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.AddBaseScaleDelta(delta);
    }
}

// Growth fades with distance: at range 0.5, a joint 0.1 away has closeness 0.8, and one 0.5 or
// more away is skipped. The curve scales the step by the length already reached. Returns whether a
// joint in range has come to at least the bare offset of 0.025.
bool Eyelash::GrowEyelashJointsWithinRange(const STTouch& touch, float range, float growDelta,
                                           MascaraToolType mascaraToolType) {
    const Vec2 point = PointUnder(touch);
    bool anyShows = false;
    for (EyelashJoint& joint : eyelashLengthJoints) {
        const float closeness = 1.0f - DistanceTo(joint, point) / range;
        if (closeness <= 0.0f) continue;

        float step = _growEffectByLengthCurve.Evaluate(joint.CurrentLengthRepositionAmount()) * closeness * growDelta *
                     growWipeMultiplier;
        // Mascara alone brings out no more than a stub.
        if (mascaraToolType == MascaraToolType::Paint && joint.lengthTarget <= kMinMaxScale.x) {
            // The test includes equality, so a joint set to this stub is caught again on the next
            // stroke of paint and stays there until something else raises its target.
            joint.lengthTarget = kMinMaxScale.x;
            step = 0.0f;
        }
        joint.AddBaseScaleDelta(step);
        // The vector points from the present touch position back to the previous one. It shrinks
        // with distance and with the lash's length, so a lash of length 0 gets no push.
        joint.TouchReposition((touch.PrevPosition - touch.Position) * closeness * joint.currentLength);
        anyShows |= joint.CurrentLengthRepositionAmount() >= kMinMaxScale.x;
    }
    return anyShows;
}

void Eyelash::DisableFramePhysicsOnCurrentFrame() {
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.DisableSpringPhysicsOnCurrentFrame();
    }
}

void Eyelash::ResetGrowTimeOnJoints() {
    for (EyelashJoint& joint : eyelashLengthJoints) {
        joint.jointGrowTime = 0.0f;
    }
}

// False without a reference. The visible joints are indices into eyelashLengthJoints, and at()
// throws for one beyond the end.
bool Eyelash::HasVisibleLength() const {
    return _originalEyelashMeshReference &&
           std::ranges::any_of(_originalEyelashMeshReference->visibleMeshJoints,
                               [this](int joint) { return eyelashLengthJoints.at(size_t(joint)).HasVisibleLength(); });
}

// Replaces the original colours too, so a later LerpToOriginalColor heads for this colour.
void Eyelash::ResetMeshColors(const Color& color) {
    std::ranges::fill(meshColors, Color32(color));
    std::ranges::fill(originalMeshColors, Color32(color));
    ApplyMeshColors();
}

void Eyelash::ApplyMeshColors() {
    if (_eyelashMeshClone) _eyelashMeshClone->SetColors(meshColors);
    colorIsDirty = false;
}

void Eyelash::BeginColorLerp() {
    _beginLerpColors = meshColors;
    _colorLerp = 0.0f;
}

// Blends from the snapshot of BeginColorLerp, not from the last result, so the change is even over
// time. It is complete when the deltas add up to 1: after 0.25, a channel going from 200 to 100
// stands at 175. The snapshot must have as many colours as the mesh.
void Eyelash::LerpToOriginalColor(float deltaTime) {
    _colorLerp += deltaTime;
    for (size_t i = 0; i < meshColors.size(); ++i) {
        meshColors[i] = Lerp(_beginLerpColors[i], originalMeshColors[i], _colorLerp);
    }
    ApplyMeshColors();
}

// Bakes the skinned pose, so meshVertices follow the joints as they stand now, not the mesh's rest
// shape.
void Eyelash::RefreshVertices() {
    eyelashMeshRenderer->Bake(*_eyelashFrameBakedMesh);
    meshVertices = _eyelashFrameBakedMesh->Positions();
    refreshVertices = false;
}

// The sign of the cross product with the line from the first to the last joint's base. For a line
// from (0, 0) to (2, 0), the point (1, 1) gives 2 and so the positive side, and (1, -1) the
// negative one. There must be at least one joint.
float Eyelash::GetSide(Vec2 point) const {
    const Vec2 first = eyelashLengthJoints.front().baseJoint->Position();
    const Vec2 along = Vec2(eyelashLengthJoints.back().baseJoint->Position()) - first;
    return Sign((point.y - first.y) * along.x - (point.x - first.x) * along.y);
}

// Null when there are no joints; on a tie the earlier joint wins. The pointer goes into the joint
// list.
EyelashJoint* Eyelash::GetClosestEyelashJoint(const STTouch& touch) {
    const Vec2 point = PointUnder(touch);
    const auto distance = [point](const EyelashJoint& joint) { return DistanceTo(joint, point); };
    const auto closest = std::ranges::min_element(eyelashLengthJoints, {}, distance);
    return closest == eyelashLengthJoints.end() ? nullptr : &*closest;
}

// Looks at the two ends alone, not at points between them; on a tie the tip is taken.
Vec2 Eyelash::GetClosestJointPositionInEyelashJoint(const EyelashJoint& eyelashJoint, Vec2 touchPos) {
    const Vec2 base = eyelashJoint.baseJoint->Position();
    const Vec2 tip = eyelashJoint.lengthJoint->Position();
    return Distance(base, touchPos) < Distance(tip, touchPos) ? base : tip;
}

// The names must stand in the order of the enum. A value beyond the list is clamped to the last
// entry, "None".
const char* ToString(Eyelash::EyelashPositionType position) {
    constexpr std::array kNames{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight", "None"};
    return kNames[std::min(size_t(position), kNames.size() - 1)];
}

// Null for None, so the caller has to check before use.
const CharacterEyelashMeshReference* CharacterEyelashSet::EyelashPositionTypeToReference(
    Eyelash::EyelashPositionType position) const {
    switch (position) {
        case Eyelash::EyelashPositionType::UpperLeft: return &upperLeftEyelashRenderer;
        case Eyelash::EyelashPositionType::UpperRight: return &upperRightEyelashRenderer;
        case Eyelash::EyelashPositionType::LowerLeft: return &lowerLeftEyelashRenderer;
        case Eyelash::EyelashPositionType::LowerRight: return &lowerRightEyelashRenderer;
        default: return nullptr;
    }
}
