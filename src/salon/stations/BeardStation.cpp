/*
 * Runs a station that keeps some of its tools under a flap, which stays closed until a beard is
 * visible. Selecting or deselecting the toolbox starts the flap's growing or shrinking, and Tick
 * carries it on by a mode and a single time value. The tool to take up waits in _pendingToolGui
 * and is selected once the flap is at rest, or just before it grows. Leaving the station stores
 * the selected icon there for the next start.
 */
#include "salon/stations/BeardStation.h"

#include "character/Character.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "hair/CharacterHairs.h"
#include "salon/tools/ToolGUI.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kFlapAppearTime = 0.4f;
constexpr float kFlapDisappearTime = 0.3f;
constexpr float kSelectAheadOfFlap = 0.05f;

}  // namespace

void BeardStation::Setup() {
    Station::Setup();
    _curveManager = Game::Instance()->curveManager;
    _pendingToolGui = growLotionToolGUI;
    _pendingToSelectTool = true;
    _toolFlapParentTransform = parentCaseClosed;
    SetFlapVisibility(false);
}

void BeardStation::Tick() {
    Station::Tick();
    if (_flapAppearDisappearMode != FlapAppearDisappearMode::None) AnimateFlap();
}

void BeardStation::OnSelectMultiStationToolBox(float totalAppearDelay, bool selectToolBox) {
    Station::OnSelectMultiStationToolBox(totalAppearDelay, selectToolBox);
    // A negative delay means no animation, so it must not shorten a later wait.
    _extraFlapAppearDelay = std::max(totalAppearDelay, 0.0f);
    if (totalAppearDelay < 0.0f) {
        ShowFlapAtOnce();
    } else {
        AppearFlap();
    }

    // Without a beard the flap stays shut and the lotion is selected.
    if (_flapClosed && !HasVisibleBeard()) {
        Game::Instance()->toolManager->SelectTool(ToolType::BeardGrowingLotion, false);
        toolFlap->Play("closeIdle");
        return;
    }
    OpenFlap();
}

void BeardStation::OnDeselectMultiStationToolBox(float totalDisappearDelay) {
    Station::OnDeselectMultiStationToolBox(totalDisappearDelay);
    // Only a delayed departure lets AnimateFlap select the tool early when the flap next appears.
    _pendingFlapAppearToolSelect = totalDisappearDelay > 0.0f;
    DisappearFlap();
}

void BeardStation::OnStationStart() {
    // Read before the base call, so that a change made there cannot hide a first visit.
    const bool firstVisit = !_stationVisited;
    Station::OnStationStart();
    if (firstVisit) _pendingToolGui = HasVisibleBeard() ? scissorsToolGUI : growLotionToolGUI;
    _pendingToSelectTool = _pendingToolGui != nullptr;
}

void BeardStation::OnStationUpdate() {
    Station::OnStationUpdate();
    // Catches a beard that becomes visible during the visit.
    if (_flapClosed && HasVisibleBeard()) OpenFlap();
    if (_pendingToSelectTool && _flapAppearDisappearMode == FlapAppearDisappearMode::None) SelectPendingTool();
}

void BeardStation::OnStationEnd() {
    Station::OnStationEnd();
    _pendingToolGui = selectedToolGUI;
}

void BeardStation::SelectToolGUI(ToolGUI* icon, STTouch* touch) {
    // An icon under the closed flap cannot be selected. If the lotion is the selected tool, its
    // icon is poked instead.
    if (!_flapClosed || std::ranges::count(toolsInFlap, icon) == 0) {
        // The next start must come back to this icon, even if the strip only rolled a little and returned.
        _pendingToolGui = icon;
        Station::SelectToolGUI(icon, touch);
    } else if (selectedToolGUI && selectedToolGUI->tool == ToolType::BeardGrowingLotion) {
        growLotionToolGUI->PokeAnimation();
    }
}

bool BeardStation::HasVisibleBeard() const {
    return _character->characterHairs->HasVisibleBeard();
}

void BeardStation::SelectPendingTool() {
    _pendingToSelectTool = false;
    if (!_pendingToolGui) return;
    selectedToolGUI = _pendingToolGui;
    Game::Instance()->toolManager->SelectTool(_pendingToolGui->tool, false);
}

