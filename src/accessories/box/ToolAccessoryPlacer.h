#pragma once

#include "salon/tools/Tool.h"

class Accessory;
class AccessoryDragging;
class AccessoryManager;
class ToolGUIAccessoryPlacer;

// The tool of the accessory boxes. It only hands their items to the accessory manager.
class ToolAccessoryPlacer : public Tool {
public:
    void Init() override;
    AccessoryDragging* StartPlacing(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box);

private:
    AccessoryManager* _accessoryManager = nullptr;
};
