/*
 * Keeps a character's render layers in one list, where a layer's place decides its order and
 * depth. New layers join at the end, and UpdateLayerOrder renumbers the list after changes.
 */
#include "character/parts/CharacterLayeredRenderer.h"

#include "accessories/AccessoryManager.h"
#include "character/Character.h"

void CharacterLayeredRenderer::Init(Character& character) {
    _character = &character;
    // Layers handed out earlier are no longer updated after this.
    _renderedObjects.clear();
    if (const AccessoryManager* accessories = AccessoryManager::Instance()) {
        _zOffset = accessories->perAccessoryZ();
        _zOffsetFromCharacter = accessories->accessoriesPlaneZOffset();
    }
}

std::shared_ptr<LayerOrder> CharacterLayeredRenderer::GetLayerOrder() {
    const auto layer = std::make_shared<LayerOrder>();
    // Provisional, as UpdateLayerOrder overwrites it and works out the depth.
    layer->order = GetTopLayerCount();
    _renderedObjects.push_back(layer);
    return layer;
}

void CharacterLayeredRenderer::FreeLayerOrder(const std::shared_ptr<LayerOrder>& layer) {
    std::erase(_renderedObjects, layer);
}

// Closes the gaps left by freed layers: when the middle one of 0, 1, 2 goes, the last becomes 1
// and moves one z step.
void CharacterLayeredRenderer::UpdateLayerOrder() {
    const float lowestZ = _character->GetNode().Position().z + _zOffsetFromCharacter;
    int order = 0;
    for (const std::shared_ptr<LayerOrder>& layer : _renderedObjects) {
        layer->order = order;
        layer->renderZOffset = lowestZ + _zOffset * float(order);
        ++order;
    }
}
