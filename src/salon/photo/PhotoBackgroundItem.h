#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/assets/AssetRef.h"

class GenericMenuSystemObject;
class ItemPrototype;

// On every backdrop's template. All who have loaded that backdrop share the one item.
class PhotoBackgroundItem : public MasterBehaviour {
public:
    GenericMenuSystemObject* GetMenuSystemObject();

    // Keeps the backdrop loaded until a matching Unload.
    void SetHandle(AssetHandle<ItemPrototype> handle) { _handles.push_back(std::move(handle)); }
    void Unload();

    int backgroundIndex = 0;
    MeshRenderer* meshRenderer = nullptr;  // a square of 1 m around its node, and the material that shows the picture

private:
    GenericMenuSystemObject* _menuSystemObject = nullptr;
    std::vector<AssetHandle<ItemPrototype>> _handles;
};
