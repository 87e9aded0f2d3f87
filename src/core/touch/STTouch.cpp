/*
 * Judges one finger's record as a tap or a slide and turns its position into rays and world
 * points. Gestures compare Position with StartPosition in density-independent pixels, while the
 * camera methods take raw pixels. Where no camera is given, OrMain goes to the current router's
 * MainCamera, so those calls need a live SimplyTouch.
 */
#include "core/touch/STTouch.h"

#include "core/touch/SimplyTouch.h"
#include "core/util/Utils.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kReferenceDpi = 160.0f;
constexpr float kTapDistance = 30.0f;
constexpr float kSlideDistance = 60.0f;

const Camera& OrMain(const Camera* camera) {
    return camera ? *camera : *Ref(SimplyTouch::Instance())->MainCamera;
}

}  // namespace

// Not cached: a window's density changes with its size.
float STTouch::dpi() {
    return Screen::Dpi();
}

// At 320 dpi the factor is 0.5, so 100 pixels count as 50. A density of zero leaves pixels
// unscaled instead of dividing by zero.
float STTouch::DPIFactor() {
    return dpi() == 0.0f ? 1.0f : kReferenceDpi / dpi();
}

Vec2 STTouch::ComputeDIPos(Vec2 pos) {
    return pos * DPIFactor();
}

bool STTouch::IsYoung() const {
    return Time::Now() - StartTime < timeForTap;
}

// Travel is the net displacement, so a finger that went out and came back can still tap.
bool STTouch::Tapped() const {
    return IsYoung() && Length(DITravel()) < kTapDistance;
}

bool STTouch::Slided() const {
    return IsYoung() && Length(DITravel()) > kSlideDistance;
}

// Tests one axis alone: a travel of (50, 50) is about 71 long and passes Slided, yet neither axis
// test.
bool STTouch::VerticallySlided() const {
    return IsYoung() && std::abs(DITravel().y) > kSlideDistance;
}

bool STTouch::HorizontallySlided() const {
    return IsYoung() && std::abs(DITravel().x) > kSlideDistance;
}

Ray STTouch::ToRay(const Camera* cam) const {
    return OrMain(cam).ScreenRay(Position);
}

Ray STTouch::ToRay(Vec2 positionOffset) const {
    return OrMain(nullptr).ScreenRay(Position + positionOffset);
}

Vec3 STTouch::ScreenPositionAtZ(float z, const Camera* camera) const {
    return ScreenPositionAtDepth(OrMain(camera).GetNode().Position().z - z, camera);
}

Vec3 STTouch::ScreenPositionAtZ(Vec2 screenPos, float z) {
    const Camera& camera = OrMain(nullptr);
    return camera.ScreenToWorld({screenPos, camera.GetNode().Position().z - z});
}

Vec3 STTouch::ScreenPositionAtPosition(const Vec3& pos, const Camera* camera) const {
    return ScreenPositionAtDepth(Distance(OrMain(camera).GetNode().Position(), pos), camera);
}

Vec3 STTouch::ScreenPositionAtDepth(float depth, const Camera* camera) const {
    return OrMain(camera).ScreenToWorld({Position, depth});
}

Vec3 STTouch::IntersectPlane(const Plane& plane) const {
    return Utils::IntersectRay(plane, ToRay());
}

Vec3 STTouch::ScreenPositionAtDepthOnPlane(float depth, const Camera* cam) const {
    return Utils::ProjectOnPlane(ToRay(cam), kForward, kForward * depth);
}
