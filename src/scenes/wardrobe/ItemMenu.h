#pragma once

#include <memory>
#include <string_view>

#include "engine/Forward.h"

class GenericMenuSystemObject;
class GenericMenuSystemUI;
struct GenericMenuSystemSettings;

GenericMenuSystemUI& AddItemMenu(Node& parent);

// For an icon's `menuSystemSettings`: one member of content/menus/items.json, "menus/items#lashes".
std::shared_ptr<GenericMenuSystemSettings> LoadMenuSettings(std::string_view name);

// Makes `item` a prototype that the menu shows as this picture, centred and fitted to a slot. A material of its own
// should be a copy of "materials/item-menu#entry", which clips to the frame.
GenericMenuSystemObject& AddMenuLook(Node& item, const Sprite& picture, std::shared_ptr<Material> material = nullptr);
