/*
 * Replaces the skin palette with a texture's pixels; only alpha 0 is dropped, so alpha 1 still
 * counts.
 */
#include "character/parts/CharacterColorMap.h"

#include "engine/gfx/Texture.h"

bool CharacterColorMap::SetSkinColorMap(Texture& texture) {
    skinColorMap = texture.Pixels().pixels;
    std::erase_if(skinColorMap, [](Color32 color) { return color.a == 0; });
    return true;
}
