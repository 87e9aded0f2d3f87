/*
 * Runs one station's box: its clips, the scale of its contents, its pulsing effect and the touches
 * on it. OnTouchEnd asks the station manager for the station, while Select and Deselect each start
 * a clip and one of two scale animations, which Tick carries on. Both animations go through
 * ScaleContents and use the scales stored in Setup, and a negative progress marks one as idle.
 */
#include "salon/shelf/MultiStationToolBoxGUI.h"

#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"

namespace {

constexpr float kSlidePerStripMetre = 3.6f;
constexpr float kPulseSize = 0.03f;
constexpr float kPulseRate = 3.0f;
constexpr float kClipFade = 0.2f;
constexpr float kRayLength = 100.0f;

}  // namespace

void MultiStationToolBoxGUI::Setup() {
    const Game& game = *Game::Instance();
    _stationManager = game.stationManager.get();
    _station = _stationManager->StationTypeToStation(stationType);
    _categoryPanel = game.guiManager->stationCategoryPanel;
    _curves = game.curveManager;
    if (!collider) collider = GetNode().Get<Collider>();
    if (!animation) animation = GetNode().Get<ClipPlayer>();

    for (const Node* content : boxContents) {
        // Stored in the order of boxContents, because ScaleContents pairs the two lists by index.
        _contentOrigScales.push_back(content->LocalScale());
    }
    if (tutorialEffect) {
        _tutorialEffectInitLocalScale = tutorialEffect->LocalScale();
        tutorialEffect->SetActive(!_station->IsVisited());
    }
    SetUnboxing(_station->HasUnboxingTutorial());
}

void MultiStationToolBoxGUI::LateSetup() {
    if (_station->multiStation != _stationManager->activeMultiStation()) Hide();
}

void MultiStationToolBoxGUI::Tick() {
    ScaleContents(_apearTime, _curves->stationBoxContentAppear, _curves->stationBoxContentAppearLength);
    ScaleContents(_disapaerTime, _curves->stationBoxContentDisappear, _curves->stationBoxContentDisappearLength);
    if (tutorialEffect && tutorialEffect->ActiveSelf()) {
        const float pulse = kPulseSize * std::sin(kPulseRate * Time::Now() + tutorialEffectTimeOffset);
        tutorialEffect->SetLocalScale(_tutorialEffectInitLocalScale + pulse);
    }
}

void MultiStationToolBoxGUI::ScaleContents(float& progress, const Curve& curve, float length) {
    if (progress < 0.0f) return;
    // Progress is a fraction of the length: with a length of 0.5 s, a frame of 0.02 s adds 0.04.
    progress += Time::Delta() / length;
    for (size_t i = 0; i < boxContents.size(); ++i) {
        boxContents[i]->SetLocalScale(_contentOrigScales[i] * curve.Evaluate(progress));
    }
    // Reset only after the scale has been set, so the contents still receive the value at the end
    // of the curve.
    if (progress >= 1.0f) progress = -1.0f;
}

void MultiStationToolBoxGUI::SetInitPos(const Vec3& position) {
    _initPosition = position;
    GetNode().SetPosition(position);
}

void MultiStationToolBoxGUI::OnMultiStationUpdate() {
    const float slide = kSlidePerStripMetre * _station->multiStation->GetMultiStationCameraOffset();
    // Measured from _initPosition and not from the current position, so slides do not add up. An
    // offset of 0.5 puts the box 1.8 to the right.
    GetNode().SetPosition(_initPosition + kRight * slide);
}

bool MultiStationToolBoxGUI::IsCurrent() const {
    return _stationManager->station() == _station && _stationManager->activeMultiStation() == _station->multiStation;
}

void MultiStationToolBoxGUI::Show() {
    SetShown(true);
}

void MultiStationToolBoxGUI::Hide() {
    SetShown(false);
}

void MultiStationToolBoxGUI::SetShown(bool shown) {
    GetNode().SetActive(shown);
    // The pose depends on the station and not on the shown flag, so a box that is being hidden
    // still takes the open pose if it is current.
    if (IsCurrent()) {
        Select();
    } else {
        Deselect();
    }
}

void MultiStationToolBoxGUI::Select() {
    animation->Play("open");
    // Zero starts the shrinking of the contents, and -1 stops any growth under way, so that the
    // two do not scale the same nodes in one frame.
    _disapaerTime = 0.0f;
    _apearTime = -1.0f;
}

void MultiStationToolBoxGUI::Deselect() {
    animation->Play("close");
    _apearTime = 0.0f;
    _disapaerTime = -1.0f;
    // Silent when reached through SetShown, which calls this only for a box that is not current.
    if (IsCurrent()) AudioManager::PlayEffect(deselectSound);
}

void MultiStationToolBoxGUI::AlradyOpen() {
    animation->CrossFade("alreadyOpen", kClipFade);
}

bool MultiStationToolBoxGUI::IsTouchOnCollider(const STTouch* touch) const {
    return collider->Raycast(touch->ToRay(_categoryPanel->categoryPanelCamera), kRayLength).has_value();
}

void MultiStationToolBoxGUI::OnTouchEnd(STTouch* touch) {
    // The held touch is dropped whichever touch has ended, but only the one given to OnTouchStart
    // goes on.
    if (std::exchange(_touch, nullptr) != touch) return;
    // The finger may have slid off the box since the press, so the hit is tested at the end.
    if (!IsTouchOnCollider(touch) || !_stationManager->CanSelectStation()) return;

    if (_stationManager->station() == _station) {
        AlradyOpen();
        AudioManager::PlayEffect(selectAlreadyOpenSound);
        return;
    }
    _categoryPanel->OnSelectToolBoxGUI();
    _stationManager->SelectStation(stationType, false, true, true);
    AudioManager::PlayEffect(selectSound);
    DisableTutorialIcon();
}

void MultiStationToolBoxGUI::SetUnboxing(bool enabled) {
    // A box without a parcel keeps its contents on show.
    if (!unboxingRoot) return;
    for (Node* content : boxContents) {
        content->SetActive(!enabled);
    }
    unboxingRoot->SetActive(enabled);
}

void MultiStationToolBoxGUI::DisableTutorialIcon() {
    if (!tutorialEffect) return;
    _station->MarkVisited();
    tutorialEffect->SetActive(false);
}
