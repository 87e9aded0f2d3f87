/*
 * Lowers the chair at the shower, dips it while the strip rolls and lets its seat catch the
 * entering character. LateTick first settles whether the chair belongs down, then runs either the
 * delay, the move or the rolling, and after that the seat's corrections and the rolling sound. The
 * chair's own node carries the moves and dips, while _chair follows the character. _vel links the
 * rolling to its sound, so a move sets it to zero. Setup needs the character to exist already.
 */
#include "salon/set/Chair.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"

namespace {

constexpr float kShowerDrop = 0.3f;
constexpr float kShortestLoweringDelay = 0.2f;
constexpr float kLongestLoweringDelay = 0.5f;
constexpr float kEndOfStrip = 0.999999f;

constexpr float kRollingDip = 0.07f;
constexpr float kFullSpeed = 10.0f;
constexpr float kTopSpeedFactor = 2.0f;
constexpr float kSpeedSmoothingRate = 8.0f;
constexpr float kRollingLoudness = 6.0f;
constexpr float kRollingPitchRise = 0.4f;
constexpr float kInaudible = 0.001f;

constexpr float kEntryGraceTime = 0.5f;
constexpr float kCatchDistance = 0.1f;
constexpr float kSeatSlideSpeed = 10.0f;

AudioHub& Sounds() {
    return *Game::Instance()->audioManager->audioHub;
}

}  // namespace

void Chair::Setup() {
    const Game& game = *Game::Instance();
    _stationManager = game.stationManager.get();
    _curves = game.curveManager;
    _character = game.characterManager->characterInstance;
    _characterRoot = _character->characterAnimator->root;
    // Where the chair stands at this moment counts as raised, and the lowered position is worked
    // out from it.
    _raisedPosition = GetNode().LocalPosition();
    _loweredPosition = _raisedPosition - kUp * kShowerDrop;
    _character->chair = this;
}

void Chair::LateTick() {
    // StartMove updates _inShower, so each change starts one move. It sets out from where the
    // chair is, so a lowering can turn back halfway.
    if (BelongsDown() != _inShower) StartMove(!_inShower);

    if (_startAnimationDelay > 0.0f) {
        _startAnimationDelay -= Time::Delta();
    } else if (_inShower || _animationTime < _animationDuration) {
        // Goes on running after the lowering has ended, which holds the chair at its lowered
        // position. Rolling returns only when the chair has been raised again.
        UpdateMove();
    } else {
        UpdateRolling();
    }
    // One false from isEntering ends the following for good, so it is not asked during the first
    // half second of the scene.
    if (_characterEntering && Time::SinceSceneLoad() > kEntryGraceTime) FollowEntry();
    if (_correctingChairDisplacement) SlideSeatUnderCharacter();
    PlayRollingSound();
}

bool Chair::BelongsDown() const {
    const StationDragging& strip = *_stationManager->stationDragging;
    // A drag away from the shower raises the chair before another station has become the current
    // one.
    const bool leaving = strip.IsDragging() && strip.GetStationRelativePosition() < kEndOfStrip;
    return _stationManager->station()->type == StationType::Shower && !leaving;
}

void Chair::StartMove(bool down) {
    _inShower = down;
    _startingPosition = GetNode().LocalPosition();
    _finalPosition = down ? _loweredPosition : _raisedPosition;
    _animationCurve = down ? &_curves->lowerChair : &_curves->raiseChair;
    _animationDuration = _animationCurve->Duration();
    _animationTime = 0.0f;
    // Only the lowering waits. Raising starts in the same tick.
    _startAnimationDelay = down ? Random::Range(kShortestLoweringDelay, kLongestLoweringDelay) : 0.0f;

    _chairSound = down ? Sounds().chairLowered : Sounds().chairRaised;
    _chairSoundDelayTime = _startAnimationDelay;
    _chairSoundState = ChairSoundState::Play;
}

void Chair::UpdateMove() {
    _vel = 0.0f;
    _animationTime += Time::Delta();
    if (_animationTime >= _animationDuration) {
        // Lands exactly on the target, however far the last step went past the duration.
        GetNode().SetLocalPosition(_finalPosition);
        return;
    }
    GetNode().SetLocalPosition(
        LerpUnclamped(_startingPosition, _finalPosition, _animationCurve->Evaluate(_animationTime)));
    if (_chairSoundState == ChairSoundState::Play && _animationTime >= _chairSoundDelayTime) {
        _chairSoundState = ChairSoundState::DidPlay;
        AudioManager::PlayEffect(_chairSound);
    }
}

void Chair::UpdateRolling() {
    // The strip's velocity is per frame, so it is turned into a speed per second. 0.1 in a frame
    // of 0.02 seconds is 5, which makes 0.5 the value that _vel eases towards.
    const float speed = _stationManager->stationDragging->velocity / Time::Delta();
    _vel = Lerp(_vel, std::min(speed / kFullSpeed, kTopSpeedFactor), Time::Delta() * kSpeedSmoothingRate);
    GetNode().SetLocalPosition(_raisedPosition - kUp * (kRollingDip * _curves->moveChair.Evaluate(_vel)));
}

void Chair::FollowEntry() {
    if (!_character->characterAnimationController->isEntering()) {
        _characterEntering = false;
        return;
    }
    const float height = _characterRoot->LocalPosition().y;
    const bool overSeat = std::abs(_chair->Position().x - _characterRoot->Position().x) <= kCatchDistance;
    if (!_doingCharacterSitDown && overSeat && height <= 0.0f) {
        _doingCharacterSitDown = true;
        _correctingChairDisplacement = true;
        // Starting from 0 takes in what the character has already sunk: caught at -0.02, the seat
        // drops by 0.02 at once. After that it moves by each change in height, so going on to
        // -0.05 lowers it by another 0.03.
        _prevCharacterY = 0.0f;
    }
    if (_doingCharacterSitDown) {
        _chair->SetPosition(_chair->Position() + kUp * (height - std::exchange(_prevCharacterY, height)));
    }
}

void Chair::SlideSeatUnderCharacter() {
    const float targetX = _characterRoot->Position().x;
    Vec3 position = _chair->Position();
    position.x = MoveTowards(position.x, targetX, Time::Delta() * kSeatSlideSpeed);
    _chair->SetPosition(position);
    // MoveTowards ends exactly on the target, so the comparison can succeed. Even then the seat is
    // not handed over while the character is entering, since its root may still move.
    if (position.x != targetX || _characterEntering) return;

    _correctingChairDisplacement = false;
    _chair->SetParent(_characterRoot);
    // Removes any sideways remainder under the new parent and keeps the height and depth.
    _chair->SetLocalPosition(_chair->LocalPosition() * Vec3(0.0f, 1.0f, 1.0f));
}

void Chair::PlayRollingSound() const {
    // The volume is full from a sixth of full speed, while the pitch rises up to full speed. A
    // _vel of 0.1 gives volume 0.6 and pitch 1.04.
    const float volume = Clamp01(_vel * kRollingLoudness);
    if (volume > kInaudible) Sounds().PlayChairRolling(volume, 1.0f + kRollingPitchRise * Clamp01(_vel));
}
