#include "paint/color/ColorPickerIcon.h"

#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/physics/Collider.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"

void ColorPickerIcon::Init() {
    ToolGUI::Init();
    _colorPickerBounds = collider->WorldBounds();
}

void ColorPickerIcon::OnStationEnd() {
    ToolGUI::OnStationEnd();
    // Its lift would go unseen, and the record would come to stand for another finger.
    _touch = nullptr;
}

void ColorPickerIcon::TakeTouch(STTouch* touch) {
    _touch = touch;
    if (touch) {
        touch->Used = true;
    } else {
        Game::Instance()->toolManager->SelectTool(tool, false);
    }
}

void ColorPickerIcon::KeepOrReleaseTouch() {
    const Game& game = *Game::Instance();
    if (_touch->State != STTouchState::Release) {
        game.stationManager->DisableStationDragging();
        game.stationManager->DisableCategoryPanelDragging();
        return;
    }
    if (game.toolManager->selectedToolType() != tool) game.toolManager->SelectTool(tool, false);
    _touch = nullptr;
}

Vec3 ColorPickerIcon::Clamped(const Vec3& worldPos, float padding) const {
    const Vec3 low = _colorPickerBounds.Min() + padding;
    const Vec3 high = _colorPickerBounds.Max() - padding;
    return {Clamp(worldPos.x, low.x, high.x), Clamp(worldPos.y, low.y, high.y), worldPos.z};
}
