/*
 * Holds the list of poses to draw from and the weight of the layer that shows them.
 */
#pragma once

#include <vector>

#include "character/animation/controllers/CharacterSubAnimationController.h"
#include "engine/base/Name.h"

// Strikes poses while the photo station is the current one.
class PhotoStudioSubAnimationController : public CharacterSubAnimationController {
public:
    struct AnimatorPhotoPose {
        Name animationName;
    };

    void Activate(bool activate) override;
    void Tick() override;

    void TriggerNextPhotoPose();

    std::vector<AnimatorPhotoPose> animatorPhotoPoses;

private:
    // Starts hidden, which lets the first Activate choose a pose.
    float _currentLayerWeight = 0.0f;
};
