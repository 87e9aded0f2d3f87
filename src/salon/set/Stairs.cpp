/*
 * Cross-fades between the lit and unlit clips, and drops repeated requests so that they cannot
 * restart the fade.
 */
#include "salon/set/Stairs.h"

#include "engine/anim/ClipPlayer.h"

void Stairs::Activate(bool active) {
    if (std::exchange(_active, active) == active) return;
    animation->CrossFade(active ? "StairsActiveAnimaton" : "StairsInActiveAnimaton", CROSS_FADE_TIME);
}
