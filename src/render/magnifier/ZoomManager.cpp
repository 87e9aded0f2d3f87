/*
 * Lowers and raises a magnifying glass as the selected station asks for it, and turns touches into
 * rays and world points seen through it. Each tick compares the station with `_active`, moves the
 * root by a spring, sets magnification and camera from the spring's value, and fades the lights. A
 * query goes from the main camera's ray to the glass collider, whose uv becomes a ray of the
 * magnifying camera, and then to the scene or a plane. Setup must come before any query, as it
 * stores the main camera and the touch plane.
 */
#include "render/magnifier/ZoomManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/CharacterReferences.h"
#include "core/device/LockFilterManager.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "render/scene/CameraManager.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"

namespace {

constexpr float kGlassRayLength = 10.0f;
constexpr float kFaceRadius = 0.46f;

const Name kMagnifyingNumber = "_MagnifyingNumber";
const Name kLightsRange = "_Range";

Ref<ZoomManager> instance;

Vec3 PointOnPlane(const Ray& ray, const Plane& plane) {
    float distance = 0.0f;
    return plane.Raycast(ray, distance) ? ray.At(distance) : Vec3();
}

}  // namespace

ZoomManager* ZoomManager::Instance() {
    return instance;
}

void ZoomManager::Setup() {
    instance = this;
    const Game& game = *Game::Instance();
    _mainCamera = game.cameraManager->mainCamera;
    _touchPlane = Plane(kForward, game.characterManager->characterSpawnTransform->Position());
    RefreshTopPosition();
    if (const Station* station = SelectedStation()) horizontalSpring.SetTarget(station->GetNode().Position().x, false);

    // One draw readies what the camera sees; the glass's own picture is first drawn as it comes down, while it is
    // still above the screen.
    magnifyingCamera->Render();
    magnifyingCamera->SetEnabled(false);
    const LockFilterManager& device = *Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    _magnifyingRenderTexture = device.renderTextureFactory.GetMagnifierRenderTexture();
    _magnifyingRenderTexture->name = "magnifyingRenderTexture";
    magnifierRenderer->OwnMaterial().SetMainTexture(_magnifyingRenderTexture);
    magnifyingCamera->target = _magnifyingRenderTexture;
}

// Sets the flags directly instead of through Activate, so a station that starts with the glass
// down plays no sounds, and the root is placed without a drop.
void ZoomManager::LateSetup() {
    RefreshTopPosition();
    const Station* station = SelectedStation();
    _down = _active = station && station->isUsingMagnifier;
    UpdateVerticalTargetAndPosition(false);
}

void ZoomManager::Tick() {
    const Station* station = SelectedStation();
    if (!station) return;
    // `_active` holds the last answer, so the sounds play once per change and not on every tick.
    if (!_active && station->isUsingMagnifier) Activate();
    if (_active && !station->isUsingMagnifier) Deactivate();
    if (followDragger && station->isUsingMagnifier) FollowStation(*station);

    // Read after FollowStation, so that a base moved along with this node is used at its new place
    // in the same tick.
    RefreshTopPosition();
    // The spring is tuned for two steps a frame.
    UpdateVerticalTargetAndPosition(true);
    PlaceRoot(verticalSpring.Update(Game::clampedDeltaTime));

    // The share of the drop already done: a spring value of 1.5 with an offset of 2 reads the
    // curve at 0.75.
    const float magnification = magnifyingCurve.Evaluate(verticalSpring.value / _magnifierOffset);
    magnifierRenderer->OwnMaterial().SetFloat(kMagnifyingNumber, magnification);
    magnifyingCamera->SetEnabled(verticalSpring.value > 0.0f);
    FadeLights();
}

void ZoomManager::Activate() {
    // Both flags change together wherever they are set: `_active` bends rays and picks the drop,
    // `_down` picks the lights' fade and answers IsZooming.
    _active = _down = true;
    AudioManager::PlayEffect(activateSound);
    AudioManager::PlayEffect(lightOnSound);
}

void ZoomManager::Deactivate() {
    _active = _down = false;
}

Ray ZoomManager::_GetRay(const Ray& ray, float maxDistance) const {
    // A glass still rising after Deactivate no longer bends rays, as the flag is already false.
    if (!_active) return ray;
    const std::optional<RayHit> glass = zoomArea->Raycast(ray, maxDistance);
    return glass ? magnifyingCamera->ViewportRay(glass->uv) : ray;
}

Ray ZoomManager::GetRay(Vec2 screenPos) const {
    return _GetRay(_mainCamera->ScreenRay(screenPos), kGlassRayLength);
}

Ray ZoomManager::GetRay(const STTouch& touch) const {
    return GetRay(touch.Position);
}

std::optional<RayHit> ZoomManager::ZoomRaycast(Vec2 screenPos, float maxDistance, LayerMask layerMask) const {
    return Collider::RaycastScene(GetRay(screenPos), maxDistance, layerMask);
}

std::optional<RayHit> ZoomManager::ZoomRaycast(const STTouch& touch, float maxDistance, LayerMask layerMask) const {
    return ZoomRaycast(touch.Position, maxDistance, layerMask);
}

