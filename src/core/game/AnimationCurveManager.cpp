/*
 * Fills the shared curves from JSON by way of tables that pair a key with a pointer to the field
 * it belongs to. Read walks the three tables, one for each curve type, through ReadAll, and then
 * reads by hand what does not fit a table: the comb curves with their index, and two lengths.
 * Instance finds the manager through whichever scene's root object exists.
 */
#include "core/game/AnimationCurveManager.h"

#include "core/game/Game.h"
#include "engine/base/Json.h"
#include "mainmenu/MainMenuManager.h"

namespace {

using Self = AnimationCurveManager;

// A member pointer names a field without an object, so one table serves every manager; ReadAll
// joins it to an instance with `.*`.
template <class T>
using Fields = std::initializer_list<std::pair<const char*, T Self::*>>;

// A new Curve field needs a row here, or Read passes over it and it stays as constructed, with no
// error. The key has to match the one in the JSON.
const Fields<Curve> kCurves = {
    {"touchLerpCurve", &Self::touchLerpCurve},
    {"bandSnapStartCurve", &Self::bandSnapStartCurve},
    {"bandSnapEndCurve", &Self::bandSnapEndCurve},
    {"braidSnapStartCurve", &Self::braidSnapStartCurve},
    {"braidDistanceMoveCurve", &Self::braidDistanceMoveCurve},
    {"braidUVRemap", &Self::braidUVRemap},
    {"hairCutOffFallCurve", &Self::hairCutOffFallCurve},
    {"hairTypeFactorToLengthCurve", &Self::hairTypeFactorToLengthCurve},
    {"hairWidthChangeCurve", &Self::hairWidthChangeCurve},
    {"growAnimateWidthCurve", &Self::growAnimateWidthCurve},
    {"growAnimateComplexWidthCurve", &Self::growAnimateComplexWidthCurve},
    {"growAnimateLengthCurve", &Self::growAnimateLengthCurve},
    {"growBeardAnimateLengthCurve", &Self::growBeardAnimateLengthCurve},
    {"sprayColorAffectanceCurve", &Self::sprayColorAffectanceCurve},
    {"colorInCansTransferenceCurve", &Self::colorInCansTransferenceCurve},
    {"colorIndicatorOnTouchStartCurve", &Self::colorIndicatorOnTouchStartCurve},
    {"colorIndicatorOnTouchMoveCurve", &Self::colorIndicatorOnTouchMoveCurve},
    {"colorIndicatorOnTouchEndCurve", &Self::colorIndicatorOnTouchEndCurve},
    {"colorIndicatorMoveAcceleration", &Self::colorIndicatorMoveAcceleration},
    {"eyelashSetAnimateTowardsTargetCurve", &Self::eyelashSetAnimateTowardsTargetCurve},
    {"eyelashGrowEffectByLengthCurve", &Self::eyelashGrowEffectByLengthCurve},
    {"accessoryAppearCurve", &Self::accessoryAppearCurve},
    {"accessoryGrabCurve", &Self::accessoryGrabCurve},
    {"accessoryPlaceCurve", &Self::accessoryPlaceCurve},
    {"accessoryPlaceScaleCurve", &Self::accessoryPlaceScaleCurve},
    {"accessoryFallOffCurve", &Self::accessoryFallOffCurve},
    {"clothPlaceRotationCurve", &Self::clothPlaceRotationCurve},
    {"clothOnCharacterScaleCurve", &Self::clothOnCharacterScaleCurve},
    {"clothPlacedAnimationCurve", &Self::clothPlacedAnimationCurve},
    {"raiseChair", &Self::raiseChair},
    {"lowerChair", &Self::lowerChair},
    {"moveChair", &Self::moveChair},
    {"lightOffset", &Self::lightOffset},
    {"hairHighlightOffset", &Self::hairHighlightOffset},
    {"dotStartDrag", &Self::dotStartDrag},
    {"dotEndDrag", &Self::dotEndDrag},
    {"dotsAppear", &Self::dotsAppear},
    {"dotsGroupAppear", &Self::dotsGroupAppear},
    {"movingDotAppear", &Self::movingDotAppear},
    {"enterSalonCameraPan", &Self::enterSalonCameraPan},
    {"stationBoxContentAppear", &Self::stationBoxContentAppear},
    {"stationBoxContentDisappear", &Self::stationBoxContentDisappear},
    {"lookAtFadeInCurve", &Self::lookAtFadeInCurve},
    {"lookAtFadeOutCurve", &Self::lookAtFadeOutCurve},
    {"lookAtEyeSpeedMultiplier", &Self::lookAtEyeSpeedMultiplier},
    {"lookAtWorldToBlendMagnitude", &Self::lookAtWorldToBlendMagnitude},
    {"moveDistanceToChairMovementWeight", &Self::moveDistanceToChairMovementWeight},
};

// Kept apart because the table's type fixes the field type, and with it which FromJson ReadAll
// calls.
const Fields<Vector2AnimationCurve> kCurves2D = {
    {"toolGuiAppearOnTableCurve", &Self::toolGuiAppearOnTableCurve},
    {"toolGuiDisappearOnTableCurve", &Self::toolGuiDisappearOnTableCurve},
    {"eyelashBounceCurve", &Self::eyelashBounceCurve},
    {"stampAttachBounceCurve2D", &Self::stampAttachBounceCurve2D},
};

const Fields<Vector3AnimationCurve> kCurves3D = {
    {"toolGuiGmsOpenCurve", &Self::toolGuiGmsOpenCurve},
    {"toolGuiGmsCloseCurve", &Self::toolGuiGmsCloseCurve},
};

template <class T>
void ReadAll(Self& manager, const Json& json, Fields<T> fields) {
    // Fields are set one at a time, so when FromJson throws, those before it already hold new
    // values and those after it the old ones.
    for (const auto& [name, field] : fields) {
        manager.*field = T::FromJson(json[name]);
    }
}

}  // namespace

AnimationCurveManager* AnimationCurveManager::Instance() {
    // A Game without a curve manager gives null here; the menu is asked only when there is no
    // Game.
    if (const Game* game = Game::Instance()) return game->curveManager;
    if (const MainMenuManager* menu = MainMenuManager::Instance()) return menu->curveManager;
    return nullptr;
}

void AnimationCurveManager::Read(const Json& json) {
    ReadAll(*this, json, kCurves);
    ReadAll(*this, json, kCurves2D);
    ReadAll(*this, json, kCurves3D);

    // On a second Read, push_back alone would add the combs again. A curve missing above throws
    // before this, and leaves the old combs in place.
    combHairCurves.clear();
    for (const Json& comb : json["combHairCurves"].Items()) {
        combHairCurves.push_back({comb["name"].String(), Curve::FromJson(comb["curve"]), comb["length"].Float(1.0f)});
    }
    // Not compared with the number of combs here; currentCombHairCurve checks it on use.
    currentCombHairCurveIndex = json["currentCombHairCurveIndex"].Int(0);
    // The fallback is the field's present value, so a first read without the key leaves the 0.25
    // from the header.
    stationBoxContentAppearLength = json["stationBoxContentAppearLength"].Float(stationBoxContentAppearLength);
    stationBoxContentDisappearLength = json["stationBoxContentDisappearLength"].Float(stationBoxContentDisappearLength);
}
