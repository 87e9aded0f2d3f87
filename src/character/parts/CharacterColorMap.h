#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"

struct CharacterEyeColorMap {
    // By CharacterEyes::EyeIrisColorType.
    std::vector<Color32> eyeColorMaps{{127, 47, 1},   {3, 101, 97},   {6, 81, 56},   {3, 1, 0},
                                      {78, 160, 153}, {106, 160, 78}, {207, 120, 70}};
};

// One skin tone, with the eye colours that suit it.
struct CharacterColorMap {
    struct ColorWithMultiplier {
        Color32 color;
        float multiplier = 0.0f;
    };

    // Takes the palette from a picture's pixels, in order, leaving out the clear ones.
    bool SetSkinColorMap(Texture& texture);

    std::vector<Color32> skinColorMap;  // "_SkinColor0" and onwards
    ColorWithMultiplier skinShadowColor;
    ColorWithMultiplier skinShadowDarkeningColor;
    ColorWithMultiplier skinHighlightColor;
    std::shared_ptr<CharacterEyeColorMap> eyeColorMap = std::make_shared<CharacterEyeColorMap>();
    Color32 eyeWhiteColor;
    Color32 eyeScleraShadowColor;
};
