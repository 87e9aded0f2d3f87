/*
 * Works out how a strand looks from its type, length, wetness and pops.
 * UpdateHairTypeBasedOnLength limits how much of the type shows, and the curl frame and the width
 * both follow from that limited factor, so it has to be up to date before they are computed. A pop
 * is only scheduled by StartPopTransition; UpdatePop then plays it frame by frame by recomputing
 * the width.
 */
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/types/HairType.h"

namespace {

constexpr float kLastMorphFrame = 63.0f;
constexpr float kLengthPerPuffFold = 0.7f;
constexpr float kWettest = 0.4f;
constexpr float kNoWidthLimit = 10.0f;
constexpr float kLowestPopPitch = 0.9f;
constexpr float kPopPitchRange = 0.5f;

// Each base starts a block of 64 frames, and the morph adds 0 to 63, so it stays inside its block.
// A braid at factor 0.5 gets 128 + 31 = 159. Curly shares base 0 with the default.
int BaseFrame(HairTypeEnum type) {
    switch (type) {
        case HairTypeEnum::Wavy: return 64;
        case HairTypeEnum::Braid: return 128;
        case HairTypeEnum::Afro: return 192;
        default: return 0;
    }
}

}  // namespace

void Hair::UpdateVisualsBasedOnHairTypeFactor(bool updateMesh) {
    customLineRenderer->hairHighlightChannelFactor = _hairType == HairTypeEnum::Braid || !IsFacialHair() ? 1.0f : 0.0f;
    if (isVisuallyRemoved) {
        customLineRenderer->isInvisible = true;
        customLineRenderer->SetShavedFrame(0);
    } else {
        // Length 1 gives one fold, and from 1.4 on it stays at two.
        customLineRenderer->puffFolds = Clamp(TruncateToInt(length / kLengthPerPuffFold), 0, 2);
        customLineRenderer->SetCurlFrame(CurlFrame());
    }
    UpdateHairWidthBasedOnLength(updateMesh);
}

int Hair::CurlFrame() const {
    if (_hairType == HairTypeEnum::Straight) return 0;
    const int morph = TruncateToInt(Clamp01(renderedHairTypeFactor) * kLastMorphFrame);
    if (!_hairTypeData || !_hairTypeData->popTransition) return BaseFrame(_hairType) + morph;
    // Past the threshold a popping type jumps straight to its base frame, without a morph. Before
    // it, a strand that was straight crinkles as wavy: factor 0.25 gives 64 + 15 = 79.
    if (renderedHairTypeFactor > HairType::afroFactorToTransitionAt) return BaseFrame(_hairType);
    // Until it pops it only crinkles.
    return BaseFrame(_prevHairType == HairTypeEnum::Curly ? HairTypeEnum::Curly : HairTypeEnum::Wavy) + morph;
}

void Hair::UpdateHairWidthBasedOnLength(bool updateMesh) {
    if (isVisuallyRemoved || !_hairTypeData) {
        width = 1.0f;
    } else {
        const HairType::HairTypeWidthModifier modifier = _hairTypeData->GetHairWidthModifier(*this);
        // The type's own multiplier and limits are reached at factor 0.25; at 0 the multiplier is
        // 1 and the limits are wide open.
        const float t = renderedHairTypeFactor * 4.0f;
        width = customLineRenderer->GetWidthMultiplierWithMinMaxWidthOf(Lerp(1.0f, modifier.widthMultiplier, t),
                                                                        Lerp(-kNoWidthLimit, modifier.widthMin, t),
                                                                        Lerp(kNoWidthLimit, modifier.widthMax, t));
    }
    const Game* game = Game::Instance();
    // Without a game there is no curve to ask, so a straight ramp stands in, which reaches the
    // full width at factor 0.5.
    const float blend = game ? game->curveManager->hairWidthChangeCurve.Evaluate(renderedHairTypeFactor)
                             : renderedHairTypeFactor * 2.0f;
    customLineRenderer->SetWidthMultiplier(PopWidth() + Lerp(1.0f, width, blend));
    if (updateMesh) UpdatePositions();
}

float Hair::PopWidth() const {
    const float elapsed = Game::time - _popAnimationStartTime;
    if (!_popAnimationCurve || elapsed <= 0.0f || elapsed > _popAnimationDuration) return 0.0f;
    // Shorter strands swell less: at half the full length, with a random value of 0.8 and a curve
    // value of 0.5, the pop adds 0.2 to the width multiplier.
    return length / _maxLength * uniqueRandom01 * _popAnimationCurve->Evaluate(elapsed);
}

void Hair::UpdateHairTypeBasedOnLength() {
    forceRasterisation = true;
    const Curve& mostByLength = AnimationCurveManager::Instance()->hairTypeFactorToLengthCurve;
    // The length sets a ceiling, and hairTypeFactor itself is kept, so the type can show again as
    // the strand grows.
    renderedHairTypeFactor = std::min(hairTypeFactor, mostByLength.Evaluate(length / _maxLength));
}

