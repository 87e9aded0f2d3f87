/*
 * Tells whether an animator layer is in one of a list of named states or blending towards one, by
 * comparing both the current and the next state name with each entry.
 */
#include "character/animation/controllers/CheckAnimation.h"

#include "character/animation/CharacterAnimator.h"

CheckAnimation::CheckAnimation(std::initializer_list<Name> names) {
    for (const Name name : names) {
        ignoreAnimationClips.push_back({name});
    }
}

bool CheckAnimation::IsAnimatorPlayingClips(const CharacterAnimator& animator, int layer) const {
    const Name current = animator.GetCurrentAnimatorStateInfo(layer).name;
    const Name next = animator.GetNextAnimatorStateInfo(layer).name;
    return std::ranges::any_of(ignoreAnimationClips,
                               [&](const CheckAnimationClip& clip) { return clip.IsPlaying(current, next); });
}
