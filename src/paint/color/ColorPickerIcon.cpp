/*
 * Handles the finger on a colour picker's icon: TakeTouch claims it, KeepOrReleaseTouch follows it
 * until it lifts, and Clamped keeps its point inside the picker.
 */
#include "paint/color/ColorPickerIcon.h"

#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/physics/Collider.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"

namespace {

Mat4 ParentToWorld(const Node& node) {
    return node.Parent() ? node.Parent()->LocalToWorld() : Mat4(1.0f);
}

}  // namespace

void ColorPickerIcon::Init() {
    ToolGUI::Init();
    // Measured once and stored relative to the parent, so the icon's own later scaling does not
    // alter the bounds.
    _colorPickerBounds = collider->WorldBounds().Transformed(glm::inverse(ParentToWorld(GetNode())));
}

Bounds ColorPickerIcon::PickerBounds() const {
    return _colorPickerBounds.Transformed(ParentToWorld(GetNode()));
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
    // Needs a held touch; callers test _touch first.
    if (_touch->State != STTouchState::Release) {
        game.stationManager->DisableStationDragging();
        game.stationManager->DisableCategoryPanelDragging();
        return;
    }
    if (game.toolManager->selectedToolType() != tool) game.toolManager->SelectTool(tool, false);
    // Dropped after the lift, so the next frame does not handle it again.
    _touch = nullptr;
}

Vec3 ColorPickerIcon::Clamped(const Vec3& worldPos, float padding) const {
    // Edges at -1 and 1 with a padding of 0.04 give a range from -0.96 to 0.96.
    const Vec3 low = PickerBounds().Min() + padding;
    const Vec3 high = PickerBounds().Max() - padding;
    return {Clamp(worldPos.x, low.x, high.x), Clamp(worldPos.y, low.y, high.y), worldPos.z};
}
