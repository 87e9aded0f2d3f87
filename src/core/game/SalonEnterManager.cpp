/*
 * Runs the entry into the salon as a timeline on one clock. OnGameLoadFinish() either starts it
 * through PlayEnter() or, with the animation switched off, brings in the same controls at once.
 * Each Tick() then moves the camera, fires the cues that fell due since the last step and plays
 * the footsteps, until FinishEnter() clears the two flags that let it run. Setup() has to come
 * first, because it fetches the camera node that the rest moves.
 */
#include "core/game/SalonEnterManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterEyes.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPack.h"
#include "character/voice/CharacterFootsteps.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SimplyAudio.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/MultiStation.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/DotManager.h"

namespace {

// Seconds into the entry.
constexpr float kCameraFadeOutTime = 0.5f;
constexpr float kShowBackButtonTime = 0.6f;
constexpr float kShowMovingDotTime = 0.7f;
constexpr float kShowDotsTime = 0.8f;
constexpr float kEnableStationsTime = 2.0f;
constexpr float kIntroDuration = 3.0f;

Game& Salon() {
    return *Game::Instance();
}

Character& Customer() {
    return *Salon().characterManager->characterInstance;
}

// Null for a character without a voice.
CharacterFootsteps* Footsteps() {
    const auto& pack = Customer().characterAudio->audioPack;
    return pack ? pack->salonEvents.footStepSequence.get() : nullptr;
}

// Stations of the Face kind count as known, so they cannot hold back the all-stations test in
// OnGameLoadFinish().
bool KnowsTheShelf(const Station* station) {
    return station->multiStation->multiStationType == MultiStationType::Face || station->HasOpenedShelfTutorial();
}

}  // namespace

void SalonEnterManager::Setup() {
    _cameraTransform = &Salon().cameraManager->mainCamera->GetNode();
    Salon().guiManager->overlay->SetColor(kWhite);
    Customer().characterEyes->DisableFramePhysicsOnCurrentFrame();
}

void SalonEnterManager::OnGameLoadFinish() {
    if (playEnterAnimation) {
        PlayEnter(0.0f);
    } else {
        EnterAtOnce();
    }
    // The answer is taken once, here; FinishEnter() reads it when the animation ends.
    _hasOpenedShelfOnAllStations = std::ranges::all_of(Salon().stationManager->stations, KnowsTheShelf);
}

void SalonEnterManager::EnterAtOnce() {
    // With both flags cleared, Tick() leaves the camera where it stands.
    _animatingEnter = _calledToStartAnimatingEnter = false;
    SalonGUIManager& gui = *Salon().guiManager;
    gui.dots->LateSetup();
    gui.overlay->FadeOut();
    if (Game::GuiVisibility) gui.ShowGui();
    gui.ShowMovingDot();
    gui.ShowDots();
    Customer().ShowCharacter(false);
    Salon().stationManager->EnterSalon();
}

void SalonEnterManager::PlayEnter(float delay) {
    _animatingEnter = _calledToStartAnimatingEnter = true;
    // A delay puts the start in the future, and Tick() waits until the clock has passed it. The
    // camera already stands at its starting place meanwhile.
    _introAnimationTime = Time::Now() + delay;
    _previousTime = 0.0f;
    // The camera's present place becomes the goal, so it must be at its resting place when this is
    // called. With the default offset it starts 1.5 units from there, against kRight.
    _cameraEndPosition = _cameraTransform->LocalPosition();
    _cameraStartPosition = _cameraEndPosition - kRight * startPositionOffset;
    _cameraTransform->SetLocalPosition(_cameraStartPosition);
    if (CharacterFootsteps* footsteps = Footsteps()) footsteps->FootStepSequenceStart();
    Customer().ShowCharacter(true);
}

void SalonEnterManager::Tick() {
    const float time = Time::Now() - _introAnimationTime;
    // _animatingEnter is true from construction, so it is the second flag that holds the pan back
    // until PlayEnter() has set both ends.
    if (!_animatingEnter || !_calledToStartAnimatingEnter || time <= 0.0f) return;

    const float pan = Salon().curveManager->enterSalonCameraPan.Evaluate(time);
    _cameraTransform->SetLocalPosition(LerpUnclamped(_cameraStartPosition, _cameraEndPosition, pan));
    RunTimetable(time, pan);
    PlayFootsteps();
    Customer().characterEyes->DisableFramePhysicsOnCurrentFrame();
}

void SalonEnterManager::RunTimetable(float time, float pan) {
    const float before = std::exchange(_previousTime, time);
    // A moment is due in the one step whose span holds it. If a step runs from 0.55 to 0.75
    // seconds, the cues at 0.6 and 0.7 both fire; the next step begins at 0.75, so neither fires
    // again, and a slow frame skips none.
    const auto due = [&](float moment) { return before <= moment && moment < time; };

    SalonGUIManager& gui = *Salon().guiManager;
    if (due(kCameraFadeOutTime)) gui.overlay->FadeOut();
    if (due(kShowMovingDotTime)) gui.ShowMovingDot();
    gui.dots->SetCameraWeight(1.0f - pan);
    if (due(kShowDotsTime)) gui.ShowDots();
    // Cues that share a slow frame run in the order written here, not by time: the dots of 0.8
    // then come before this button of 0.6.
    if (due(kShowBackButtonTime) && Game::GuiVisibility) gui.ShowGui();
    if (due(kEnableStationsTime)) Salon().stationManager->EnterSalon();
    // Kept last, so that the stations are entered before the entry ends even if one frame spans
    // both moments.
    if (due(kIntroDuration)) FinishEnter();
}

// A newcomer is shown that there is a shelf.
void SalonEnterManager::FinishEnter() {
    const Station* station = Salon().stationManager->station();
    if (!_hasOpenedShelfOnAllStations && station && station->type == StationType::Cutting) {
        Salon().guiManager->stationCategoryPanel->Open();
    }
    _animatingEnter = _calledToStartAnimatingEnter = false;
}

void SalonEnterManager::PlayFootsteps() {
    CharacterFootsteps* footsteps = Footsteps();
    // A sequence that is not null also proves that the audioPack read below exists.
    if (!footsteps || !footsteps->FootStepSequenceUpdate()) return;
    const float pan = SimplyAudio::GetPan(Customer().GetNode().Position(), Salon().cameraManager->mainCamera);
    AudioManager::PlayEffect(Customer().characterAudio->audioPack->salonEvents.footStep, pan);
}
