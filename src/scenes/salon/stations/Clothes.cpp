#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillClothes(StationKit& kit) {
    kit.AddIcon(ToolType::ClothChanger, {"art/tools/clothes-pile-shirts"});
    kit.AddIcon(ToolType::ClothChanger, {"art/tools/clothes-pile-dresses"});
}
