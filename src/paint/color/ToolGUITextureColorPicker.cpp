/*
 * Turns the knob's place over a picture into a colour: the clamped point is scaled to a pixel,
 * which is kept in _pixel and then set as the active gradient. UpdatePalettePixelPosition
 * therefore has to run before UpdateActiveGradient, both at station start and while a touch is
 * held. Releasing the touch selects the tool and leaves the last colour in force.
 */
#include "paint/color/ToolGUITextureColorPicker.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterRendering.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "paint/color/ColorPickerIndicator.h"
#include "salon/tools/ToolManager.h"

void ToolGUITextureColorPicker::Init() {
    ColorPickerIcon::Init();
    const Character* character = Game::Instance()->characterManager->characterInstance;
    if (character && character->characterRendering->makeupColorPaletteSprite) {
        colorPalette->sprite = character->characterRendering->makeupColorPaletteSprite;
    }

    DebugGUI* debug = DebugGUI::Instance();
    if (!debug) return;
    // The names keep the order of colorPalettes, because SwapColorPickerDebug uses the chosen
    // index as it is.
    std::vector<std::string> names;
    for (const TextureColorPalette& palette : colorPalettes) {
        names.push_back(palette.name);
    }
    debug->Dropdown("Makeup Palette", names, {this, &ToolGUITextureColorPicker::SwapColorPickerDebug});
}

void ToolGUITextureColorPicker::Tick() {
    ToolGUI::Tick();
    if (!_touch) return;
    if (_touch->State == STTouchState::Release) {
        _toolManager->SelectTool(tool, false);
    } else {
        UpdatePalettePixelPosition(_touch->ScreenPositionAtZ(PickerBounds().center.z), true);
        UpdateActiveGradient();
    }
    KeepOrReleaseTouch();
}

void ToolGUITextureColorPicker::Press(STTouch* touch) {
    ToolGUI::Press(touch);
    TakeTouch(touch);
}

void ToolGUITextureColorPicker::OnStationStart() {
    ToolGUI::OnStationStart();
    // Reads the colour where the knob already stands, so the knob itself needn't move.
    UpdatePalettePixelPosition(colorPickerIndicator->GetNode().Position(), false);
    UpdateActiveGradient();
}

void ToolGUITextureColorPicker::UpdatePalettePixelPosition(const Vec3& worldPos, bool updateIndicatorGui) {
    const Vec2 point = Clamped(worldPos);
    if (updateIndicatorGui) colorPickerIndicator->OnTouchUpdate({point, PickerBounds().center.z});

    const Image& picture = colorPalette->sprite->texture->Pixels();
    // A point a quarter of the way across a picture 200 pixels wide gives 0.25 * 200 = 50. The
    // bounds need a width and height above zero.
    const Vec2 fraction = (point - Vec2(PickerBounds().Min())) / Vec2(PickerBounds().Size());
    // At the far edges this is one past the last pixel, which At clamps.
    _pixel = picture.At(RoundToInt(fraction.x * float(picture.width)), RoundToInt(fraction.y * float(picture.height)));
}

void ToolGUITextureColorPicker::UpdateActiveGradient() {
    Game::Instance()->colorManager->SetActiveGradient(colorPicker, Gradient(_pixel, _pixel), false);
}

// Throws for an index outside the list. _pixel keeps the old picture's colour until
// UpdatePalettePixelPosition runs again.
void ToolGUITextureColorPicker::SwapColorPickerDebug(int paletteIndex) {
    colorPalette->sprite = colorPalettes.at(size_t(paletteIndex)).sprite;
}
