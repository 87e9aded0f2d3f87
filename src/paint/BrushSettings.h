#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/animation/AnimationTypes.h"
#include "paint/PaintTypes.h"

class SAEffect;
class SALoop;

struct MakeupBrushAudio {
    std::shared_ptr<SAEffect> actionStart;
    std::shared_ptr<SALoop> actionLoop;
    std::shared_ptr<SAEffect> actionEnd;
    std::shared_ptr<SAEffect> actionTap;
    std::shared_ptr<SAEffect> select;
    std::shared_ptr<SAEffect> deselect;
};

// A recipe for painting on the face. A stroke goes on for as long as it is given the same object, whatever its values.
// Builders read recipes from content with LoadRecipe (scenes/paint/Recipes.h).
struct BrushSettings {
    std::string name;
    PaintTarget paintTarget = PaintTarget::Makeup;
    PaintBrushType paintBrushType = PaintBrushType::None;
    float opacity = 1.0f;  // of the whole stroke
    float flow = 1.0f;     // of each step
    float opacityTapp = 1.0f;
    float flowTapp = 1.0f;
    float sizeNormal = 1.0f;
    float sizeZommed = 1.0f;
    float sizeInMask = 0.0f;  // 0 keeps the size
    PaintDrawMode drawMode = PaintDrawMode::Draw;
    std::vector<PaintMaskAreaType> masksAreas;  // the first that the finger is on wins

    // The rest is for the make-up brush. Its mask gives way after `maskTimeThreshold` seconds of going faster than
    // `maskSpeedThreshold` texture widths a second.
    float maskSpeedThreshold = -1.0f;
    float maskTimeThreshold = 1.0f;
    MakeupParticleFXType particleFXType = MakeupParticleFXType::None;
    std::vector<CharacterInteractionAreaType> characterInteractionAreas;
    AnimatorLoopType characterLoopType = AnimatorLoopType::MakeupLoop;
    EyeBlinkModeType animationEyeBlinkMode = EyeBlinkModeType::Normal;
    MakeupBrushAudio audio;
};
