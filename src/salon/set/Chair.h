#pragma once

#include <memory>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Curve.h"

class AnimationCurveManager;
class Character;
class SAEffect;
class StationManager;

// The styling chair. It sinks for the shower, dips and rattles as it rolls, and catches the character who sits down.
// The character steps it a second time in every frame, so its curves and delays run at double speed.
class Chair : public MasterBehaviour {
public:
    enum class ChairSoundState { WaitForQueue, Play, DidPlay };

    void Setup() override;
    void LateTick() override;

    Node* _chair = nullptr;  // the seat

private:
    [[nodiscard]] bool BelongsDown() const;
    void StartMove(bool down);
    void UpdateMove();
    void UpdateRolling();
    void FollowEntry();
    void SlideSeatUnderCharacter();
    void PlayRollingSound() const;

    StationManager* _stationManager = nullptr;
    AnimationCurveManager* _curves = nullptr;
    Character* _character = nullptr;
    Node* _characterRoot = nullptr;  // the part of the model that walks in

    Vec3 _raisedPosition;
    Vec3 _loweredPosition;
    Vec3 _startingPosition;
    Vec3 _finalPosition;
    const Curve* _animationCurve = nullptr;
    float _animationTime = 0.0f;
    float _animationDuration = 0.0f;
    float _startAnimationDelay = 0.0f;
    bool _inShower = false;
    float _vel = 0.0f;

    std::shared_ptr<SAEffect> _chairSound;
    ChairSoundState _chairSoundState = ChairSoundState::WaitForQueue;
    float _chairSoundDelayTime = 0.0f;

    bool _characterEntering = true;
    bool _doingCharacterSitDown = false;
    bool _correctingChairDisplacement = false;
    float _prevCharacterY = 0.0f;
};
