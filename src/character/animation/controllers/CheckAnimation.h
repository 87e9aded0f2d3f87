#pragma once

#include <vector>

#include "engine/base/Name.h"

class CharacterAnimator;

// Recognises the states during which a sub-controller holds back.
class CheckAnimation {
public:
    struct CheckAnimationClip {
        [[nodiscard]] bool IsPlaying(Name current, Name next) const {
            return animationName == current || animationName == next;
        }

        Name animationName;
    };

    CheckAnimation(std::initializer_list<Name> names);
    // The states that keep the eyes screwed shut.
    static CheckAnimation EyesShut() { return {"Hairdryer Blend Loop", "hairspray_start", "hairspray_loop"}; }

    // Whether the layer is in one of the states, or on its way to one.
    [[nodiscard]] bool IsAnimatorPlayingClips(const CharacterAnimator& animator, int layer) const;

    std::vector<CheckAnimationClip> ignoreAnimationClips;
};
