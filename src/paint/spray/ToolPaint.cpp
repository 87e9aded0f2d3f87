/*
 * Sprays dye onto hair strands and stubble while a finger is down. Action blends the vertex
 * colours of the strands and raises _isAffectingHair; ActionMainThread paints stubble, moves the
 * mist and, if that flag is up, drives the character's animation and voice. The spread and
 * build-up of a stroke live in _paintCurrentSize and _colorLerpVals, which ActionEnd resets. Init
 * must come before the rest, since it sets the current size that they read.
 */
#include "paint/spray/ToolPaint.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/gfx/Camera.h"
#include "hair/CharacterHairs.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "paint/BrushSettings.h"
#include "paint/PaintingManager.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/CameraManager.h"

namespace {

constexpr int kPoints = CustomLineRenderer::vertexCount;
constexpr float kPaintStartSize = 0.01f;
constexpr float kPaintMaxSize = 0.4f;
constexpr float kWideningPerStrand = 0.003f;  // a second
constexpr float kBuildUpRate = 0.5f;
constexpr float kBlobReach = 0.2f;
constexpr float kRootBrightness = 1.1f;
constexpr float kTipBrightening = 0.1f;
constexpr float kShadeStep = 0.04f;
constexpr int kShades = 4;
constexpr float kStubbleCoolDown = 0.2f;
constexpr float kMistCyclesPerSecond = 10.0f;
constexpr float kMistBrightness = 1.1f;

void ShowNewColors(Hair& hair) {
    hair.isPainted = true;
    // Turns the direction of the strand's first stretch into a value from 0 to 1: straight up
    // gives 0, sideways 0.5 and straight down 1.
    if (!hair.isBackHair) hair.UpdateRootColor((1.0f - Normalized(hair.hairpoints[1].p).y) * 0.5f);
    hair.UpdateColors();
}

}  // namespace

Color32 ToolPaint::Dye::At(float along) const {
    if (isFullGradient) return gradient->Evaluate(along) * shade;
    // Without a full gradient only its first colour is used, brightened from 1.1 at the root to
    // 1.2 at the tip, before the strand's shade.
    return gradient->Evaluate(0.0f) * ((kRootBrightness + kTipBrightening * along) * shade);
}

void ToolPaint::Init() {
    Tool::Init();
    for (PaintSizeConfig& config : paintSizes) {
        config.particleSystem = _particleEffectsManager->InstantiateToolParticles(config.particleSystemPrefab);
    }
    _colorManager = Game::Instance()->colorManager.get();
    _affectanceCurve = &Game::Instance()->curveManager->sprayColorAffectanceCurve;
    // SetPaintSize compares with the current size, so there must be one before the call. The
    // pointer leads into paintSizes, which must not grow or be reordered from here on.
    _currentPaintSize = &paintSizes.front();
    SetPaintSize(PaintSizeType::Big);

    if (DebugGUI* debug = DebugGUI::Instance()) {
        debug->Button("Color All Hair", {this, &ToolPaint::DebugColorAllHair}, "Character Variation");
    }
}

// The shared particles go with the effects, which the salon tears down after its tools.
void ToolPaint::Unsetup() {
    for (PaintSizeConfig& config : paintSizes) {
        config.particleSystem = nullptr;
    }
    Tool::Unsetup();
}

void ToolPaint::SetPaintSize(PaintSizeType size) {
    // The mist has to stop before the pointer moves on, as StopMist only reaches the current
    // size's particles.
    if (paintSize() != size) StopMist();
    const auto found = std::ranges::find(paintSizes, size, &PaintSizeConfig::paintSize);
    if (found != paintSizes.end()) _currentPaintSize = &*found;
    toolSelectSound = _currentPaintSize->canSelectSound;
    toolActionLoopSound = _currentPaintSize->paintActionLoop;
    _selectSoundPan = _currentPaintSize->canSelectSoundPan;
}

void ToolPaint::ActionStart(STTouch* touch, float) {
    AudioManager::PlayEffect(_currentPaintSize->paintActionStartSound, AudioManager::GetPan(touch->Position.x));
    // Action only ever raises this flag, so once a strand has taken colour the character keeps
    // responding until the stroke ends.
    _isAffectingHair = false;
    Game::Instance()->paintingManager->SetMask(StubbleRecipe(), PaintMaskAreaType::None);
}

