/*
 * Turns the fingers handed to a tool into one stroke at a time and gives that stroke its hair
 * work, sound, trail and particles. OnTouch follows the fingers already held before it adopts new
 * ones, so a finger adopted there gets ActionStart on the frame of its press and its first update
 * on a later frame. Each held frame fills _toolAction, lets the update manager put the hair worker
 * to work on that record, and then runs ActionMainThread. Setup has to come before the first
 * touch, since the stroke code reads the character throughout.
 */
#include "salon/tools/Tool.h"

#include "character/Character.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Time.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/math/Random.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "render/magnifier/ZoomManager.h"
#include "render/particles/ParticleEffectsManager.h"
#include "salon/stations/StationManager.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr float kRecacheDistance = 0.5f;
constexpr float kSelectSoundInterval = 0.8f;
constexpr float kSelectSoundFade = 0.1f;
constexpr float kLoopParticleFollowRate = 40.0f;
constexpr float kStrandDepthWeight = 0.1f;

}  // namespace

void Tool::Setup(Character* salonCharacter) {
    Game& game = *Game::Instance();
    character = salonCharacter;
    _touchLerpCurve = game.curveManager->touchLerpCurve;
    if (toolTrailPrefab) {
        _toolTrail = &toolTrailPrefab.Instantiate(&game.GetNode());
        _toolTrail->GetNode().SetActive(false);
    }
    _particleEffectsManager = game.particleEffectsManager;
    _actionLoopParticleSystem = _particleEffectsManager->InstantiateToolParticles(actionLoopParticleSystemPrefab);
    _actionParticleSystem = _particleEffectsManager->InstantiateToolParticles(actionParticleSystemPrefab);
    characterReaction.Setup(character);
    // Init runs last so that an override finds the character, the trail and the particle systems
    // already in place.
    Init();
}

void Tool::Init() {
    _isSelected = false;
}

void Tool::Unsetup() {
    _toolAction = {};
    _toolTouches.clear();
    character = nullptr;
    _toolTrail = nullptr;
    _actionLoopParticleSystem = nullptr;
    _actionParticleSystem = nullptr;
}

std::string Tool::GetToolName() {
    if (_toolName.empty()) _toolName = ToString(type);
    return _toolName;
}

void Tool::Tick() {
    characterReaction.Tick();
}

void Tool::Select(bool playerSelected) {
    if (_toolTrail) _toolTrail->GetNode().SetActive(true);
    // Selecting a tool that is already selected shows its trail again but neither logs nor sounds.
    // The sound has its own limit as well: after one at 10.0 s, a new selection at 10.5 s is
    // silent and one at 10.9 s is heard.
    if (_isSelected) return;

    if (playerSelected) LogEvent(Tracking::Salon::ToolSelect);
    if (toolSelectSound && Time::Now() > _lastToolSelectSoundTime + kSelectSoundInterval) {
        _toolSelectSoundSource = AudioManager::PlayEffect(toolSelectSound, _selectSoundPan);
        _toolSelectSoundId = _toolSelectSoundSource ? _toolSelectSoundSource->PlayID : -1;
        _lastToolSelectSoundTime = Time::Now();
        _playedSelectSound = true;
    }
    _isSelected = true;
}

void Tool::Deselect() {
    if (_toolTrail) _toolTrail->GetNode().SetActive(false);
    // A stroke still running is closed here, so ActionEnd runs even though no finger was lifted.
    // The list is emptied only afterwards, which means HasTouch still answers true inside
    // ActionEnd.
    if (!_toolTouches.empty()) {
        OnTouchEnd(_toolTouches.front(), Time::Delta());
        _toolTouches.clear();
    }
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Stop();

    // The source is pooled, and may be playing something else by now.
    SASource* source = std::exchange(_toolSelectSoundSource, nullptr);
    if (source && source->PlayID == _toolSelectSoundId && !source->IsDone()) source->FadeOut(kSelectSoundFade);
    AudioManager::PlayEffect(toolDeselectSound, _selectSoundPan);
    _isSelected = false;
}

