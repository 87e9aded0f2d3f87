#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "paint/PaintTypes.h"

struct MakeUpMaskChannelSelect {
    bool Red = false;
    bool Green = false;
    bool Blue = false;
    bool Alpha = false;
};

// One area of a face. Several areas share a pair of textures, each on its own channels.
struct MakeUpMaskArea {
    [[nodiscard]] Vec4 GetMaskFilter() const;
    [[nodiscard]] bool IsHit(const Color& pixel, float threshold) const;

    PaintMaskAreaType areaType = PaintMaskAreaType::None;
    std::shared_ptr<Texture> interactionArea;
    std::shared_ptr<Texture> paintArea;
    MakeUpMaskChannelSelect channelSelect;
};

// The areas of one character model.
struct MakeUpMaskBundle {
    [[nodiscard]] const MakeUpMaskArea* GetMaskArea(PaintMaskAreaType type) const;

    std::vector<MakeUpMaskArea> maskAreas;
};

// An asset that only marks where the area types belong.
struct MaskAreaTypeEnumHub {};
