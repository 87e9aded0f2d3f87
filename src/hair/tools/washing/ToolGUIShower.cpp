/*
 * Makes an icon act as a shower head hanging on a hose. While a touch holds it, Tick runs
 * ShowerUpdate, which chases the finger and sprays. After release, ShowerEnd stops the spray and
 * UpdateWire swings the head on a damped spring until its time runs out. Both paths move the same
 * node and hose points and finish in UpdateAngle, while Tick passes the handle's state on to the
 * ToolShower.
 */
#include "hair/tools/washing/ToolGUIShower.h"

#include "core/game/Game.h"
#include "core/util/NodeExtensions.h"
#include "engine/particles/ParticleSystem.h"
#include "hair/tools/washing/ToolShower.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kCeiling = 5.0f;
constexpr float kHoseLead = 1.5f;
constexpr Vec2 kHoseSocket{0.0f, 0.16f};
constexpr float kSwingTime = 5.0f;
constexpr float kGravity = 9.82f;
constexpr float kStepsASecond = 60.0f;
constexpr float kRestingAcceleration = 0.1f;
constexpr float kFastestTurn = 40.1f;
constexpr Vec3 kNozzleSlideADegree{0.01f, 0.0f, 0.025f};
constexpr float kBounceVolumeAMetre = 0.5f;

}  // namespace

void ToolGUIShower::Setup() {
    ToolGUI::Setup();
    _showerTool = dynamic_cast<ToolShower*>(_toolManager->ToolTypeToTool(tool));
    _initialShowerHeadPosition = GetNode().Position();
    _originalShowerLocalPosition = showerHandleHead->Parent()->LocalPosition();
    _springFixedPosition = {_initialShowerHeadPosition.x, kCeiling};
    _linePoints.fill(_springFixedPosition);
    _linePoints[1].y += kHoseLead;
    // The rates are saved because ShowerEnd silences the spray by setting them to zero, and
    // ShowerStart has to put them back.
    for (const ParticleSystem* spray : showeringParticles) {
        _showeringEmissionRates.push_back(spray->settings.rate);
    }
    _updateWireTimeLeft = kSwingTime;
}

void ToolGUIShower::Press(STTouch* touch) {
    ToolGUI::Press(touch);
    if (touch) ShowerStart();
}

void ToolGUIShower::AnimateUnselectGUI() {
    ToolGUI::AnimateUnselectGUI();
    _touch = nullptr;
}

void ToolGUIShower::Tick() {
    ToolGUI::Tick();
    _showerTool->showerHandleGrabbed = _touch != nullptr;
    _showerTool->showerHandlePosition = showerHandleHead->Position();

    if (_touch && _touch->State != STTouchState::Release) return ShowerUpdate();
    // Letting go takes two ticks: this one clears the touch and deselects the tool, and the next
    // finds no touch, ends the spray and begins the swing.
    if (std::exchange(_touch, nullptr)) return _toolManager->SelectTool(ToolType::None, false);
    if (_showerEnabled) ShowerEnd();
    if (_updateWireTimeLeft <= 0.0f) return;
    _updateWireTimeLeft -= Game::deltaTime;
    UpdateWire();
}

// Moving the resting place, the spring's anchor and all hose points together keeps the spring from
// seeing a sideways stretch.
void ToolGUIShower::HangAt(float x) {
    CSTransform::SetX(GetNode(), x);
    _initialShowerHeadPosition.x = _springFixedPosition.x = x;
    for (Vec2& point : _linePoints) {
        point.x = x;
    }
}

void ToolGUIShower::ShowerStart() {
    for (size_t i = 0; i < showeringParticles.size(); ++i) {
        showeringParticles[i]->settings.rate = _showeringEmissionRates[i];
    }
    _lastInteractedTouch = nullptr;
    _accelerationTime = 0.0f;
    _showerEnabled = true;
}

