#include "scenes/salon/StationKit.h"
#include "scenes/salon/stations/Stations.h"

void FillPhoto(StationKit& kit) {
    kit.AddIcon(ToolType::PhotoBackgroundSelector, {"art/tools/backdrop-machine"});
    kit.AddIcon(ToolType::Photo, {"art/tools/camera"});
    kit.AddIcon(ToolType::PhotoFaceChanger, {"art/tools/pose-changer"});
}
