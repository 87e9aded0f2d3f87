#pragma once

#include <memory>
#include <span>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"

class Character;
struct BrushSettings;

// Joins the two face layers to the character in the chair, and paints the stubble that grows back on it.
class MakeUpAndStubbleManager : public MasterBehaviour {
public:
    void Setup() override;

    // The layers are ready when this returns; the task waits only for the masks.
    Task<> AsyncSetUpCharacter(Character& character);

    void PaintStubble(const BrushSettings& settings, std::span<const Vec2> textureCoords,
                      std::span<const Color32> colors);
    void PaintNewStubble(std::span<const Vec2> textureCoords, std::span<const Color32> colors);
    void RemoveStubble(std::span<const Vec2> textureCoords);

    std::shared_ptr<BrushSettings> stubbleAddSettings;
    std::shared_ptr<BrushSettings> stubbleRemoveSettings;
};