STTouch* Tool::GetTouch(int index) const {
    return index >= 0 && index < std::ssize(_toolTouches) ? _toolTouches[size_t(index)] : nullptr;
}

bool Tool::InterestedInTouch(const STTouch* touch) const {
    return _toolTouches.empty() && InterestedInMultiTouch(touch);
}

bool Tool::InterestedInMultiTouch(const STTouch* touch) const {
    return touch->State == STTouchState::Press && !touch->Used;
}

void Tool::OnTouch(TouchList& touches, float deltaTime) {
    FollowHeldTouches(deltaTime);
    for (STTouch* touch : touches) {
        if (InterestedInMultiTouch(touch)) Adopt(touch, deltaTime);
    }
}

void Tool::OnTouchPassedFromStation(STTouch* touch, float deltaTime) {
    if (_toolTouches.empty()) Adopt(touch, deltaTime);
}

// The newest finger that is still down drives the stroke.
void Tool::FollowHeldTouches(float deltaTime) {
    bool driven = false;
    // Counting down lets a lifted finger be erased without shifting those still to be visited, and
    // meets the newest first. With A, B and C held and C just lifted, C is erased, B drives the
    // stroke and A stays in reserve. The stroke ends only when the erased finger was the last one.
    for (int i = int(_toolTouches.size()) - 1; i >= 0; --i) {
        // The qualified call skips any override of GetTouch, so the index always refers to
        // _toolTouches itself.
        STTouch* touch = Tool::GetTouch(i);
        if (!touch) return;  // the tool was put down by its own action

        if (touch->State == STTouchState::Release) {
            _toolTouches.erase(_toolTouches.begin() + i);
            if (_toolTouches.empty()) OnTouchEnd(touch, deltaTime);
        } else if (touch->State == STTouchState::Hold && !driven) {
            driven = true;
            // Only sideways movement of the character counts. If the hair was cached with the root
            // at x = 2.0, a root at 2.4 keeps that cache and one at 2.6 renews it before the
            // strands are worked on.
            const float moved = std::abs(character->characterRootPos.x - _characterRootPosOnCachedHairTrans.x);
            if (moved > kRecacheDistance) CacheHairTransforms();
            OnThreadedTouchUpdate(touch, deltaTime);
        }
    }
}

void Tool::Adopt(STTouch* touch, float deltaTime) {
    // Marking the finger as used makes InterestedInMultiTouch refuse it from now on, so it cannot
    // be adopted twice. A second finger merely joins the list; the running stroke is not started
    // again.
    touch->Used = true;
    _toolTouches.push_back(touch);
    if (_toolTouches.size() > 1) return;

    CacheHairTransforms();
    OnTouchStart(touch, deltaTime);
}

void Tool::CacheHairTransforms() {
    character->characterHairs->CacheHairTransforms();
    _characterRootPosOnCachedHairTrans = character->characterRootPos;
}

void Tool::OnTouchStart(STTouch* touch, float deltaTime) {
    // The record is filled first because the hair lookup below needs its touchWorldPos. It also
    // adds this frame to totalTime, which is why the reset to 0 comes later: with frames of 0.02
    // s, ActionStart sees 0 and the first Action sees 0.02.
    UpdateToolAction(touch, deltaTime);
    if (applySmartAffectedHair) {
        _pendingToApplySmartHair = true;
        affectedHairLocationTypes = DominantInteractedHairType(_toolAction.touchWorldPos);
    }
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Play();
    _trailPositionInitialSet = false;
    _toolAction.startTime = Time::Now();
    _toolAction.totalTime = 0.0f;
    characterReaction.AbortTriggerReaction();
    LogEvent(Tracking::Salon::ToolUse);
    ActionStart(touch, deltaTime);
}

void Tool::OnThreadedTouchUpdate(STTouch* touch, float deltaTime) {
    UpdateToolAction(touch, deltaTime);
    Game::Instance()->updateManager->UpdateActiveTool();
    ActionMainThread(_toolAction);
}

void Tool::ThreadedUpdateDelegate() {
    OnTouchUpdate(_toolAction);
}

