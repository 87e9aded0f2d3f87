#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "hair/HairEnums.h"

class Hair;
enum class EffectType;

// How strands of one type fall, widen, pop and crumble when cut.
struct HairType {
    struct HairTypeWidthModifier {
        float widthMin;
        float widthMax;
        float widthMultiplier;
    };

    static constexpr float afroFactorToTransitionAt = 0.3f;

    void Init();
    [[nodiscard]] HairTypeWidthModifier GetHairWidthModifier(const Hair& hair) const;

    HairTypeEnum hairType = HairTypeEnum::Straight;
    EffectType hairCutEffectType{};
    Curve hairFallOffCurve;

    // Each runs from short hair (x) to long (y). The limits are half-widths in metres.
    Vec2 headHairWidthMultiplier{1.0f};
    Vec2 headHairWidthMin{1.0f};
    Vec2 headHairWidthMax{1.0f};
    Vec2 beardMoustacheWidthMultiplier{1.0f};
    Vec2 beardMoustacheWidthMin{1.0f};
    Vec2 beardMoustacheWidthMax{1.0f};

    bool popTransition = false;
    Curve popInCurve;
    Curve popOutCurve;
    float popInDuration = 0.0f;
    float popOutDuration = 0.0f;
};
