#pragma once

#include <string_view>

#include "engine/scene/Template.h"
#include "salon/tools/ToolType.h"

class StationKit;
class Tool;

// The tools that stand at more than one station. Each serves the hair that its type is for: the head's or the beard.
void AddBrushTool(StationKit& kit, ToolType type);
void AddScissorsTool(StationKit& kit, ToolType type);
void AddTrimmerTool(StationKit& kit, ToolType type);
void AddRazorTool(StationKit& kit, ToolType type);
void AddLotionTool(StationKit& kit, ToolType type);

// How the character mostly takes what a tool has done.
enum class Reaction { Doubtful, Pleased, Delighted };
void LetReact(Tool& tool, Reaction reaction);

// A member of "trails" in content/hair/tools.json.
Template<TrailRenderer> TrailOf(std::string_view name);
