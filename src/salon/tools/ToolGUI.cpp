/*
 * Runs a tool icon on a station's table: presses select its tool, station updates bring its clips
 * in line with the selection, and Tick plays the delayed growing and shrinking. Appearing and
 * disappearing share one state, made of a mode, a delay that is counted down and a progress that
 * AnimateScale then carries from 0 to 1. A press by the game can be held back until the delay has
 * run out, and OnStationUpdate then repeats it. Setup has to run first, as it finds the managers
 * and records the full size.
 */
#include "salon/tools/ToolGUI.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/CameraManager.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kClipFade = 0.2f;
constexpr float kClipEnd = 0.99f;
constexpr float kMenuOpenDelay = 1.0f;
constexpr float kPitchRisePerSecondOfDelay = 0.75f;
constexpr float kSparkleLift = 0.01f;

GenericMenuSystemUI& Menu() {
    return *Game::Instance()->guiManager->genericMenuSystem;
}

CharacterAnimationController& CharacterAnimation() {
    return *Game::Instance()->characterManager->characterInstance->characterAnimationController;
}

AudioHub& Sounds() {
    return *Game::Instance()->audioManager->audioHub;
}

}  // namespace

void ToolGUI::Setup() {
    if (collider) collider->GetNode().layer = layer;
    _toolManager = Game::Instance()->toolManager.get();
    _curveManager = Game::Instance()->curveManager;
    if (isToolOnTable) GatherRenderers();
    // Every size animation is a multiple of this scale, so it must be read before ScheduleAppear
    // sets the node to 0.
    _initScale = GetNode().LocalScale();
}

void ToolGUI::Tick() {
    StartQueuedClip();
    // The delay is counted before the scale is animated, so an icon whose wait ends in this frame
    // also takes its first step of growth in it.
    CountDownDelay();
    AnimateScale();
}

bool ToolGUI::InterestedInTouchRay(const Ray& ray) const {
    return collider && collider->Raycast(ray, kTouchRayLength);
}

void ToolGUI::Press(STTouch* touch) {
    if (_toolManager && (!_toolManager->HasTool() || _toolManager->selectedToolType() != tool)) {
        // The first press without a touch is only noted. The repeat from OnStationUpdate finds
        // _awaitingDelayedSelection set and so passes on to the selection. A press by a finger
        // never waits.
        if (canAwaitDelayedPress && !touch && !_awaitingDelayedSelection) {
            _awaitingDelayedSelection = true;
            return;
        }
        SelectOwnTool(touch != nullptr);
        if (!hasMenuSystem && closesMenuSystemOnSelect && Menu().IsOpen()) Menu().Close(true);
    }
    if (touch) Game::Instance()->guiManager->stationCategoryPanel->Close();
    _touch = touch;
}

void ToolGUI::SelectOwnTool(bool playerSelected) {
    _toolManager->SelectTool(tool, playerSelected);
    _awaitingDelayedSelection = false;
    if (triggerLookAt) CharacterAnimation().reactions.TriggerLookAtTools(*this);
}

void ToolGUI::Release(STTouch* touch) {
    _toolManager->ReleaseTool(tool);
    if (hasMenuSystem && !_menuSystemSections.empty() && IsTap(touch)) Menu().SetToToolGUI(*this);
}

bool ToolGUI::IsTap(const STTouch* touch) const {
    // The finger must be the one that last pressed this icon, so a finger that slid here from
    // elsewhere does not open the menu.
    return touch && touch == _touch && touch->Tapped();
}

void ToolGUI::OnStationStart() {
    _timeSinceStationStart = 0.0f;
}

void ToolGUI::OnStationUpdate() {
    // Put this way round so that a delay which is not a number counts as none.
    const bool scheduled = _toolAppearDisappearMode != ToolAppearDisappearMode::None && _appearDisappearTimer > -1.0f;
    // The delay is put back to -1 when the icon starts to grow, so the waiting press goes through
    // then and not at full size.
    if (_awaitingDelayedSelection && !scheduled) {
        Press(nullptr);
        // Press leaves the flag alone when the tool is already the selected one, so it is cleared
        // here too; otherwise the press would be repeated on every update.
        _awaitingDelayedSelection = false;
    }

    const bool selected = IsSelectedTool(_toolManager->selectedToolType());
    // The clips are started only when the selection and the icon disagree. An override of
    // AnimateSelectGUI or AnimateUnselectGUI has to keep _guiShowsSelected up to date, or its clip
    // would be started anew on each update.
    if (selected && !_guiShowsSelected) AnimateSelectGUI();
    if (!selected && _guiShowsSelected) AnimateUnselectGUI();

    _timeSinceStationStart += Time::Delta();
    OpenMenuOnFirstStay();
}

