/*
 * Lays out a row of dots across the screen and slides one more dot along it in step with the
 * strip's pivot. LateSetup builds the dots at zero scale, and they stay unseen until
 * StaticDotsAppear and MovingDotAppear start their growth. Tick renews the layout after a change
 * of screen size, grows the dots and moves the bright one. The touch queries read what Tick last
 * left: the moving dot's position, its share of the row and the pixel limits.
 */
#include "salon/strip/DotManager.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "render/scene/CameraManager.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"

namespace {

constexpr float kTouchAreaWidening = 10.0f;
constexpr float kFirstDotPace = 0.7f;
constexpr float kRayLength = 100.0f;

}  // namespace

void DotManager::LateSetup() {
    if (std::exchange(_setupHaveRun, true)) return;
    const Game& game = *Game::Instance();
    _stationManager = game.stationManager.get();
    _curves = game.curveManager;
    _guiCamera = game.cameraManager->guiCamera;

    // The width is taken before the collider is widened, since it caps the length of the row; the
    // widening is for touches alone.
    _longestRow = touchCollider->size.x * std::abs(touchCollider->GetNode().WorldScale().x);
    touchCollider->size.x *= kTouchAreaWidening;

    _staticDots.resize(_stationManager->multiStations.size());
    for (size_t i = 0; i < _staticDots.size(); ++i) {
        Node& dot = dotPrefab.Instantiate(&GetNode()).GetNode();
        // The prefab's scale is the goal of the growth, so it must be read before it is zeroed.
        _staticDots[i] = {.trans = &dot, .dotPercent = Step() * float(i), .endScale = dot.LocalScale()};
        dot.SetLocalScale(0.0f);
    }

    Renderer& moving = dotPrefab.Instantiate(&GetNode());
    moving.tint = movingDotColor;
    ++moving.sortOrder;
    _movingDot.trans = &moving.GetNode();
    _movingDot.originalScale = moving.GetNode().LocalScale() * movingDotSize;
    moving.GetNode().SetLocalScale(0.0f);

    LayOutRow();
    if (!Game::GuiVisibility) GetNode().SetActive(false);
}

// Works in pixels, then puts the dots back in the world at the row's own height and depth. With 5
// dots, a 1000 pixel screen and a share of 0.75 that _longestRow allows, the span is 750 and left
// is 125; the dead zone is 93.75 and the limits are 31.25 and 968.75. Step() divides by the number
// of dots less one, so the row needs two.
void DotManager::LayOutRow() {
    _laidOutScreen = Screen::Size();
    const Vec3 middle = _guiCamera->WorldToScreen(GetNode().Position());
    const auto inWorld = [&](float x) { return _guiCamera->ScreenToWorld({x, middle.y, middle.z}); };

    const float width = _laidOutScreen.x;
    const float metresPerPixel = Distance(inWorld(0.0f), inWorld(width)) / width;
    const float span = std::min(dotsScreenSpace * width, _longestRow / metresPerPixel);
    const float left = (width - span) / 2;
    for (const StaticDot& dot : _staticDots) {
        dot.trans->SetPosition(inWorld(left + span * dot.dotPercent));
    }
    _interDotScreenDistanceDeadZone = span * Step() / 2;
    _leftDotLimit = left - _interDotScreenDistanceDeadZone;
    _rightDotLimit = left + span + _interDotScreenDistanceDeadZone;
}

void DotManager::Tick() {
    if (_staticDots.empty()) return;
    if (_laidOutScreen != Screen::Size()) LayOutRow();

    if (_showDots) {
        // The flag stays up while one dot is still growing, or has its start time ahead.
        _showDots = false;
        for (const StaticDot& dot : _staticDots) {
            if (dot.Update(_curves->dotsAppear)) _showDots = true;
        }
    }
    UpdateMovingDot();
}

void DotManager::StaticDotsAppear() {
    _showDots = true;
    for (StaticDot& dot : _staticDots) {
        dot.animationStartTime = Time::Now() + _curves->dotsGroupAppear.Evaluate(dot.dotPercent);
    }
}

bool DotManager::StaticDot::Update(const Curve& appear) const {
    // Before its start time a dot is held at time 0. The first dot runs the curve at 0.7 of full
    // pace, a middle one at 0.85 and the last at 1.
    const float time = std::max(Time::Now() - animationStartTime, 0.0f) * Lerp(kFirstDotPace, 1.0f, dotPercent);
    trans->SetLocalScale(endScale * appear.Evaluate(time));
    return time <= appear.Duration();
}

void DotManager::MovingDotAppear() {
    _movingDot.animatingAppear = true;
    _movingDot.animatingDrag = true;  // it comes in swollen, and settles when the strip does
    _movingDot.Animate(_curves->movingDotAppear, {}, draggedScale);
}

