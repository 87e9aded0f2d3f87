#pragma once

#include <memory>
#include <string>
#include <vector>

#include "paint/color/ColorManager.h"
#include "paint/color/ColorPickerIcon.h"

// A picker that takes the pixel under its knob from a picture, whose u runs along world x.
class ToolGUITextureColorPicker : public ColorPickerIcon {
public:
    struct TextureColorPalette {
        std::string name;
        std::shared_ptr<Sprite> sprite;
    };

    void Init() override;
    void Tick() override;
    void Press(STTouch* touch) override;
    void OnStationStart() override;

    void UpdatePalettePixelPosition(const Vec3& worldPos, bool updateIndicatorGui);
    void UpdateActiveGradient();
    void SwapColorPickerDebug(int paletteIndex);

    ColorPicker colorPicker = ColorPicker::Hair;
    SpriteRenderer* colorPalette = nullptr;
    std::vector<TextureColorPalette> colorPalettes;  // for the debug panel

private:
    Color _pixel;
};
