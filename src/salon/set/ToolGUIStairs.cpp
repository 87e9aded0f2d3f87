/*
 * Follows one finger from its press on the stairs to its release, and selects stairsToStation if
 * the finger still counts at the end. Press claims the touch, Tick reads its state, and LetGo
 * gives it up and puts out the light. CanClimb decides both the light during a hold and the move
 * on release.
 */
#include "salon/set/ToolGUIStairs.h"

#include "core/game/Game.h"
#include "engine/physics/Collider.h"
#include "salon/set/BackgroundManager.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"

namespace {

constexpr float kReach = 20.0f;
// The counter, what stands on it and the character are drawn before the stairs, and take the fingers on them.
constexpr LayerMask kBeforeStairs =
    LayerBit(Layers::Default) | LayerBit(Layers::Cover) | LayerBit(Layers::Character) | LayerBit(Layers::Accessory);

}  // namespace

void ToolGUIStairs::Setup() {
    _stairs = Game::Instance()->backgroundManager->FindStairsByLocation(stairsLocation);
    // Set ahead of the base setup, which then runs with the stairs as the icon's collider.
    if (_stairs) collider = _stairs->stairCollider;
    ToolGUI::Setup();
}

void ToolGUIStairs::Press(STTouch* touch) {
    // A second finger is ignored while the first is held.
    if (!touch || _touch || !_stairs || !Reaches(*touch)) return;
    _touch = touch;
    _stairs->Activate(true);
}

void ToolGUIStairs::Tick() {
    ToolGUI::Tick();
    if (!_touch) return;

    if (_touch->State == STTouchState::Hold) {
        _stairs->Activate(CanClimb());
    } else if (_touch->State == STTouchState::Release) {
        // CanClimb reads _touch, so this must come before LetGo clears it.
        if (CanClimb()) Teleport();
        LetGo();
    }
}

void ToolGUIStairs::OnStationEnd() {
    ToolGUI::OnStationEnd();
    LetGo();
}

bool ToolGUIStairs::CanClimb() const {
    const StationManager& stations = *Game::Instance()->stationManager;
    const MultiStationType place = stations.activeMultiStation()->multiStationType;
    if (place != MultiStationType::StairsUp && place != MultiStationType::StairsDown) return false;
    // Sliding off the stairs or a strip still on its way to a station rules out the climb.
    return !stations.stationDragging->IsMovingTowardsTargetStation() && Reaches(*_touch);
}

bool ToolGUIStairs::Reaches(const STTouch& touch) const {
    // The ray also tests the layers in front, so a counter before the stairs takes the hit and the
    // finger misses.
    const auto hit = Collider::RaycastScene(touch.ToRay(), kReach, LayerBit(layer) | kBeforeStairs);
    return hit && HasCollider(hit->collider);
}

void ToolGUIStairs::Teleport() const {
    const Vec3 offset = stairsLocation == Stairs::StairsLocation::UpStairs ? kRight : -kRight;
    Game::Instance()->stationManager->SelectMultiStation(stairsToStation, true, offset, true);
}

void ToolGUIStairs::LetGo() {
    _touch = nullptr;
    if (_stairs) _stairs->DeActivate();
}
