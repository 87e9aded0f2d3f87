/*
 * Looks up the accessory manager in Init, which must therefore run before StartPlacing passes an
 * item on to it.
 */
#include "accessories/box/ToolAccessoryPlacer.h"

#include "accessories/AccessoryManager.h"
#include "core/game/Game.h"

void ToolAccessoryPlacer::Init() {
    Tool::Init();
    _accessoryManager = Game::Instance()->accessoryManager;
}

AccessoryDragging* ToolAccessoryPlacer::StartPlacing(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box) {
    return _accessoryManager->StartPlacing(item, finger, box);
}
