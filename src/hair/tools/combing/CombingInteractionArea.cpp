/*
 * Turns the finger's place relative to the face into two animator inputs while a tool holds hair.
 * Init looks up the tools and the face node. Touches then aim the spring and renew the
 * deactivation timer, and Sway advances the spring and passes its value on. Without a tool that
 * holds hair, a touch update changes nothing.
 */
#include "hair/tools/combing/CombingInteractionArea.h"

#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimator.h"
#include "core/game/Game.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "hair/tools/combing/ToolBrush.h"
#include "hair/tools/combing/ToolComb.h"
#include "hair/tools/cutting/ToolTrimmer.h"
#include "hair/tools/shaving/ToolRazor.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/tools/ToolManager.h"

namespace {

const Name X_PARAM("CombingXInput");
const Name Y_PARAM("CombingYInput");
constexpr float TOUCH_END_DELAY = 0.2f;
constexpr float POSISTION_TO_BLEND_FACTOR = 1.0f;
constexpr float kSpeedSpread = 0.1f;

template <class T>
T* FindTool(ToolType type) {
    // Null when the tool is of another class.
    return dynamic_cast<T*>(Game::Instance()->toolManager->ToolTypeToTool(type));
}

}  // namespace

void CombingInteractionArea::Init(Character& character, CharacterAnimator& characterAnimator) {
    CharacterInteractionArea::Init(character, characterAnimator);
    _interactionPoint = &character.characterReferences->colliders.faceCollider->GetNode();
    _combTool = FindTool<ToolComb>(ToolType::Comb);
    _brushTool = FindTool<ToolBrush>(ToolType::Brush);
    _brushBeardTool = FindTool<ToolBrush>(ToolType::BeardBrush);
    _razorHeadTool = FindTool<ToolRazor>(ToolType::ToolRazorHead);
    _razorBeardTool = FindTool<ToolRazor>(ToolType::Razor);
    _trimmerTool = FindTool<ToolTrimmer>(ToolType::Trimmer);
    _trimmerBeardTool = FindTool<ToolTrimmer>(ToolType::ToolBeardTrimmer);
}

// Uses the seven tools without a null check, so Init must have found them all.
bool CombingInteractionArea::isCombingOrBrushing() const {
    return _combTool->IsCombingHair() || _brushTool->IsBrushingHair() || _brushBeardTool->IsBrushingHair() ||
           _razorHeadTool->IsShaving() || _razorBeardTool->IsShaving() || _trimmerTool->IsTrimming() ||
           _trimmerBeardTool->IsTrimming();
}

void CombingInteractionArea::TouchStart(STTouch& touch) {
    TouchUpdate(touch);
    _randomSpeedFactor = Random::Range(1.0f - kSpeedSpread, 1.0f + kSpeedSpread);
}

void CombingInteractionArea::TouchUpdate(STTouch& touch) {
    // A finger that drags no hair neither aims the spring nor renews the timer.
    if (!isCombingOrBrushing()) return;
    const Vec3 finger = ZoomManager::Instance()->GetZoomAreaWorldPosition(touch);
    // Relative to the face's node, so the same finger position gives another target once the head
    // has moved.
    springCombPos.SetTarget(Vec2(finger - _interactionPoint->Position()), true);
    Activate(true);
    // Renewed on each update that holds hair, so the short gaps between catches do not end the
    // sway.
    _deactivateTimer = TOUCH_END_DELAY;
}

void CombingInteractionArea::TouchEnd(STTouch& /*touch*/) {
    _deactivateTimer = TOUCH_END_DELAY;
}

void CombingInteractionArea::Sway(Vec2 wobble) {
    // The wobble is added after the spring, so it does not disturb the spring's own motion.
    const Vec2 sway =
        springCombPos.Update(Game::clampedDeltaTime) * POSISTION_TO_BLEND_FACTOR + wobble * randomIdleStrenght;
    // The horizontal input is mirrored: a sway of (0.3, 0.1) is sent as -0.3 and 0.1.
    _characterAnimator->SetFloat(X_PARAM, -sway.x);
    _characterAnimator->SetFloat(Y_PARAM, sway.y);
}
