#pragma once

#include <string_view>

class StationKit;

// Each adds the next icon of a station's row. `collection` is such as "catalogue/items#hats".
void AddAccessoryBox(StationKit& kit, std::string_view art, std::string_view collection);
void AddClothesPile(StationKit& kit, std::string_view art, std::string_view collection);
void AddLashBox(StationKit& kit);