FaceHit ZoomManager::GetTextureCoordinatesOnCharacter(Vec2 screenPos, LayerMask layerMask, float maxDistance) const {
    const Ray ray = GetRay(screenPos);
    if (const auto hit = Collider::RaycastScene(ray, maxDistance, layerMask)) return {true, hit->uv, hit->point};
    return {false, {}, PointOnPlane(ray, _touchPlane)};
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(Vec2 screenPos) const {
    return GetZoomAreaWorldPosition(screenPos, _touchPlane);
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(Vec2 screenPos, const Plane& touchPlane) const {
    return PointOnPlane(GetRay(screenPos), touchPlane);
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(const STTouch& touch) const {
    return GetZoomAreaWorldPosition(touch.Position, _touchPlane);
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(const STTouch& touch, const Plane& touchPlane) const {
    return GetZoomAreaWorldPosition(touch.Position, touchPlane);
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(const STTouch& touch, LayerMask layerMask, float maxDistance) const {
    return GetTextureCoordinatesOnCharacter(touch.Position, layerMask, maxDistance).worldPos;
}

Vec3 ZoomManager::GetZoomAreaWorldPosition(const STTouch& touch, float z, float maxDistance) const {
    if (const auto glass = zoomArea->Raycast(_mainCamera->ScreenRay(touch.Position), maxDistance)) {
        return magnifyingCamera->ViewportToWorld({glass->uv, magnifyingCamera->GetNode().Position().z - z});
    }
    return _mainCamera->ScreenToWorld({touch.Position, _mainCamera->GetNode().Position().z - z});
}

bool ZoomManager::IsApproximatelyTouchingFace(const STTouch& touch) const {
    const Character& character = *Game::Instance()->characterManager->characterInstance;
    const Vec3 face = character.characterReferences->colliders.faceCollider->GetNode().Position();
    // The distance is taken in three dimensions, so a gap in depth between touch plane and face
    // uses up part of the radius: a gap of 0.2 leaves about 0.41 across the plane.
    return Distance(GetZoomAreaWorldPosition(touch), face) < kFaceRadius;
}

Vec2 ZoomManager::WorldToSeenScreenPoint(const Vec3& worldPos) const {
    const Vec2 direct = _mainCamera->WorldToScreen(worldPos);
    if (!_active) return direct;
    const Vec2 uv = magnifyingCamera->WorldToViewport(worldPos);
    const Bounds glass = zoomArea->WorldBounds();
    // Carries the magnifying camera's uv onto the glass, with x mirrored: (0.25, 0.75) lies a
    // quarter of the glass's width towards positive x and a quarter of its height up from the
    // centre.
    const Vec3 onGlass = glass.center + glass.Size() * Vec3(0.5f - uv.x, uv.y - 0.5f, 0.0f);
    const Vec2 enlarged = _mainCamera->WorldToScreen(onGlass);
    // A point outside the magnified picture lands beside the glass, so a ray back through it must
    // meet the collider before the enlarged position is used.
    return zoomArea->Raycast(_mainCamera->ScreenRay(enlarged)) ? enlarged : direct;
}

Station* ZoomManager::SelectedStation() {
    const Game* game = Game::Instance();
    return game && game->stationManager ? game->stationManager->station() : nullptr;
}

void ZoomManager::RefreshTopPosition() {
    _magnifierOffset = magnifierOffsetTransform->LocalPosition().y;
    _magnifierTopPos = magnifierBase->Position() + kUp * _magnifierOffset;
}

void ZoomManager::UpdateVerticalTargetAndPosition(bool animate) {
    // With an offset of 2 the drop aims at 2, the base itself, when active, and at -1, one unit
    // above the top position, when not.
    const float target = std::min(_active ? _magnifierOffset : DEACTIVATED_POS, _magnifierOffset);
    verticalSpring.SetTarget(target, animate);
    PlaceRoot(animate ? verticalSpring.Update(Game::clampedDeltaTime) : target);
}

void ZoomManager::PlaceRoot(float drop) {
    magnifierRoot->SetPosition(_magnifierTopPos - kUp * drop);
}

void ZoomManager::FollowStation(const Station& station) {
    Vec3 position = GetNode().Position();
    position.x = horizontalSpring.Update(station.GetNode().Position().x, Game::clampedDeltaTime);
    GetNode().SetPosition(position);
}

void ZoomManager::FadeLights() {
    // `_lightAppearTime` is progress from 0 to 1, not seconds: a frame of 0.02 s adds 0.05 when
    // the appear time is 0.4. A change of direction halfway goes on from the same progress but
    // reads the other curve.
    const float step = _down ? Time::Delta() / lightsAppearTime : -Time::Delta() / lightsDisappearTime;
    _lightAppearTime = Clamp01(_lightAppearTime + step);
    const Curve& fade = _down ? lightsAppearCurve : lightDisapearCurve;
    lightsRenderer->OwnMaterial().SetFloat(kLightsRange, fade.Evaluate(_lightAppearTime));
}
