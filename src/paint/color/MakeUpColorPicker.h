#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/math/Curve.h"
#include "paint/color/ColorManager.h"
#include "paint/color/ColorPickerIcon.h"

// The make-up palette: twelve main colours, three skin tones, white, grey and black, and a wheel with three shades of
// the chosen main colour, which spins to new shades when that changes. Meshes and colliders carry their colour space
// in v, as (9 - space) / 10.
class MakeUpColorPicker : public ColorPickerIcon {
public:
    enum class ColorSpace {
        None = -1,
        Space1,
        Space2,
        Space3,
        Space4,
        Space5,
        Space6,
        Space7,
        Space8,
        Space9,
        Space10,
        Space11,
        Space12,
        Skin1,
        Skin2,
        Skin3,
        White,
        Gray,
        Black,
        Pallete1,
        Pallete2,
        Pallete3,
    };
    static constexpr int NUMB_COLOR_SPACES = 21;
    static constexpr float MULTIPLIER = 10.0f;

    // The palette's picture: a row for each main colour and its shades, from the top, then skin tones, then greys.
    struct ColorPickerPalette {
        [[nodiscard]] Color32 GetColorSpaceColor(ColorSpace space, ColorSpace selectedLowerSpace) const;

        Image image;
    };

    // One of the display meshes, with its vertices grouped by space. It colours a copy of the mesh.
    class ColorPickerMesh {
    public:
        explicit ColorPickerMesh(MeshRenderer& filter);

        void ColorMesh(const ColorPickerPalette& palette, ColorSpace lowerSpace);
        void ColorMesh(std::span<const Color> colors, std::span<const ColorSpace> spaces);
        void ColorMesh(const Color& color, ColorSpace space);
        // The middle of its vertices, in the world.
        [[nodiscard]] std::optional<Vec3> GetPosOfColorSpace(ColorSpace space) const;

    private:
        MeshRenderer* _filter;
        std::vector<Color32> _colors;
        std::array<std::vector<size_t>, NUMB_COLOR_SPACES> _colorAreas;
    };

    void Setup() override;
    void Press(STTouch* touch) override;
    void OnStationStart() override;
    void OnStationUpdate() override;

    static ColorSpace GetColorSpaceFromUV(Vec2 uv);
    static Int2 GetColorCoord(ColorSpace space, ColorSpace selectedLowerSpace);
    static bool IsLowerColorSpace(ColorSpace space) {
        return space >= ColorSpace::Space1 && space <= ColorSpace::Space12;
    }
    static int GetDistanceBetweenSpaces(ColorSpace a, ColorSpace b);

    void UpdateSeletedColor(ColorSpace space);
    void UpdateActiveGradient(const Color& color);
    void UpdatePalettePixelPosition(const Vec3& worldPos, bool updateIndicator);
    [[nodiscard]] Vec3 GetPosOfColorSpace(ColorSpace space) const;

    std::vector<MeshRenderer*> colorMeshFilters;  // the second is the wheel
    std::shared_ptr<Texture> colorPalette;        // for a model without a palette of its own
    std::vector<Collider*> paletteColliders;
    ColorSpace defaultSelectedColorSpace = ColorSpace::Space1;
    ColorPicker colorPicker = ColorPicker::Makeup;
    Curve distanceToColorLerp;     // from the part of a turn that is left to the share of the new shades
    float springMaxSpeed = 90.0f;  // degrees a frame

private:
    using WheelColors = std::array<Color, 3>;

    void PickUnderTouch();
    void PublishSelectedColor();
    void SpinWheel(float deltaTime);
    void OpenWhenDue(float deltaTime);
    [[nodiscard]] WheelColors ShadesOf(ColorSpace lowerSpace) const;
    void SetUpWheelColors(ColorSpace lowerSpace);
    void SetWheelColorTargets(ColorSpace from, ColorSpace to);
    void UpdateColorInWheel(float newShare);

    ColorSpace _selectedLowerColorSpace = ColorSpace::Space1;
    ColorSpace _selectedColorSpace = ColorSpace::Space1;
    bool _colorPickerPendingToOpen = true;
    float _colorPickerOpenTime = -1.0f;
    ColorPickerPalette _palette;
    std::vector<ColorPickerMesh> _colroPickerMeshs;
    WheelColors _spinWheelStartColors;
    WheelColors _spinWheelTargetColors;
    WheelColors _spinWheelCurrentColors;
    float _springPosition = 0.0f;
    float _springTargetPos = 0.0f;
    float _springVelocity = 0.0f;
    float _prevDistance = 0.0f;
};
