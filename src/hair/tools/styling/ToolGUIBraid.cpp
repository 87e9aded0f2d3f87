/*
 * Puts this icon's braid kind into the shared braider before the base class handles a press or
 * selection. Setup must run first, and comparing kinds tells apart icons with the same tool type.
 */
#include "hair/tools/styling/ToolGUIBraid.h"

#include "core/sound/AudioManager.h"
#include "salon/tools/ToolManager.h"

void ToolGUIBraid::Setup() {
    ToolGUI::Setup();
    _toolBraid = dynamic_cast<ToolBraider*>(_toolManager->ToolTypeToTool(ToolType::Braider));
}

void ToolGUIBraid::Press(STTouch* touch) {
    SetBraidType();
    ToolGUI::Press(touch);
}

void ToolGUIBraid::AnimateSelectGUI() {
    SetBraidType();
    AudioManager::PlayEffect(braidType.IsBig() ? _toolBraid->bigSelectSound : _toolBraid->smallSelectSound);
    ToolGUI::AnimateSelectGUI();
}

bool ToolGUIBraid::IsSelectedTool(ToolType type) const {
    return type == tool && _toolBraid->activeBraidType == braidType;
}