void ToolGUI::OpenMenuOnFirstStay() {
    if (!hasMenuSystem || !openOnStationEnter || menuHasBeenOpened) return;
    if (_timeSinceStationStart <= kMenuOpenDelay || CharacterAnimation().isEntering()) return;

    // The single chance is used up before the check for an open menu, so a menu that is already
    // open is left as it is and this one does not spring up after it closes.
    openOnStationEnter = false;
    if (Menu().IsOpen()) return;
    SelectOwnTool(false);
    Menu().SetToToolGUI(*this);
}

void ToolGUI::OnStationEnd() {
    if (_guiShowsSelected) AnimateUnselectGUI();
    _awaitingDelayedSelection = false;
}

void ToolGUI::OnMenuSystemClose() {
    if (selectToolOnMenuClose != ToolType::None) _toolManager->SelectTool(selectToolOnMenuClose, false);
}

void ToolGUI::AnimateSelectGUI() {
    _guiShowsSelected = true;
    PokeAnimation();
}

void ToolGUI::PokeAnimation() {
    PlayAnimationIfExists(newToolAnimation, "activate", AnimationPlayMode::CrossFade);
    // This has to follow the cross-fade, which empties the queue and records the wrap mode that
    // decides how the second clip waits.
    PlayAnimationIfExists(newToolAnimation, "idleUse", AnimationPlayMode::PlayQueued);
}

void ToolGUI::AnimateUnselectGUI() {
    _guiShowsSelected = false;
    PlayAnimationIfExists(newToolAnimation, "deactivate", AnimationPlayMode::CrossFade);
}

void ToolGUI::AnimateUnselectClampToEnd() {
    PlayAnimationIfExists(newToolAnimation, "deactivate", AnimationPlayMode::ClampToEnd);
}

void ToolGUI::StopAllAnimation() {
    if (newToolAnimation) newToolAnimation->Stop();
}

bool ToolGUI::PlayAnimationIfExists(ClipPlayer* animation, Name clip, AnimationPlayMode mode) {
    ClipPlayer::Playback* playback = animation ? animation->Find(clip) : nullptr;
    if (!playback) return false;
    // Only clips of the icon's own player are tracked for the queue; on another player they are
    // played or queued without touching that state.
    const bool own = animation == newToolAnimation;

    if (mode == AnimationPlayMode::PlayQueued) {
        // A clip that holds its last pose never ends, so the player's own queue would wait for ever.
        if (own && _lastPlayedAnimationWrapMode == Wrap::Hold) {
            _pendingQueuedAnimation = playback;
        } else {
            animation->Queue(clip);
        }
        return true;
    }

    if (mode == AnimationPlayMode::ClampToEnd) {
        if (!own) return true;
        // A clip still waiting to be queued stays, and goes on waiting for the length that it was queued behind.
        animation->Play(clip);
        playback->SetNormalizedTime(kClipEnd);
        _pendingToFinishAnimation = playback;
        _lastPlayedAnimationWrapMode = playback->wrap;
        return true;
    }
    if (animation->IsPlaying()) {
        animation->CrossFade(clip, kClipFade);
    } else {
        animation->Play(clip);
    }
    if (own) {
        _pendingQueuedAnimation = nullptr;
        _pendingToFinishAnimation = playback;
        _lastPlayedAnimationWrapMode = playback->wrap;
        // Slightly less than the full length, so the queued clip takes over just before the end:
        // behind a clip of 2 s it starts at 1.98 s.
        _animationLength = playback->Length() * kClipEnd;
    }
    return true;
}

void ToolGUI::StartQueuedClip() {
    // A clip is held back here only behind one that holds its pose, and that wrap mode is stored
    // together with _pendingToFinishAnimation, so the pointer is set whenever something is queued.
    if (!_pendingQueuedAnimation || _pendingToFinishAnimation->time < _animationLength) return;
    newToolAnimation->CrossFade(std::exchange(_pendingQueuedAnimation, nullptr)->clip->name, kClipFade);
}

void ToolGUI::Appear(float appearDelay) {
    ScheduleAppear(appearDelay);
    // Marks this appearance as an unlocking, which selects the unlock sound and the sparkle.
    // OnAppearStart clears it, so a later appearance with the station is an ordinary one.
    _isUnlocking = true;
}

void ToolGUI::OnSelectMultiStationToolBox(float appearDelay) {
    ScheduleAppear(appearDelay);
    if (appearDelay >= 0.0f) {
        const auto& sound = Sounds().toolAppearSound;
        // Icons that wait longer sound higher: with a base pitch of 1.0, a delay of 0.4 s gives
        // 1.3.
        _appearSoundPitch = appearDelay * kPitchRisePerSecondOfDelay + (sound ? sound->GetPitch() : 1.0f);
        return;
    }
    SetEnabled(true);
    GetNode().SetLocalScale(_initScale);
}

void ToolGUI::ScheduleAppear(float delay) {
    _appearDisappearTimer = delay;
    _appearDisappearT = -1.0f;  // an unfinished shrinking would switch the icon off again
    if (delay >= 0.0f) {
        _toolAppearDisappearMode = ToolAppearDisappearMode::Appear;
        GetNode().SetLocalScale(0.0f);
    }
}

