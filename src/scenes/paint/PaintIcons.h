#pragma once

#include <string_view>

#include "engine/Forward.h"
#include "paint/color/ColorManager.h"
#include "salon/tools/ToolType.h"

class StationKit;
class ToolGUI;

// An icon of the make-up tool with this recipe. Its "tint" layer, if it has one, shows the slot's colour.
void AddBrushIcon(StationKit& kit, std::string_view art, std::string_view recipe, ColorPicker slot);

// A grid of the colours in a file under content/palettes/. Lifting the finger from it selects `tool`.
void AddGridPicker(StationKit& kit, ToolType tool, ColorPicker slot, std::string_view palette, float scale);

// The round palette with the wheel of shades.
void AddMakeUpPalette(StationKit& kit);

// Readies the "tint" layer of an icon to show ten colours along its height.
MeshRenderer& AddStripes(const ToolGUI& icon);