void ToolGUIShower::ShowerUpdate() {
    for (ParticleSystem* spray : showeringParticles) {
        if (!spray->IsPlaying()) spray->Play();
    }
    STTouch* finger = _showerTool->HasTouch() ? _showerTool->GetUsedTouch() : _touch;
    // A change of finger restarts the curve, so the head speeds up afresh instead of darting to
    // the new finger.
    if (finger != std::exchange(_lastInteractedTouch, finger)) _accelerationTime = 0.0f;
    _accelerationTime += Game::deltaTime;

    // The curve gives a speed, so this is the farthest that the head may travel in this frame.
    const float step = Game::deltaTime * _showerTool->showerHandleAccelerationCurve.Evaluate(_accelerationTime);
    const Vec3 head = MoveTowards(GetNode().Position(), finger->ScreenPositionAtZ(_initialShowerHeadPosition.z), step);
    GetNode().SetPosition(head);
    _linePoints[0] = Vec2(head) + kHoseSocket;
    // The upper points close only part of the gap, so the hose trails the head: with both at 0 and
    // the head at 1, they get to 0.1 and 0.07.
    _linePoints[1].x = Lerp(_linePoints[1].x, head.x, 0.1f);
    _linePoints[2].x = Lerp(_linePoints[2].x, head.x, 0.07f);
    _isResting = false;
    UpdateAngle();
    _updateWireTimeLeft = kSwingTime;
}

void ToolGUIShower::ShowerEnd() {
    for (ParticleSystem* spray : showeringParticles) {
        spray->settings.rate = 0.0f;
    }
    _showerEnabled = false;
    _lastInteractedTouch = nullptr;
    // Without a ShowerUpdate since the head came to rest there is no swing to hear. Otherwise the
    // volume grows with the distance, 0.5 at one metre.
    if (_isResting) return;
    _showerTool->PlayReleaseSound(kBounceVolumeAMetre * Distance(GetNode().Position(), _initialShowerHeadPosition));
}

void ToolGUIShower::UpdateWire() {
    const Vec3 head = GetNode().Position();
    const Vec2 hose = Vec2(head) - _springFixedPosition;
    // The pull is the stretch beyond R times k, over the mass. With the default values it balances
    // gravity at a stretch of about 1.39, so the head comes to rest some 2.52 below the anchor.
    const Vec2 pull = -Normalized(hose) * ((Length(hose) - R) * k / mass);
    const Vec2 acceleration = pull - Vec2(_velocity) * (b / mass) - Vec2(0.0f, kGravity);
    _velocity += Vec3(acceleration, 0.0f);
    _isResting = Length(acceleration) < kRestingAcceleration;
    // The position uses the velocity just updated. With the old one the bouncing would grow
    // instead of dying down.
    GetNode().SetPosition(head + _velocity / kStepsASecond);

    // The upper points straighten in two pulls, and the middle one is flung along with the head.
    const float fixedX = _springFixedPosition.x;
    _linePoints[0] = Vec2(head) + kHoseSocket;
    _linePoints[1].x =
        Lerp(Lerp(_linePoints[1].x, fixedX, 0.04f), fixedX, 0.05f) + _velocity.x / (2.0f * kStepsASecond);
    _linePoints[2] = {Lerp(Lerp(_linePoints[2].x, fixedX, 0.1f), fixedX, 0.02f), _springFixedPosition.y};
    UpdateAngle();
}

void ToolGUIShower::UpdateAngle() {
    const Vec2 up = _linePoints[1] - _linePoints[0];
    // Straight up is 90 degrees, so a vertical hose gives no tilt, and a middle point as far right
    // as it is above the head gives -45. The turn is capped for each call, but the nozzle's slide
    // follows the full tilt at once.
    const float tilt = std::atan2(up.y, up.x) * kRadToDeg - 90.0f;
    GetNode().SetRotation(RotateTowards(GetNode().Rotation(), AngleAxis(tilt, kForward), kFastestTurn));
    showerHandleHead->Parent()->SetLocalPosition(_originalShowerLocalPosition + kNozzleSlideADegree * tilt);
}

// The weights belong to t = 0, 0.5 and 1, where the curve meets the points exactly. At 0.25 they
// are 0.375, 0.75 and -0.125, which add up to 1.
Vec2 ToolGUIShower::LagrangeStep(float t) const {
    return _linePoints[0] * (2.0f * (t - 0.5f) * (t - 1.0f)) + _linePoints[1] * (-4.0f * t * (t - 1.0f)) +
           _linePoints[2] * (2.0f * t * (t - 0.5f));
}