void ToolGUI::OnDeselectMultiStationToolBox(float disappearDelay) {
    _appearDisappearTimer = disappearDelay;
    _toolAppearDisappearMode = ToolAppearDisappearMode::Disappear;
    // Without a delay the shrinking begins at once, since CountDownDelay counts a disappearance
    // only while its delay is above 0.
    if (Approximately(disappearDelay, 0.0f)) {
        _appearDisappearT = 0.0f;
    } else if (disappearDelay < 0.0f) {
        SetEnabled(false);
    }
}

bool ToolGUI::IsChangingSize() const {
    const bool waiting = _toolAppearDisappearMode != ToolAppearDisappearMode::None && _appearDisappearTimer > 0.0f;
    return waiting || _appearDisappearT >= 0.0f;
}

// An appear delay of exactly 0 is counted too, or an icon told to appear at once would wait at scale 0 for ever.
void ToolGUI::CountDownDelay() {
    const bool counting =
        IsAppearing() ? _appearDisappearTimer >= 0.0f : IsDisappearing() && _appearDisappearTimer > 0.0f;
    if (!counting) return;
    _appearDisappearTimer -= Time::Delta();
    if (_appearDisappearTimer > 0.0f) return;

    // The value -1 marks the delay as spent and stops the count. With frames of 0.02 s, a delay of
    // 0.05 s runs through 0.03 and 0.01 and ends on the third frame.
    _appearDisappearTimer = -1.0f;
    _appearDisappearT = 0.0f;
    if (IsDisappearing()) {
        OnDisappearStart();
        return;
    }
    SetEnabled(true);
    // The sound comes before OnAppearStart, which clears the _isUnlocking flag that picks it.
    if (playToolAppearSound) PlayAppearSound();
    OnAppearStart();
}

void ToolGUI::PlayAppearSound() const {
    const AudioHub& sounds = Sounds();
    // Both sounds are played at the volume of toolAppearSound, so without it the unlock sound
    // stays silent too.
    if (!sounds.toolAppearSound) return;
    const float x = Game::Instance()->cameraManager->mainCamera->WorldToScreen(GetNode().Position()).x;
    AudioManager::PlayEffect(_isUnlocking ? sounds.toolUnlockSound : sounds.toolAppearSound, AudioManager::GetPan(x),
                             sounds.toolAppearSound->BaseVolume, _appearSoundPitch);
}

void ToolGUI::AnimateScale() {
    if (_appearDisappearT < 0.0f) return;

    // Growing takes 0.5 s by default, so a frame of 0.02 s adds 0.04 to the progress.
    _appearDisappearT += Time::Delta() / (IsAppearing() ? _appearTime : _disappearTime);
    if (_appearDisappearT < 1.0f) {
        const Vector2AnimationCurve& curve =
            IsAppearing() ? _curveManager->toolGuiAppearOnTableCurve : _curveManager->toolGuiDisappearOnTableCurve;
        const Vec2 factor = curve.EvaluateNormalized(_appearDisappearT);
        GetNode().SetLocalScale(_initScale * Vec3(factor.x, factor.y, factor.x));
        return;
    }

    // The exact size is restored whatever the curve ends on. A vanished icon gets it back as well,
    // and is switched off in the same call.
    GetNode().SetLocalScale(_initScale);
    if (IsDisappearing()) {
        OnDisappearEnd();
        SetEnabled(false);
    } else if (IsAppearing()) {
        OnAppearEnd();
    }
    // The state is reset after the hooks, so they can still ask IsAppearing or IsDisappearing. An
    // appearance scheduled from inside a hook would lose its mode here.
    _appearDisappearT = -1.0f;
    _toolAppearDisappearMode = ToolAppearDisappearMode::None;
}

void ToolGUI::OnAppearStart() {
    if (!std::exchange(_isUnlocking, false)) return;
    const Vec3 position = GetNode().Position() + kForward * kSparkleLift;
    // Restarted when it is still bursting: a parcel lets out more icons than the salon keeps sparkles.
    constexpr bool kRestart = true;
    Game::Instance()->particleEffectsManager->ParticleFx(EffectType::Unlock, position, kRestart);
}

void ToolGUI::SetEnabled(bool enable) {
    _isEnabeled = enable;
    if (collider) collider->SetEnabled(enable);
    // Icons that are not on the table skip the search in Setup and make it here on first use. A
    // list once filled is kept, so renderers added later are not switched until GatherRenderers
    // runs again.
    if (_renderers.empty()) GatherRenderers();
    for (Renderer* renderer : _renderers) {
        if (renderer) renderer->SetEnabled(enable);
    }
}

void ToolGUI::GatherRenderers() {
    const std::vector<Renderer*> found = GetNode().AllInChildren<Renderer>(true);
    _renderers.assign(found.begin(), found.end());
}
