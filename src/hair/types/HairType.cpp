/*
 * Stores how long the pop curves last, and blends a strand's width limits by its length.
 */
#include "hair/types/HairType.h"

#include "hair/strand/Hair.h"

namespace {

// Hair counts as long from this share of its full length on.
constexpr float kLongShare = 0.3f;

}  // namespace

void HairType::Init() {
    if (!popTransition) return;
    popInDuration = popInCurve.Duration();
    popOutDuration = popOutCurve.Duration();
}

HairType::HairTypeWidthModifier HairType::GetHairWidthModifier(const Hair& hair) const {
    // Reaches 1 at 0.3 of the full length: with a maximum of 2, a length of 0.3 gives 0.5. The
    // maximum must not be zero.
    const float t = hair.length / (hair.maxLength() * kLongShare);
    const auto at = [t](Vec2 range) { return Lerp(range.x, range.y, t); };
    if (hair.IsFacialHair()) {
        return {at(beardMoustacheWidthMin), at(beardMoustacheWidthMax), at(beardMoustacheWidthMultiplier)};
    }
    return {at(headHairWidthMin), at(headHairWidthMax), at(headHairWidthMultiplier)};
}
