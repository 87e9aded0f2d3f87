/*
 * Declares the manager that holds a scene's tuning curves as plain public fields, for other code
 * to read directly. They are default-made until Read has filled them, so Read has to come first.
 * Instance asks the scenes' root objects afresh at each call, so its answer can change with the
 * scene.
 */
#pragma once

#include <string>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "core/util/VectorCurves.h"

// The tuning curves that several parts of a scene share. Each is the member of that name in content/curves/tuning.json.
class AnimationCurveManager : public MasterBehaviour {
public:
    // One entry of the JSON's combHairCurves list; the length is 1 where an entry gives none.
    struct CombHairCurve {
        std::string name;
        Curve curve;
        float length = 1.0f;
    };

    // The salon's, else the main menu's, else null.
    static AnimationCurveManager* Instance();
    // Throws JsonError when a curve is missing.
    void Read(const Json& json);
    // With three combs, the index may be 0 to 2. Anything else makes at() throw std::out_of_range,
    // a negative index too, since it turns into a huge size_t. The reference holds only until Read
    // rebuilds the list.
    [[nodiscard]] const CombHairCurve& currentCombHairCurve() const {
        return combHairCurves.at(size_t(currentCombHairCurveIndex));
    }

    Vector2AnimationCurve toolGuiAppearOnTableCurve, toolGuiDisappearOnTableCurve;
    Vector3AnimationCurve toolGuiGmsOpenCurve, toolGuiGmsCloseCurve;
    Curve touchLerpCurve;

    Curve bandSnapStartCurve, bandSnapEndCurve;
    Curve braidSnapStartCurve, braidDistanceMoveCurve, braidUVRemap;
    Curve hairCutOffFallCurve, hairTypeFactorToLengthCurve, hairWidthChangeCurve;
    Curve growAnimateWidthCurve, growAnimateComplexWidthCurve, growAnimateLengthCurve, growBeardAnimateLengthCurve;
    std::vector<CombHairCurve> combHairCurves;
    // Read replaces it along with the list, so a choice made at run time is lost when the curves
    // are read again.
    int currentCombHairCurveIndex = 0;

    Curve sprayColorAffectanceCurve, colorInCansTransferenceCurve;
    Curve colorIndicatorOnTouchStartCurve, colorIndicatorOnTouchMoveCurve, colorIndicatorOnTouchEndCurve;
    Curve colorIndicatorMoveAcceleration;
    Curve eyelashSetAnimateTowardsTargetCurve, eyelashGrowEffectByLengthCurve;
    Vector2AnimationCurve eyelashBounceCurve;

    Curve accessoryAppearCurve, accessoryGrabCurve, accessoryPlaceCurve, accessoryPlaceScaleCurve;
    Curve accessoryFallOffCurve;
    Vector2AnimationCurve stampAttachBounceCurve2D;
    Curve clothPlaceRotationCurve, clothOnCharacterScaleCurve, clothPlacedAnimationCurve;

    Curve raiseChair, lowerChair, moveChair;
    Curve lightOffset, hairHighlightOffset;
    Curve dotStartDrag, dotEndDrag, dotsAppear, dotsGroupAppear, movingDotAppear;
    Curve enterSalonCameraPan;
    Curve stationBoxContentAppear, stationBoxContentDisappear;
    float stationBoxContentAppearLength = 0.25f;
    float stationBoxContentDisappearLength = 0.25f;

    Curve lookAtFadeInCurve, lookAtFadeOutCurve, lookAtEyeSpeedMultiplier, lookAtWorldToBlendMagnitude;
    Curve moveDistanceToChairMovementWeight;
};
