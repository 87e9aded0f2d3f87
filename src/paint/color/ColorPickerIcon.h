#pragma once

#include "engine/math/Geometry.h"
#include "salon/tools/ToolGUI.h"

class ColorPickerIndicator;

// What the three colour pickers share: an icon on which a finger drags a knob.
class ColorPickerIcon : public ToolGUI {
public:
    // The picker must be in its place, at full scale.
    void Init() override;
    void OnStationEnd() override;

    ColorPickerIndicator* colorPickerIndicator = nullptr;

protected:
    // Claims the finger; without one, the tool is selected at once.
    void TakeTouch(STTouch* touch);
    // Keeps the held finger from dragging the strip or the shelf. When it lifts, the icon's tool is selected.
    void KeepOrReleaseTouch();
    // Moves x and y into the picker, `padding` away from its edges.
    [[nodiscard]] Vec3 Clamped(const Vec3& worldPos, float padding = 0.0f) const;
    // In the world, as it is when it has grown in.
    [[nodiscard]] Bounds PickerBounds() const;

private:
    Bounds _colorPickerBounds;  // in the parent's space, which follows the window's shape
};
