/*
 * Finds a mask area by its type and tests pixels against the channels that the area claims in its
 * textures.
 */
#include "paint/masks/MakeUpMaskBundle.h"

Vec4 MakeUpMaskArea::GetMaskFilter() const {
    return {channelSelect.Red, channelSelect.Green, channelSelect.Blue, channelSelect.Alpha};
}

bool MakeUpMaskArea::IsHit(const Color& pixel, float threshold) const {
    // One selected channel above the threshold is enough; a value equal to it misses.
    return (channelSelect.Red && pixel.r > threshold) || (channelSelect.Green && pixel.g > threshold) ||
           (channelSelect.Blue && pixel.b > threshold) || (channelSelect.Alpha && pixel.a > threshold);
}

const MakeUpMaskArea* MakeUpMaskBundle::GetMaskArea(PaintMaskAreaType type) const {
    const auto found = std::ranges::find(maskAreas, type, &MakeUpMaskArea::areaType);
    return found == maskAreas.end() ? nullptr : &*found;
}