void Tool::OnTouchUpdate(const ToolAction& action) {
    Action(action);
    // While no hair has changed, the kind of hair is chosen anew after every Action, ready for the
    // next frame. Once a derived tool clears the pending flag, the last choice holds until another
    // stroke starts.
    if (applySmartAffectedHair && _pendingToApplySmartHair) {
        affectedHairLocationTypes = DominantInteractedHairType(action.touchWorldPos);
    }
}

void Tool::OnTouchEnd(STTouch* touch, float deltaTime) {
    _trailPositionInitialSet = false;
    if (_actionLoopParticleSystem) _actionLoopParticleSystem->Stop();
    // ActionEnd runs before the flags are reset, so an override can still ask _didAffectHair what
    // this stroke did. _toolAction.touch is left set, which lets the closing sound take its pan
    // from the finger that last drove the stroke.
    ActionEnd(touch, deltaTime);
    for (Hair* hair : character->characterHairs->hairs) {
        hair->wasGrabbedLastFrame = false;
    }
    _didAffectHair = false;
}

void Tool::ActionStart(STTouch* /*touch*/, float /*deltaTime*/) {
    if (toolActionLoopSound) AudioManager::PlayEffect(toolActionLoopStartSound, StrokePan());
}

void Tool::ActionEnd(STTouch* /*touch*/, float /*deltaTime*/) {
    // The flag is read and cleared in one step, so a stroke asks for one reaction at most. An
    // override that does not call this base method loses both the reaction and the closing loop
    // sound.
    if (std::exchange(_didAffectCharacter, false)) characterReaction.TryToTriggerReaction();
    if (toolActionLoopSound) AudioManager::PlayEffect(toolActionLoopEndSound, StrokePan());
}

void Tool::UpdateToolAction(STTouch* touch, float deltaTime) {
    _perFrameRandom01 = Random::Value();
    _toolAction.touchWorldPos = ScreenPosToWorldPos({touch->Position, 0.0f});
    _toolAction.prevTouchWorldPos = ScreenPosToWorldPos({touch->PrevPosition, 0.0f});
    _toolAction.deltaTime = deltaTime;
    _toolAction.time = Time::Now();
    _toolAction.totalTime += deltaTime;
    _toolAction.touch = touch;
    // When another finger takes over, the time is noted and the change flagged. UpdateTrail uses
    // both, and ActionMainThread clears the flag at the end of the same held frame.
    if (touch == _lastUsedTouch) return;

    _lastUsedTouch = touch;
    _changedUsedTouch = true;
    _lastTouchStartTime = Game::time;
}

void Tool::LogEvent(const std::string& event) {
    Tracking::Salon::LogToolEvent(event, GetToolName(), Game::Instance()->stationManager->station());
}

Vec3 Tool::ScreenPosToWorldPos(const Vec3& screenPos) const {
    return STTouch::ScreenPositionAtZ(Vec2(screenPos), character->GetNode().Position().z);
}

HairLocationType Tool::DominantInteractedHairType(const Vec3& touchWorldPos) const {
    const Hair* closest = ClosestHairToTouch(touchWorldPos, kInfinity);
    return closest ? closest->locationType : HairLocationType::HeadHair;
}

// Compares every point of every eligible strand with the touch and keeps the nearest; on a tie the
// first one found wins. Visually removed hair is passed over except for the two razor types. As
// the limit is squared, a reach of 0.5 is passed as 0.25.
Hair* Tool::ClosestHairToTouch(const Vec3& touchWorldPos, float closestDist) const {
    const bool findsStubble = type == ToolType::Razor || type == ToolType::ToolRazorHead;
    const Vec3 target = touchWorldPos + kForward;
    Hair* closest = nullptr;
    for (Hair* hair : character->characterHairs->hairs) {
        if (hair->isVisuallyRemoved && !findsStubble) continue;
        for (const CustomLineVertex& point : hair->customLineRenderer->points) {
            Vec3 world = hair->trans.TransformPoint(point.position);
            // Depth is shrunk to a tenth so that the distance across the screen decides: points at
            // z = 1 and z = 2 end up only 0.1 apart.
            world.z *= kStrandDepthWeight;
            const float distance = LengthSquared(world - target);
            if (distance < closestDist) {
                closestDist = distance;
                closest = hair;
            }
        }
    }
    return closest;
}

