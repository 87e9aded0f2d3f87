#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "accessories/AccessoryTypes.h"
#include "engine/Forward.h"

class ItemPrototype;
struct GMSCollection;

// "catalogue/items#hats". Boxes and the registry share it; no item is loaded yet.
std::shared_ptr<GMSCollection> LoadCollection(std::string_view name);
std::vector<std::shared_ptr<GMSCollection>> LoadAllCollections();

// All the false lashes. They share one material, and another in the item menu, so that they change colour together.
struct FalseLashes {
    std::vector<std::shared_ptr<ItemPrototype>> sets;
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> menuMaterial;
};
FalseLashes LoadFalseLashes();

// From the catalogue's word for it. Throws JsonError.
AccessoryType ReadAccessoryType(const Json& json);
