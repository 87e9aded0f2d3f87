/*
 * Sets up one tool with its trail and icon; no station class is made here, so a plain Station
 * serves.
 */
#include "hair/tools/styling/ToolBand.h"
#include "scenes/hair/HairTools.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillBands(StationKit& kit) {
    auto& band = kit.AddTool<ToolBand>(ToolType::Band, {"sounds/tools/band-select", "sounds/tools/band-deselect"});
    band.toolTrailPrefab = TrailOf("band");
    kit.AddIcon(ToolType::Band, {"art/tools/band"});
}