void ToolPaint::Action(const ToolAction& action) {
    for (Hair* hair : character->characterHairs->hairs) {
        if (TryPaint(action.touchWorldPos, *hair, action.deltaTime)) {
            _isAffectingHair = _didAffectHair = _didAffectCharacter = true;
        }
    }
    _triggerActionSound = true;
}

bool ToolPaint::TryPaint(const Vec3& touchWorldPos, Hair& hair, float dt) {
    const Dye dye = DyeFor(hair);
    // Blobs come before the razor check, so they take colour even on a shaved strand, but they do
    // not count towards the result. Depth is ignored, and the gradient's middle colour is used.
    for (HairAttachedParticle* blob : hair.attachedParticles) {
        if (Distance(Vec2(blob->position), Vec2(touchWorldPos)) < kBlobReach) blob->Paint(dye.gradient->Evaluate(0.5f));
    }
    if (hair.isShavedWithRazor) return false;

    const size_t pairs = hair.customLineRenderer->hairRenderer->vertices.size() / 2;
    // There is one slot for each vertex pair of the hairRenderer, so 600 vertices need 300. When
    // that number changes, the old slots no longer match their pairs, and both build-up and spread
    // start over.
    if (_colorLerpVals.size() != pairs) {
        _colorLerpVals.assign(pairs, 0.0f);
        _paintCurrentSize = kPaintStartSize;
    }

    // A pass for each control point that comes nearer, so colour builds faster towards the tip.
    const Vec2 local = hair.trans.InverseTransformPoint(touchWorldPos);
    // A strand with no control point closer than 0.4 gets no pass. Distances of 0.5, 0.3, 0.35 and
    // 0.2 give two passes, for 0.3 and 0.2.
    float nearest = kPaintMaxSize;
    int firstPainted = kPoints;
    for (const HairPoint& point : hair.hairpoints) {
        const float distance = Distance(point.p, local);
        if (distance >= nearest) continue;
        nearest = distance;
        firstPainted = std::min(firstPainted, PaintPass(hair, dye, local, dt));
    }
    // This runs for each strand that gets this far, painted or not, so the spread widens faster
    // with more hair: 100 strands add 0.3 in a second.
    _paintCurrentSize = std::min(_paintCurrentSize + dt * kWideningPerStrand, kPaintMaxSize);
    if (firstPainted == kPoints) return false;

    // Converts the point into a length from the root: a quarter of the way along a strand of
    // length 2 gives 0.5. The minimum keeps the mark closest to the root over all strokes.
    hair.minLengthToRootPainted = std::min(hair.minLengthToRootPainted, float(firstPainted) / kPoints * hair.length);
    ShowNewColors(hair);
    return true;
}

int ToolPaint::PaintPass(Hair& hair, const Dye& dye, Vec2 local, float dt) {
    const CustomLineRenderer& ribbon = *hair.customLineRenderer;
    const auto vertices = ribbon.Vertices();
    const auto colors = ribbon.Colors();
    const float spraySize = _currentPaintSize->spraySize;

    int firstPainted = kPoints;
    for (int point = 0; point < kPoints; ++point) {
        const size_t left = size_t(point) * 2;
        // The left vertex stands for its pair, so both sides of the ribbon take the same weight.
        const float distance = Distance(Vec2(vertices[left]), local);
        // A reference, so that the new value below lands in the list. The index counts over the
        // whole renderer, while `left` counts within this ribbon.
        float& builtUp = _colorLerpVals[size_t(std::max(ribbon.indexOffset / 2 + point - 2, 0))];
        // A pair that has reached 1 is left alone for the rest of the stroke and no longer counts
        // as painted.
        if (distance >= _paintCurrentSize || builtUp >= 1.0f) continue;

        // The curve scales the earlier build-up as well as the new step, so the value can also
        // fall. With a curve value of 0.8, a build-up of 0.2 and a step of 0.02 s, it becomes 0.8
        // * (0.2 + 0.01) = 0.168.
        builtUp = std::min(_affectanceCurve->Evaluate(distance / spraySize) * (builtUp + dt * kBuildUpRate), 1.0f);
        const Color32 target = dye.At(float(point) / (kPoints - 1));
        // The blend starts from the present colour, so repeated passes close in on the target. A
        // smaller spraySize blends harder: a build-up of 0.1 weighs 0.2 at a spraySize of 0.5.
        colors[left] = Lerp(colors[left], target, builtUp / spraySize);
        colors[left + 1] = Lerp(colors[left + 1], target, builtUp / spraySize);
        firstPainted = std::min(firstPainted, point);
    }
    return firstPainted;
}

