/*
 * Throws a cut piece of hair into the air, lets it fall and spin, and returns it to its pool once
 * it is low enough. StartAnimating takes over a filled record, sprays clippings and sets the piece
 * where the strand stands; OnFrame then moves it until RemoveMe releases both record and piece. A
 * piece without a record stands still.
 */
#include "hair/cut/HairCutoff.h"

#include "core/game/Game.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/math/Random.h"
#include "hair/cut/HairCutOffInfo.h"
#include "hair/ribbon/HairRenderer.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr float kGravity = 20.0f;
constexpr float kMaxStartSpeed = 4.0f;
constexpr float kClippingScatter = 0.1f;
constexpr float kDepthFromRoot = 0.1f;
constexpr float kLowestHeight = -2.0f;

void EmitClippings(const HairCutOffInfo& info) {
    const Vec3 scatter{Random::Range(-kClippingScatter, kClippingScatter),
                       Random::Range(-kClippingScatter, kClippingScatter), 0.0f};
    // Longer pieces raise the upper limit: a length of 0.5 gives 3, and one below 0.25 gives 1.
    const int count = Random::Range(1, FloorToInt(Lerp(1.0f, 5.0f, info.cutLength)));
    const Color color = Color(info.GetHairColor()) * (1.0f - info.wetFactor);
    const float size = Random::Range(0.0f, 0.5f) + (info.isFacialHair ? 0.0f : 0.5f);
    Game::Instance()->particleEffectsManager->Emit(info.effectType, info.cutPosition + scatter, count, color, size);
}

float RandomSpin(const Vec3& cutDirection) {
    // Without a direction the piece turns up to 30 degrees either way. Otherwise it turns against
    // the sign of x, and further for a faster finger: up to 120 at a speed of 2.
    const float random = Random::Value();
    const float turn = cutDirection == Vec3() ? random - 0.5f : -random * Sign(cutDirection.x);
    return turn * (Length(cutDirection) * 30.0f + 60.0f);
}

// A hop, the way that the finger went.
Vec3 RandomStartVelocity(const Vec3& cutDirection) {
    // The sideways push keeps to the side already taken. Say (5, 0, 0) is cut to 1.5, then gains
    // 3.5 upwards and 0.5 sideways: (2, 3.5, 0) is just over 4 long, and is shortened to that.
    Vec3 velocity = ClampLength(cutDirection, Random::Range(1.0f, 2.0f));
    velocity.y += Random::Range(3.0f, 4.0f);
    velocity.x += Random::Value() * Sign(velocity.x);
    return ClampLength(velocity, kMaxStartSpeed);
}

}  // namespace

void HairCutoff::StartAnimating(HairCutOffInfo& info) {
    if (!rend->mesh) rend->mesh = std::make_shared<Mesh>();
    if (!info.isShaved) EmitClippings(info);

    // A full pool hands out a piece that is still falling.
    if (_hairCutOffInfo) _hairCutOffInfo->Destroy();
    _hairCutOffInfo = &info;
    _animateStartTime = Time::Now();
    _rotationAngle = RandomSpin(info.cutDirection);
    _velocity = RandomStartVelocity(info.cutDirection);

    const Node& root = info.lineRenderer->GetNode();
    _originalRotation = root.Rotation();
    GetNode().SetActive(true);
    // The copied vertices are in the strand's space, so the piece needs the position, rotation and
    // scale of the strand's node to appear where the hair was. The shift in depth goes opposite
    // ways for front and back hair.
    GetNode().SetPosition(root.Position() + kForward * (info.isBackHair ? -kDepthFromRoot : kDepthFromRoot));
    GetNode().SetRotation(_originalRotation);
    GetNode().SetLocalScale(root.WorldScale());
    info.CopyDataToMesh(*rend->mesh);
    rend->material = info.lineRenderer->hairRenderer->material;
}

void HairCutoff::OnFrame() {
    if (!_hairCutOffInfo) return;
    Node& node = GetNode();
    _velocity.y -= kGravity * Time::Delta();
    node.SetPosition(node.Position() + _velocity * Time::Delta());
    // The turn is spread over the first second, and is applied after the original rotation, so it
    // goes around the piece's own forward axis.
    node.SetRotation(_originalRotation *
                     AngleAxis(LerpAngle(0.0f, _rotationAngle, Time::Now() - _animateStartTime), kForward));
    if (node.Position().y < kLowestHeight) RemoveMe();
}

void HairCutoff::RemoveMe() {
    GetNode().SetActive(false);
    // Lets go of the record before freeing the piece, so that a reused piece does not give back a
    // record that may already serve another cut.
    if (_hairCutOffInfo) std::exchange(_hairCutOffInfo, nullptr)->Destroy();
    Free();
}
