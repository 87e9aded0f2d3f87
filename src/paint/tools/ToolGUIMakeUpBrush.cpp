/*
 * Hands an icon's brush and colour slot to the shared make-up tool when the icon is pressed or
 * shown as selected, before the base class acts. Its sounds are panned to where the icon stands on
 * the screen.
 */
#include "paint/tools/ToolGUIMakeUpBrush.h"

#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "engine/gfx/Camera.h"
#include "paint/tools/ToolMakeUp.h"
#include "render/scene/CameraManager.h"
#include "salon/tools/ToolManager.h"

void ToolGUIMakeUpBrush::Press(STTouch* touch) {
    SetMakeUpBrush();
    ToolGUI::Press(touch);
}

void ToolGUIMakeUpBrush::AnimateSelectGUI() {
    SetMakeUpBrush();
    ToolGUI::AnimateSelectGUI();
    PlayAtIcon(brushSetting->audio.select);
}

void ToolGUIMakeUpBrush::AnimateUnselectGUI() {
    ToolGUI::AnimateUnselectGUI();
    PlayAtIcon(brushSetting->audio.deselect);
}

bool ToolGUIMakeUpBrush::IsSelectedTool(ToolType type) const {
    // The tool type alone is not enough, since icons with different brushes can share the tool.
    return type == tool && MakeupTool().IsSelected(brushSetting.get());
}

void ToolGUIMakeUpBrush::SetMakeUpBrush() {
    MakeupTool().SelectBrush(brushSetting, colorPicker);
}

ToolMakeUp& ToolGUIMakeUpBrush::MakeupTool() {
    // Throws std::bad_cast if the tool is of another type.
    return dynamic_cast<ToolMakeUp&>(*Game::Instance()->toolManager->ToolTypeToTool(ToolType::Makeup));
}

void ToolGUIMakeUpBrush::PlayAtIcon(const std::shared_ptr<SAEffect>& sound) const {
    const Camera& camera = *Game::Instance()->cameraManager->mainCamera;
    // The pan is taken from a screen x, so the icon's world position is projected first.
    AudioManager::PlayEffect(sound, AudioManager::GetPan(camera.WorldToScreen(GetNode().Position()).x));
}