// Strands differ slightly in brightness by their id, so that neighbours do not merge into one flat
// colour. The factor runs through 1, 0.96, 0.93 and 0.89 and then repeats. The dye shares
// ownership of the gradient, which therefore outlives a change of the active one.
ToolPaint::Dye ToolPaint::DyeFor(const Hair& hair) const {
    return {_colorManager->GetActiveGradient(colorPicker), _colorManager->IsFullGradient(colorPicker),
            1.0f / (1.0f + kShadeStep * float(hair.hairId % kShades))};
}

void ToolPaint::ActionMainThread(const ToolAction& action) {
    Tool::ActionMainThread(action);
    PaintStubble(*action.touch, StubbleRecipe());
    PositionParticleSystems(action.touchWorldPos);
    // Stubble and mist follow the finger wherever it goes; the character responds only once a
    // strand has taken colour.
    if (!_isAffectingHair) return;
    character->characterAnimationController->loop.ActiveLoopUpdate(AnimatorLoopType::HairSprayLoop,
                                                                   AnimatorLoopPriority::Tool);
    if (!character->characterAnimator->IsInReactionState()) character->characterAudio->PlayHairColouringUpdate();
}

void ToolPaint::PositionParticleSystems(const Vec3& touchWorldPos) {
    // The phase wraps at 1 and picks the mist's colour from the gradient. A frame of 0.02 s moves
    // it by 0.2, so five frames sweep all the colours.
    _sprayTime = Repeat(_sprayTime + Game::deltaTime * kMistCyclesPerSecond, 1.0f);
    if (!_currentPaintSize->particleSystem) return;
    ToolParticleSystem& mist = *_currentPaintSize->particleSystem;
    mist.SetPosition(_particleEffectsManager->WorldPositionToParticlePlane(touchWorldPos));
    if (!mist.isPlaying()) mist.Play();
    mist.SetColor(_colorManager->GetActiveGradient(colorPicker)->Evaluate(_sprayTime) * kMistBrightness);
}

void ToolPaint::ActionEnd(STTouch* touch, float deltaTime) {
    Tool::ActionEnd(touch, deltaTime);
    AudioManager::PlayEffect(_currentPaintSize->paintActionEndSound, AudioManager::GetPan(touch->Position.x));
    _triggerActionSound = false;
    _paintCurrentSize = kPaintStartSize;
    // Pairs that were full can take colour again in the next stroke, on top of what they have. The
    // list keeps its size, so TryPaint need not rebuild it.
    std::ranges::fill(_colorLerpVals, 0.0f);
    Game::Instance()->paintingManager->StopDraw();
    StopMist();
}

void ToolPaint::StopMist() const {
    if (_currentPaintSize->particleSystem) _currentPaintSize->particleSystem->Stop();
}

void ToolPaint::DebugColorAllHair() {
    const Camera& camera = *Game::Instance()->cameraManager->mainCamera;
    for (Hair* hair : character->characterHairs->hairs) {
        const Dye dye = DyeFor(*hair);
        const auto colors = hair->customLineRenderer->Colors();
        for (size_t vertex = 0; vertex < colors.size(); ++vertex) {
            // Two vertices make up a point, so halving gives its number: 0 and 1 are both at the
            // root. The dye is written at full strength, with no build-up.
            colors[vertex] = dye.At(float(vertex / 2) / (kPoints - 1));
        }
        ShowNewColors(*hair);

        // A touch made up at the strand's screen position sends the stubble through the same path
        // as a real finger, here with the big recipe whatever the current size.
        STTouch root;
        root.Position = camera.WorldToScreen(hair->GetNode().Position());
        PaintStubble(root, *stubbleColoringBigBrushSettings);
    }
}

const BrushSettings& ToolPaint::StubbleRecipe() const {
    return paintSize() == PaintSizeType::Big ? *stubbleColoringBigBrushSettings : *stubbleColoringSmallBrushSettings;
}

void ToolPaint::PaintStubble(const STTouch& touch, const BrushSettings& recipe) const {
    // Holding the gradient here keeps it alive while MakeDraw works with the bare pointer.
    const std::shared_ptr<const Gradient> color = _colorManager->GetActiveGradient(colorPicker);
    Game::Instance()->paintingManager->MakeDraw(touch, recipe, color.get(), false, true, false, kStubbleCoolDown);
}