void DotManager::UpdateMovingDot() {
    _movingDot.trans->SetPosition(GetTargetPosition());
    const bool dragged = _cameraWeight != 0.0f || _stationManager->stationDragging->IsMovingTowardsTargetStation();
    // A change of swelling must not cut into the appearance. As animatingAppear starts out true,
    // this also keeps the dot at zero scale until MovingDotAppear is called.
    if (!_movingDot.animatingAppear && dragged != _movingDot.animatingDrag) {
        _movingDot.animatingDrag = dragged;
        _movingDot.Animate(dragged ? _curves->dotStartDrag : _curves->dotEndDrag, _movingDot.trans->LocalScale(),
                           dragged ? draggedScale : 1.0f);
    }
    _movingDot.Update();
}

void DotManager::MovingDot::Animate(const Curve& curve, const Vec3& from, float toFactor) {
    animationCurve = &curve;
    animationTime = 0.0f;
    animationScaleStart = from;
    animationScaleEnd = originalScale * toFactor;
}

void DotManager::MovingDot::Update() {
    if (!animationCurve || animationTime >= animationCurve->Duration()) return;
    animationTime += Time::Delta();
    trans->SetLocalScale(
        LerpUnclamped(animationScaleStart, animationScaleEnd, animationCurve->Evaluate(animationTime)));
    if (animationTime >= animationCurve->Duration()) animatingAppear = false;
}

// Finds the place nearest to the pivot and the neighbour on the pivot's side, and turns the share
// between them into a share of the row. World x falls from the first place to the last: with
// places at 4, 2 and 0 and the pivot at 2.5, the index is 0.75 and the dot stands at 0.375 of the
// row. Past an end place there is no neighbour, and the dot stays on the end dot. It also
// refreshes _dotRelativePosition for InterestedInTouch.
Vec3 DotManager::GetTargetPosition() {
    const StationDragging& strip = *_stationManager->stationDragging;
    const std::vector<MultiStation*>& places = _stationManager->multiStations;
    const auto placeX = [&](int index) { return places[size_t(index)]->GetNode().Position().x; };
    _dotRelativePosition = strip.GetStationRelativePosition();

    const Vec3 pivot = strip.slidingPivotTransform->Position();
    const int closest = GetClosestStationIndex(pivot);
    const int neighbour = pivot.x > placeX(closest) ? closest - 1 : closest + 1;
    float index = float(closest);
    if (neighbour >= 0 && neighbour < std::ssize(places)) {
        index = Lerp(index, float(neighbour), InverseLerp(placeX(closest), placeX(neighbour), pivot.x));
    }
    return Lerp(_staticDots.front().trans->Position(), _staticDots.back().trans->Position(), index * Step());
}

int DotManager::GetClosestStationIndex(const Vec3& position) const {
    const auto distance = [&](const MultiStation* place) { return Distance(place->GetNode().Position(), position); };
    // GetTargetPosition indexes multiStations with this arrayIndex, so it must match the order
    // there, and the list must not be empty.
    return std::ranges::min(_stationManager->multiStations, {}, distance)->arrayIndex;
}

Vec2 DotManager::DotOnScreen(int index) const {
    return _guiCamera->WorldToScreen(_staticDots.at(size_t(index)).trans->Position());
}

bool DotManager::InterestedInTouch(const STTouch* touch) const {
    if (_staticDots.empty() || Game::Instance()->guiManager->stationCategoryPanel->IsOpen()) return false;
    const auto onRow = [this](Vec2 point) { return touchCollider->Raycast(_guiCamera->ScreenRay(point), kRayLength); };
    // A finger that began elsewhere and wandered onto the row does not count.
    if (!onRow(touch->Position) || !onRow(touch->StartPosition)) return false;
    if (touch->HorizontallySlided() || touch->VerticallySlided()) return false;

    const int direction = GetStationDirection(touch);
    const float deadZone = Step() / 2;
    // Half a step of slack refuses a tap towards a side where no dot is left.
    return (direction < 0 && _dotRelativePosition + deadZone < 1.0f) ||
           (direction > 0 && _dotRelativePosition - deadZone > 0.0f);
}

int DotManager::GetStationDirection(const STTouch* touch) const {
    const float offset = _guiCamera->WorldToScreen(_movingDot.trans->Position()).x - touch->Position.x;
    return std::abs(offset) > _interDotScreenDistanceDeadZone ? int(Sign(offset)) : 0;
}

int DotManager::GetTouchedStationIndex(const STTouch* touch) const {
    if (touch->Position.x < _leftDotLimit || touch->Position.x > _rightDotLimit) return -1;
    int nearest = 0;
    for (int i = 1; i < std::ssize(_staticDots); ++i) {
        // On a tie the lower index stays.
        if (Distance(DotOnScreen(i), touch->Position) < Distance(DotOnScreen(nearest), touch->Position)) nearest = i;
    }
    return nearest;
}
