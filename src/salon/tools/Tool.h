#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/animation/reactions/CharacterReactionSubModule.h"
#include "core/touch/SimplyTouch.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"
#include "hair/HairEnums.h"
#include "salon/tools/ToolType.h"

class Character;
class Hair;
class ParticleEffectsManager;
class SAEffect;
class SALoop;
class SASource;
class ToolParticleSystem;

// Base of every instrument. It turns the fingers that it is given into strokes: a stroke starts with the first finger
// and ends when the last is lifted.
//
// Everything runs on the main thread but for Action(ToolAction) and ThreadedCustomRunOnce, which the hair worker calls.
// The two threads take turns, so the stroke record and the flags need no lock.
class Tool : public Component {
public:
    // The running stroke, refreshed in every frame in which a finger is held.
    struct ToolAction {
        STTouch* touch = nullptr;
        float deltaTime = 0.0f;
        float time = 0.0f;
        float startTime = 0.0f;
        float totalTime = 0.0f;
        Vec3 touchWorldPos;  // at the character's depth
        Vec3 prevTouchWorldPos;
    };

    void Setup(Character* salonCharacter);
    // The last step of Setup.
    virtual void Init();
    // May be called twice.
    virtual void Unsetup();
    virtual std::string GetToolName();
    virtual void ThreadedCustomRunOnce() {}
    [[nodiscard]] virtual bool HasTouch() const { return !_toolTouches.empty(); }
    // The held fingers, in the order they came; null past the end.
    [[nodiscard]] virtual STTouch* GetTouch(int index) const;
    virtual void Select(bool playerSelected);
    virtual void Deselect();
    // The finger left the tool's icon.
    virtual void Release() {}
    virtual void ActionStart(STTouch* touch, float deltaTime);
    virtual void Action(STTouch* /*touch*/, float /*deltaTime*/) {}
    // The work on the strands, on the hair worker, once for every held frame.
    virtual void Action(const ToolAction& /*action*/) {}
    virtual void ActionEnd(STTouch* touch, float deltaTime);
    virtual void Tick();
    // Sounds, trail and particles of a held frame.
    virtual void ActionMainThread(const ToolAction& action);

    void OnTouch(TouchList& touches, float deltaTime);
    void OnTouchPassedFromStation(STTouch* touch, float deltaTime);
    // The hair worker's way in.
    void ThreadedUpdateDelegate();

    [[nodiscard]] STTouch* GetUsedTouch() const { return _toolAction.touch; }
    [[nodiscard]] bool InterestedInTouch(const STTouch* touch) const;
    [[nodiscard]] bool InterestedInMultiTouch(const STTouch* touch) const;
    [[nodiscard]] Vec3 ScreenPosToWorldPos(const Vec3& screenPos) const;
    [[nodiscard]] HairLocationType DominantInteractedHairType(const Vec3& touchWorldPos) const;
    // `closestDist` is a squared distance. Null when no strand comes closer.
    [[nodiscard]] Hair* ClosestHairToTouch(const Vec3& touchWorldPos, float closestDist) const;

    ToolType type = ToolType::None;
    bool actionSoundPitchManually = false;  // the sounds keep their own pitch and ignore _soundPitch
    std::shared_ptr<SAEffect> toolActionSound;
    std::shared_ptr<SALoop> toolActionLoopSound;  // used when there is no one-shot sound
    std::shared_ptr<SAEffect> toolActionLoopStartSound;
    std::shared_ptr<SAEffect> toolActionLoopEndSound;
    std::shared_ptr<SAEffect> toolSelectSound;
    std::shared_ptr<SAEffect> toolDeselectSound;
    HairLocationType affectedHairLocationTypes = HairLocationType::HeadHair;
    bool applySmartAffectedHair = false;  // a stroke keeps to the kind of hair that it first changes
    CharacterReactionSubModule characterReaction;
    Template<TrailRenderer> toolTrailPrefab;
    Template<ParticleSystem> actionLoopParticleSystemPrefab;  // runs while a finger is down
    Template<ParticleSystem> actionParticleSystemPrefab;      // one particle for each one-shot sound

    Character* character = nullptr;

protected:
    ToolAction _toolAction;
    std::vector<STTouch*> _toolTouches;
    Ref<TrailRenderer> _toolTrail;
    ParticleEffectsManager* _particleEffectsManager = nullptr;
    ToolParticleSystem* _actionLoopParticleSystem = nullptr;
    ToolParticleSystem* _actionParticleSystem = nullptr;
    SASource* _toolActionSoundSource = nullptr;
    float _perFrameRandom01 = 0.0f;
    bool _changedUsedTouch = false;
    bool _isSelected = false;
    std::string _toolName;

    // For derived tools to set.
    bool _pendingToApplySmartHair = false;  // clear it once hair has changed
    bool _triggerActionSound = false;
    bool _didAffectHair = false;
    bool _didAffectCharacter = false;
    float _soundPitch = 1.0f;
    float _oneShotSoundPenaltyTime = 0.0f;  // the least time between two one-shot sounds
    float _selectSoundPan = 0.0f;
    float _lastTimePlayedOneShotSound = 0.0f;
    bool _playedSelectSound = false;  // set here, and cleared by whoever answers that sound

private:
    void FollowHeldTouches(float deltaTime);
    void Adopt(STTouch* touch, float deltaTime);
    void CacheHairTransforms();
    void OnTouchStart(STTouch* touch, float deltaTime);
    void OnThreadedTouchUpdate(STTouch* touch, float deltaTime);
    void OnTouchUpdate(const ToolAction& action);
    void OnTouchEnd(STTouch* touch, float deltaTime);
    void UpdateToolAction(STTouch* touch, float deltaTime);
    void LogEvent(const std::string& event);

    [[nodiscard]] float StrokePan() const;
    void UpdateActionSound(const ToolAction& action);
    void UpdateOneShotSound(const ToolAction& action);
    void UpdateTrail(const ToolAction& action);
    void UpdateLoopParticles(const ToolAction& action);

    Curve _touchLerpCurve;
    STTouch* _lastUsedTouch = nullptr;
    SASource* _toolSelectSoundSource = nullptr;
    int _toolSelectSoundId = -1;
    Vec3 _characterRootPosOnCachedHairTrans;
    float _lastTouchStartTime = 0.0f;
    float _lastToolSelectSoundTime = 0.0f;
    bool _trailPositionInitialSet = false;
};

// Serves the tool types that do no work on the strands.
class ToolEmpty : public Tool {};
