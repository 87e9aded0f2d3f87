/*
 * Paints make-up on the character from touches, using the recipe that SelectBrush stores.
 * ActionStart opens a stroke, ActionMainThread draws while the finger drags, and ActionEnd draws
 * taps and closes the stroke. Both drawing paths go through TryMakeDraw, which looks up the
 * touched texture point and lets KeepsMask decide whether the mask applies. Flags gathered along
 * the way decide which sounds and particles follow, so ActionStart and ActionEnd reset them for
 * the next stroke.
 */
#include "paint/tools/ToolMakeUp.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/colliders/CharacterColliderManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/base/Time.h"
#include "paint/PaintingManager.h"
#include "paint/effects/MakeupEffectManager.h"
#include "paint/effects/MakeupParticleFX.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

constexpr int kLoopPriority = 6;
constexpr float kFaceRayLength = 10.0f;
// Compared with twice the squared distance that PlayActionLoop works out, not with a distance: the
// loop needs a step of more than about 0.0032 world units.
constexpr float kLeastAudibleMotion = 0.00002f;
constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.2f;
constexpr float kPitchRate = 10.0f;
constexpr float kNoCoolDown = -1.0f;

}  // namespace

void ToolMakeUp::Init() {
    Tool::Init();
    if (DebugGUI* debug = DebugGUI::Instance()) {
        debug->Button("Particles", {this, [this] {
                                        SetEnableEffects(!useEffects);
                                        Log::Info("useEffects={}", useEffects);
                                    }});
    }
}

std::string ToolMakeUp::GetToolName() {
    return _currentBrushSettings ? _currentBrushSettings->name : Tool::GetToolName();
}

void ToolMakeUp::Select(bool playerSelected) {
    Tool::Select(playerSelected);
    Game::Instance()->paintingManager->StopDraw();
}

void ToolMakeUp::Deselect() {
    Tool::Deselect();
    Game::Instance()->paintingManager->StopDraw();
}

// Null settings clear the brush: the colour slot becomes None and the effect is dropped before the
// early return, so no effect of the former recipe lingers. The eye-blink mode is then left as the
// last recipe set it.
void ToolMakeUp::SelectBrush(std::shared_ptr<BrushSettings> settings, ColorPicker colorPicker) {
    _currentBrushSettings = std::move(settings);
    _colorPicker = _currentBrushSettings ? colorPicker : ColorPicker::None;
    _particleFX = nullptr;
    if (!_currentBrushSettings) return;
    _particleFX = _particleEffectsManager->makeupEffectManager->GetEffectByType(_currentBrushSettings->particleFXType);
    character->characterAnimationController->eyeBlink.SetEyeBlinkMode(_currentBrushSettings->animationEyeBlinkMode);
}

void ToolMakeUp::Tick() {
    Tool::Tick();
    if (!_isSelected || !_currentBrushSettings) return;
    // Sent on each tick, so a new colour in the slot reaches the particles without another
    // SelectBrush.
    if (_particleFX) _particleFX->SetColor(Game::Instance()->colorManager->GetActiveColor(_colorPicker));
    character->characterAnimationController->loop.ActiveLoopUpdate(_currentBrushSettings->characterLoopType,
                                                                   kLoopPriority);
}

void ToolMakeUp::ActionStart(STTouch* touch, float deltaTime) {
    _strokeTouchedFace = false;
    if (MakeupParticleFX* effect = Effect()) effect->OnStart(*touch);
    if (_currentBrushSettings) {
        character->characterAnimator->InteractionAreaStart(_currentBrushSettings->characterInteractionAreas, *touch);
        // The start sound plays wherever the touch lands, while the closing sound in ActionEnd
        // needs a stroke that touched the character.
        AudioManager::PlayEffect(_currentBrushSettings->audio.actionStart, AudioManager::GetPan(touch->Position.x));
    }
    Tool::ActionStart(touch, deltaTime);
}

void ToolMakeUp::ActionMainThread(const ToolAction& action) {
    Tool::ActionMainThread(action);
    if (!_currentBrushSettings) return;
    STTouch& touch = *action.touch;
    // A touch that still counts as a tap is left to ActionEnd, which draws it with the tap flag
    // set.
    if (!touch.Tapped()) {
        TryMakeDraw(touch, false);
        if (Game::Instance()->characterColliderManager->DidHitCharacterInsideThisFrame()) PlayActionLoop(action);
    }
    if (Effect() && _didDrawThisFrame) Effect()->OnUpdate(touch);
    character->characterAnimator->InteractionAreaUpdate(_currentBrushSettings->characterInteractionAreas, touch);
}

