#pragma once

#include "core/update/MasterBehaviour.h"

// A staircase of the backdrop. It lights up under a finger.
class Stairs : public MasterBehaviour {
public:
    enum class StairsLocation { None, UpStairs, DownStairs };
    static constexpr float CROSS_FADE_TIME = 0.2f;

    void Activate(bool active);
    void DeActivate() { Activate(false); }

    StairsLocation stairsLocation = StairsLocation::None;
    Collider* stairCollider = nullptr;
    ClipPlayer* animation = nullptr;

private:
    bool _active = false;
};
