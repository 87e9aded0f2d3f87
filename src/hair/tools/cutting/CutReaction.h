#pragma once

#include "salon/tools/Tool.h"

// The flinch that follows a cut. The hair worker asks for it, and the main thread lets it happen a moment later.
class CutReaction {
public:
    void BeginStroke();
    void NoteCut(const Hair& hair);
    // After a step that cut something. The stroke's first cut always startles; later ones only when they are fast.
    void Consider(const Character& character, const Tool::ToolAction& action, float startlingSpeed);
    void Schedule(const Vec3& worldPos, float probebility, bool reactToBeard, float delay);
    // Main thread.
    void CountDown(Character& character);

private:
    struct Pending {
        Vec3 position;
        float probebility;
        bool reactToBeard;
        float delay;
    };

    std::optional<Pending> _pending;
    bool _fistCut = false;
    bool _didCutBeard = false;
};