void ToolMakeUp::ActionEnd(STTouch* touch, float deltaTime) {
    Tool::ActionEnd(touch, deltaTime);
    if (_currentBrushSettings) {
        const bool tap = touch->Tapped();
        // Drawn before the sound is chosen: a touch that was a tap throughout has not been through
        // TryMakeDraw yet, and _strokeTouchedFace is set there. In the other order such a tap
        // would stay silent.
        if (tap) TryMakeDraw(*touch, true);
        const MakeupBrushAudio& audio = _currentBrushSettings->audio;
        if (_strokeTouchedFace) {
            AudioManager::PlayEffect(tap ? audio.actionTap : audio.actionEnd, AudioManager::GetPan(touch->Position.x));
        }
        if (MakeupParticleFX* effect = Effect()) effect->OnEnd(*touch);
        character->characterAnimator->InteractionAreaEnd(_currentBrushSettings->characterInteractionAreas, *touch);
    }
    // Outside the recipe check, so a stroke whose brush was cleared halfway still leaves clean
    // state. With the time back at 0, the next stroke starts inside the mask.
    _didDrawThisFrame = false;
    _maskThresholdTime = 0.0f;
}

void ToolMakeUp::TryMakeDraw(const STTouch& touch, bool tap) {
    if (!_currentBrushSettings) return;
    const Game& game = *Game::Instance();
    const FaceHit face = game.characterColliderManager->TryToGetCharacterTextureCoordinate(touch, true);
    if (!face) return;
    // Gathered with |= over the whole stroke: one frame on the character is enough for the closing
    // sound, even if the finger lifts elsewhere.
    _strokeTouchedFace |= game.characterColliderManager->DidHitCharacterInsideThisFrame();

    const bool useMask = KeepsMask(face.textureCoord);
    const std::shared_ptr<const Gradient> color = game.colorManager->GetActiveGradient(_colorPicker);
    _didDrawThisFrame = game.paintingManager->MakeDraw(face.textureCoord, *_currentBrushSettings, color.get(), tap,
                                                       useMask, true, kNoCoolDown);
    _didAffectCharacter = true;
}

// Adds up fast time and drains it at the same rate in slow frames. With a time threshold of 0.5 s
// and frames of 0.25 s, fast frames give 0.25 and 0.5, which keep the mask, then 0.75, which drops
// it. A slow frame brings the mask back at once, whatever the time. The cap, here 1.0, limits how
// much slow painting a long scribble needs to drain away.
bool ToolMakeUp::KeepsMask(Vec2 textureCoord) {
    const BrushSettings& recipe = *_currentBrushSettings;
    const float deltaTime = Time::Delta();
    // The exchange stores the new point and yields the previous one, so this must run once per
    // draw; a second call would measure no movement.
    const float speed = Distance(textureCoord, std::exchange(_brushTexturePos, textureCoord)) / deltaTime;
    // A speed threshold of 0 or less makes no stroke fast, so such a recipe keeps its mask.
    const bool fast = recipe.maskSpeedThreshold > 0.0f && speed > recipe.maskSpeedThreshold;
    _maskThresholdTime =
        Clamp(_maskThresholdTime + (fast ? deltaTime : -deltaTime), 0.0f, 2.0f * recipe.maskTimeThreshold);
    return !fast || _maskThresholdTime <= recipe.maskTimeThreshold;
}

void ToolMakeUp::PlayActionLoop(const ToolAction& action) {
    const float motion = 2.0f * LengthSquared(action.prevTouchWorldPos - action.touchWorldPos);
    if (motion <= kLeastAudibleMotion) return;
    // Faster strokes sound higher: a motion of 0.1 aims at a pitch of 1.0, and from 0.3 up it
    // stays at 1.2.
    const float pitch = Clamp(motion + kLowestPitch, kLowestPitch, kHighestPitch);
    // The pitch glides instead of jumping, by at most 0.2 in a frame of 0.02 s.
    _soundPitch = MoveTowards(_soundPitch, pitch, kPitchRate * Time::Delta());
    _actionLoopSource = AudioManager::PlayLoop(_currentBrushSettings->audio.actionLoop, _actionLoopSource,
                                               AudioManager::GetPan(action.touch->Position.x), 1.0f, _soundPitch);
}

Vec3 ToolMakeUp::GetMakeupWorldPosition(const STTouch& touch) {
    const Game& game = *Game::Instance();
    return game.zoomManager->GetZoomAreaWorldPosition(touch, game.characterColliderManager->characterLayerMask,
                                                      kFaceRayLength);
}