void BeardStation::SetFlapVisibility(bool visible) {
    // Switched on before the loop and off after it, so that the icons are not handled on a flap
    // that was just switched off.
    if (visible) toolFlap->GetNode().SetActive(true);
    for (ToolGUI* icon : toolsInFlap) {
        if (!visible) icon->StopAllAnimation();
        icon->AnimateUnselectClampToEnd();
    }
    if (!visible) toolFlap->GetNode().SetActive(false);
}

void BeardStation::SetParentTransform() {
    _toolFlapParentTransform = _flapClosed ? parentCaseClosed : parentCaseOpened;
    toolFlap->GetNode().SetParent(_toolFlapParentTransform, Node::Keep::LocalPose);
    toolFlap->GetNode().SetLocalScale(1.0f);
}

void BeardStation::ShowFlapAtOnce() {
    _flapAppearDisappearMode = FlapAppearDisappearMode::None;
    // An animation cut short may have left the parent at another scale.
    _toolFlapParentTransform->SetLocalScale(1.0f);
    SetFlapVisibility(true);
}

void BeardStation::AppearFlap() {
    SetParentTransform();
    _toolFlapParentTransform->SetLocalScale(0.0f);
    SetFlapVisibility(true);
    _flapAppearDisappearMode = FlapAppearDisappearMode::Appear;
    // Below zero the value is a wait in seconds: an extra delay of 0.2 and a flapAppearDelay of
    // 0.1 start it at -0.3.
    _flapAppearDisappearT = -(_extraFlapAppearDelay + flapAppearDelay);
    AudioManager::PlayEffect(flapAppearSound);
}

void BeardStation::DisappearFlap() {
    SetParentTransform();
    _flapAppearDisappearMode = FlapAppearDisappearMode::Disappear;
    _flapAppearDisappearT = 0.0f;
}

void BeardStation::OpenFlap() {
    // A flap that is already open goes straight to its idle clip, so the opening and its sound
    // play only on the change.
    if (!std::exchange(_flapClosed, false)) {
        toolFlap->Play("openIdle");
        return;
    }
    toolFlap->CrossFade("open");
    toolFlap->Queue("openIdle");
    AudioManager::PlayEffect(beardStationIntroSound);
}

void BeardStation::AnimateFlap() {
    const bool appearing = _flapAppearDisappearMode == FlapAppearDisappearMode::Appear;
    if (appearing) {
        if (_flapAppearDisappearT < 0.0f) _flapAppearDisappearT += Time::Delta();
        // Selects the tool up to 0.05 s before the flap begins to grow. SelectPendingTool also
        // clears _pendingToSelectTool, so OnStationUpdate does not select it again. While the flap
        // is closed the request stays pending.
        if (_pendingFlapAppearToolSelect && _flapAppearDisappearT > -kSelectAheadOfFlap && !_flapClosed) {
            _pendingFlapAppearToolSelect = false;
            SelectPendingTool();
        }
    }
    if (_flapAppearDisappearT < 0.0f) return;

    // From zero on the value is progress: a frame of 0.02 s adds 0.05 while appearing, as the
    // whole takes 0.4 s.
    _flapAppearDisappearT += Time::Delta() / (appearing ? kFlapAppearTime : kFlapDisappearTime);
    if (_flapAppearDisappearT < 1.0f) {
        const Vector2AnimationCurve& curve =
            appearing ? _curveManager->toolGuiAppearOnTableCurve : _curveManager->toolGuiDisappearOnTableCurve;
        const Vec2 factor = curve.EvaluateNormalized(_flapAppearDisappearT);
        _toolFlapParentTransform->SetLocalScale({factor.x, factor.y, factor.x});
        return;
    }
    // Full size is restored after shrinking too, and the flap is then hidden at once, so the
    // parent is not left at the small scale.
    _toolFlapParentTransform->SetLocalScale(1.0f);
    if (!appearing) SetFlapVisibility(false);
    _flapAppearDisappearT = -1.0f;
    _flapAppearDisappearMode = FlapAppearDisappearMode::None;
}