void Tool::ActionMainThread(const ToolAction& action) {
    UpdateActionSound(action);
    if (_toolTrail) UpdateTrail(action);
    if (_actionLoopParticleSystem) UpdateLoopParticles(action);
    // The trail and the loop particles share this flag to recognise the first held frame of a
    // stroke, so it is set after both have run, and also when the tool has neither.
    _trailPositionInitialSet = true;
    _changedUsedTouch = false;
}

float Tool::StrokePan() const {
    return _toolAction.touch ? AudioManager::GetPan(_toolAction.touch->Position.x) : 0.0f;
}

void Tool::UpdateActionSound(const ToolAction& action) {
    if (!_triggerActionSound) {
        _toolActionSoundSource = nullptr;
    } else if (toolActionSound) {
        UpdateOneShotSound(action);
    } else if (toolActionLoopSound && action.touch) {
        const float pitch = actionSoundPitchManually ? toolActionLoopSound->GetPitch() : _soundPitch;
        _toolActionSoundSource =
            AudioManager::PlayLoop(toolActionLoopSound, _toolActionSoundSource, StrokePan(), 1.0f, pitch);
    } else {
        _triggerActionSound = false;
    }
}

void Tool::UpdateOneShotSound(const ToolAction& action) {
    // While the sound plays the trigger stays set, and both are dropped on the frame that finds it
    // done. A further sound therefore needs a new trigger from the tool.
    if (_toolActionSoundSource) {
        if (!_toolActionSoundSource->IsDone()) return;
        _triggerActionSound = false;
        _toolActionSoundSource = nullptr;
        return;
    }
    // A trigger that comes too early is discarded, not kept for later. With a penalty of 0.3 s and
    // the last sound started at 5.0 s, one at 5.2 s is lost and one at 5.4 s plays.
    if (Time::Now() <= _lastTimePlayedOneShotSound + _oneShotSoundPenaltyTime) {
        _triggerActionSound = false;
        return;
    }

    const float pitch = actionSoundPitchManually ? toolActionSound->GetPitch() : _soundPitch;
    _toolActionSoundSource = AudioManager::PlayEffect(toolActionSound, StrokePan(), -1.0f, pitch);
    _lastTimePlayedOneShotSound = Time::Now();
    if (!_actionParticleSystem) return;
    _actionParticleSystem->SetPosition(_particleEffectsManager->WorldPositionToParticlePlane(action.touchWorldPos));
    _actionParticleSystem->Emit(1);
}

void Tool::UpdateTrail(const ToolAction& action) {
    const Vec3 magnified = Game::Instance()->zoomManager->GetZoomAreaWorldPosition(*action.touch);
    const Vec3 target =
        _particleEffectsManager->WorldPositionToParticlePlane({magnified.x, magnified.y, action.touchWorldPos.z});
    Node& trail = _toolTrail->GetNode();
    // On the first frame of a stroke, or when another finger takes over, the trail jumps and is
    // cleared; gliding there would draw a streak between the two places.
    if (!_trailPositionInitialSet || _changedUsedTouch) {
        trail.SetPosition(target);
        _toolTrail->Clear();
        return;
    }
    const float rate = _touchLerpCurve.Evaluate(Game::time - _lastTouchStartTime);
    trail.SetPosition(Slerp(trail.Position(), target, Time::Delta() * rate));
}

void Tool::UpdateLoopParticles(const ToolAction& action) {
    const Vec3 target = _particleEffectsManager->WorldPositionToParticlePlane(action.touchWorldPos);
    // Starting from the target itself puts the particles straight under the finger on the first
    // frame. After that they glide, even when another finger takes over; a frame of 0.01 s gives a
    // factor of 0.4.
    const Vec3 from = _trailPositionInitialSet ? _actionLoopParticleSystem->GetPosition() : target;
    _actionLoopParticleSystem->SetPosition(Slerp(from, target, Time::Delta() * kLoopParticleFollowRate));
}
