/*
 * Feeds animator parameters so that an eye follows the finger working on it. A touch grabs an eye
 * on the first update that finds one, each update sends the smoothed offset from the face, and a
 * pull beyond the thresholds for long enough lets go. After that the same touch cannot grab again,
 * until TouchEnd clears the state. Tick fades the animation layer in and out separately, from the
 * active flag that the touch methods set.
 */
#include "paint/lashes/EyelashesInteractionArea.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/parts/CharacterEyes.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "paint/lashes/ToolMascara.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/tools/ToolManager.h"

namespace {

using Dir = Eyelash::EyelashDir;

constexpr float MAGIC_NUMBER = 2.0f;  // from metres to the blend tree's units
constexpr float RELEASE_TIME = 0.2f;
constexpr float IN_OUT_THRESHOLD = 0.66f;
constexpr float kFollowRate = 10.0f;
constexpr float kReleaseRecovery = 2.0f;

}  // namespace

void EyelashesInteractionArea::Init(Character& character, CharacterAnimator& characterAnimator) {
    CharacterInteractionArea::Init(character, characterAnimator);
    _interactionPoint = &character.characterReferences->colliders.faceCollider->GetNode();
    FindMascaraTool();

    _animatorLayer = useMascaraTool ? AnimatorLayer::EyeLashesMascara : AnimatorLayer::EyeLiner;
    const std::string prefix = useMascaraTool ? "EyeLash" : "EyeLiner";
    _xInput = prefix + "XInput";
    _yInput = prefix + "YInput";
    _dirSelector = prefix + "DirSelector";
    _endTrigger = prefix + "EndTrigger";
    _outSelector = prefix + "OutSelector";
}

void EyelashesInteractionArea::Tick() {
    _characterAnimator->SetLayerWeight(_animatorLayer, StepFade(_active));
}

void EyelashesInteractionArea::TouchStart(STTouch& touch) {
    SetActive(true);
    FindMascaraTool();
    // Starts at the finger itself, so the smoothing in TouchUpdate does not slide in from where
    // the last touch ended.
    _currentPos = OffsetFromFace(touch);
    // An end trigger still pending from the last touch could let go of this one at once.
    _characterAnimator->ResetTrigger(_endTrigger);
    _characterAnimationController->eyeBlink.Activate(false);
}

void EyelashesInteractionArea::TouchUpdate(STTouch& touch) {
    _currentPos = Lerp(_currentPos, OffsetFromFace(touch), kFollowRate * Time::Delta());
    if (_grabedEye == Dir::None && !_released) {
        _grabedEye = EyeToGrab(touch);
        _releaseTime = 0.0f;
    }
    const Vec2 blend = Vec2(-_currentPos.x, _currentPos.y) * MAGIC_NUMBER;
    if (_grabedEye != Dir::None) ReleaseWhenPulled(blend);

    _characterAnimator->SetFloat(_xInput, blend.x);
    _characterAnimator->SetFloat(_yInput, blend.y);
    _characterAnimator->SetInteger(_dirSelector, int(_grabedEye));
    // Once released, the selector keeps its last value until TouchEnd, whereas the direction has
    // already gone to 0.
    if (!_released) _characterAnimator->SetInteger(_outSelector, OutSelector(blend.x));
}

void EyelashesInteractionArea::TouchEnd(STTouch&) {
    SetActive(false);
    _grabedEye = Dir::None;
    _released = false;
    _characterAnimator->SetInteger(_dirSelector, 0);
    _characterAnimator->SetInteger(_outSelector, 0);
    _characterAnimationController->eyeBlink.Activate(true);
}

void EyelashesInteractionArea::FindMascaraTool() {
    const Game* game = Game::Instance();
    if (!game || !useMascaraTool) return;
    if (auto* selected = dynamic_cast<ToolMascara*>(game->toolManager->selectedTool())) _mascaraTool = selected;
}

Vec2 EyelashesInteractionArea::OffsetFromFace(const STTouch& touch) const {
    return Game::Instance()->zoomManager->GetZoomAreaWorldPosition(touch) - _interactionPoint->Position();
}

Dir EyelashesInteractionArea::EyeToGrab(const STTouch& touch) const {
    if (_mascaraTool) return _mascaraTool->GetCurrentEyeLashDir();
    CharacterEyes& eyes = *_character->characterEyes;
    return eyes.GetClosestEyeLashDir(touch.Position.x, touch.Position.y, eyes.eyelashAttachDistance);
}

bool EyelashesInteractionArea::MayRelease(Vec2 blend) const {
    // Mirrors x so that one pair of limits serves both eyes: a blend x of -0.9 on the right eye
    // counts as 0.9 outwards, past the default 0.84.
    const float outwards = _grabedEye == Dir::Left ? blend.x : -blend.x;
    return blend.y > releaseThresholdYUpper || blend.y < releaseThresholdYLower || outwards > releaseThresholdXUpper ||
           outwards < releaseThresholdXLower;
}

void EyelashesInteractionArea::ReleaseWhenPulled(Vec2 blend) {
    if (!MayRelease(blend)) {
        // Time within the limits is taken off at double rate: 0.1 seconds outside are forgotten
        // after 0.05 inside, so a brief overshoot does not release.
        _releaseTime = std::max(_releaseTime - kReleaseRecovery * Time::Delta(), 0.0f);
        return;
    }
    _releaseTime += Time::Delta();
    if (_releaseTime <= RELEASE_TIME) return;
    _characterAnimator->SetTrigger(_endTrigger);
    _releaseTime = 0.0f;
    _grabedEye = Dir::None;
    _released = true;
    if (_mascaraTool) _mascaraTool->ReleaseEyeLash();
}

int EyelashesInteractionArea::OutSelector(float blendX) const {
    switch (_grabedEye) {
        // Far out gives the eye's own sign, nearer in the opposite one: for the left eye 0.7 gives
        // -1 and 0.5 gives 1.
        case Dir::Left: return blendX > IN_OUT_THRESHOLD ? -1 : 1;
        case Dir::Right: return blendX < -IN_OUT_THRESHOLD ? 1 : -1;
        default: return 0;
    }
}
