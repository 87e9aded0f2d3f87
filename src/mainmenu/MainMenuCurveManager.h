#pragma once

#include "engine/math/Curve.h"

// How the book's polaroids move. Curves run over 0..1, and times are seconds.
struct MainMenuCurveManager {
    struct CharacterPictureAnimationsCurves {
        Curve pictureSelectGrowCruve;
        float pictureSelectGrowTime = 0.0f;
        Curve pictureMoveCurve;
        float pictureMoveTime = 0.0f;
        float moveStaggerTime = 0.0f;
        Curve pictureDeleteCurve;
        float pictureDeleteTime = 0.0f;
        float pictureStartDeleteScaleTime = 0.0f;  // the end of pictureDeleteTime, in which the picture shrinks
    };

    CharacterPictureAnimationsCurves pictureCurves;
};