void Hair::UpdateAnimatedWidth(float sinusoidalFactor) {
    customLineRenderer->animateSinusoidalGrowFactor = sinusoidalFactor;
}

void Hair::UpdateRootColor(float factor) {
    const Color32 shown = customLineRenderer->Colors().front();
    Color32 color = LerpUnclamped(hairColor.rootColor, shown, factor);
    if (wetFactor > 0.0f) color = LerpUnclamped(color, Color32(kBlack), wetFactor);
    // Cleared last, because the blends above write the alpha as well.
    color.a = 0;
    customLineRenderer->SetRootColor(color);
    customLineRenderer->SetRootFilter(1.0f - factor);
    hairColor.activeRootColor = shown;
}

void Hair::UpdateColors() {
    wetFactor = Clamp(wetFactor, 0.0f, kWettest);
    const auto colors = customLineRenderer->Colors();
    for (size_t i = 0; i < colors.size(); i += 2) {
        // The alpha carries the dryness: wetness 0.25 gives 191. The second vertex of each pair
        // then takes the whole colour of the first.
        colors[i].a = uint8_t((1.0f - wetFactor) * 255.0f);
        colors[i + 1] = colors[i];
    }
    customLineRenderer->hairRenderer->SetDirtyColors();
}

void Hair::UpdateShadowDueToLengthChange() {
    // With a full length of 2, the value reaches 1 at length 0.6, but for a mustache only at 2. It
    // is not clamped here, and goes below 0 for very short strands.
    if (isBackHair) return;
    customLineRenderer->UpdateShadow(isMustache ? (length - 0.2f) / (_maxLength - 0.2f)
                                                : (length - 0.1f) / (_maxLength * 0.25f));
}

void Hair::SetHairToStubbleColor() {
    isPainted = false;
    minLengthToRootPainted = kInfinity;
    hairColor.activeRootColor = customLineRenderer->Colors().front();
}

void Hair::UpdateColorDueToCutAtPercentage(float percentage) {
    // A cut below the painted length forgets the paint; the colours are remapped either way.
    if (isPainted && length < minLengthToRootPainted) {
        isPainted = false;
        minLengthToRootPainted = kInfinity;
    }
    customLineRenderer->RemapColorDueToCutAtPercentage(percentage);
}

void Hair::StartPopTransition(bool usePopInCurve) {
    if (!Game::Instance() || !_hairTypeData) return;
    _doPopSound = true;
    _popAnimationCurve = usePopInCurve ? &_hairTypeData->popInCurve : &_hairTypeData->popOutCurve;
    _popAnimationDuration = usePopInCurve ? _hairTypeData->popInDuration : _hairTypeData->popOutDuration;

    const float popInDelay = _hairType == HairTypeEnum::Braid ? 0.0f : 0.2f;
    // The strand's own random value, 0.5 to 1, staggers the pops: 0.1 to 0.2 seconds for popping
    // in, 0.05 to 0.1 for popping out, and no delay for a braid popping in.
    _popAnimationStartTime = Game::time + (usePopInCurve ? popInDelay : 0.1f) * uniqueRandom01;
}

void Hair::UpdatePop() {
    const float elapsed = Game::time - _popAnimationStartTime;
    if (elapsed < 0.0f) return;
    if (elapsed < _popAnimationDuration) UpdateHairWidthBasedOnLength(true);
    // The request is cleared even when another strand has popped too recently, so this one stays
    // silent instead of sounding late.
    if (std::exchange(_doPopSound, false) && Time::Frame() >= lastSoundPopFrame) PlayPopSound();
}

void Hair::PlayPopSound() const {
    // Frames count from each run's start.
    App::ForgetAtEnd([] {
        popCrescendoPitch = 0.0f;
        lastSoundPopFrame = 0;
    });
    lastSoundPopFrame = Time::Frame() + Random::Range(2, 5);
    // Climbs in small steps and wraps below 0.5: 0.45 plus 0.08 becomes 0.03. Popping in therefore
    // rises from 0.9, while popping out falls from 1.4.
    popCrescendoPitch = std::fmod(popCrescendoPitch + Random::Range(0.05f, 0.1f), kPopPitchRange);

    const AudioHub& sounds = *Game::Instance()->audioManager->audioHub;
    // The curve's address tells which way the strand pops.
    if (_popAnimationCurve == &_hairTypeData->popInCurve) {
        AudioManager::PlayEffect(sounds.popHair, 0.0f, -1.0f, kLowestPopPitch + popCrescendoPitch);
    } else {
        AudioManager::PlayEffect(sounds.unPopHair, 0.0f, -1.0f, kLowestPopPitch + kPopPitchRange - popCrescendoPitch);
    }
}
