#pragma once

#include <memory>
#include <vector>

#include "render/scene/LayerOrder.h"

class Character;

// Hands out the places in the stack of things that are stuck on a character, the newest on top.
class CharacterLayeredRenderer {
public:
    void Init(Character& character);

    std::shared_ptr<LayerOrder> GetLayerOrder();
    // Those above it move down at the next UpdateLayerOrder.
    void FreeLayerOrder(const std::shared_ptr<LayerOrder>& layer);
    [[nodiscard]] int GetTopLayerCount() const { return int(_renderedObjects.size()); }
    void UpdateLayerOrder();

private:
    std::vector<std::shared_ptr<LayerOrder>> _renderedObjects;
    Character* _character = nullptr;
    float _zOffset = 0.0f;
    float _zOffsetFromCharacter = 0.0f;
};
