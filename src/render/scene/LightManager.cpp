/*
 * Turns the strip's scroll position into a shadow offset and a light position, and publishes both
 * as global shader vectors in Tick. Two curves shape the movement, and ShadowStrength weakens the
 * shadow until the character has come to rest.
 */
#include "render/scene/LightManager.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "engine/base/Time.h"
#include "engine/gfx/Properties.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"

namespace {

constexpr float kShadowSway = 0.06f;
constexpr float kShadowDrop = 0.09f;
constexpr float kLightSway = 5.0f;
constexpr float kWalkInSeconds = 2.0f;
constexpr float kShadowlessStep = 0.1f;  // metres in a frame

}  // namespace

void LightManager::Tick() {
    static const Name kShadowOffset("kw2_shadowOffset");
    static const Name kLightPosition("kw2_lightPosition");

    const Game& game = *Game::Instance();
    const float along = game.stationManager->stationDragging->GetRelativePosition();

    const float side = game.curveManager->lightOffset.Evaluate(along);
    // The drop shrinks as the sway grows: side 0 gives (0, -0.09) and side 1 gives (-0.06, 0).
    shadowOffset = {-kShadowSway * side, -kShadowDrop * (1.0f - std::abs(side)), ShadowStrength()};
    Properties::Globals().SetVector(kShadowOffset, {shadowOffset, 0.0f});

    const float sway = kLightSway * game.curveManager->hairHighlightOffset.Evaluate(along);
    Properties::Globals().SetVector(kLightPosition, {lightTrans->Position() + kRight * sway, 0.0f});
}

// The hair is a frame behind the body, so its shadow is faded while the character rushes in.
float LightManager::ShadowStrength() {
    const Character* character = Game::Instance()->characterManager->characterInstance;
    if (!_applyShadowOffsetFix || !character) return 1.0f;

    const float step = character->GetNode().Position().x - character->characterRootPos.x;
    // Standing still in the first two seconds doesn't count. After that, the first frame at the
    // root position ends the fading, and nothing turns it on again.
    if (Time::Now() > kWalkInSeconds && Approximately(step, 0.0f)) _applyShadowOffsetFix = false;
    // A step of 0.05 gives half strength.
    return Lerp(1.0f, 0.0f, step / kShadowlessStep);
}
