#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/math/Curve.h"
#include "paint/color/ColorManager.h"
#include "paint/color/ColorPickerIcon.h"

class SAEffect;
class SALoop;
class SASource;

// The colours of a grid picker. Cell (row, column) has the index row * compartmentsX + column.
struct ColorPickerPaletteSettings {
    std::shared_ptr<Texture> paletteTexture;  // a pixel for each index
    int compartmentsX = 10;
    int compartmentsY = 8;
    bool hasGradientSection = false;
    bool lerpGradientSection = false;
    Curve gradientRemapCurve;               // from the height in the band to the place among its gradients
    std::vector<Gradient> gradientSection;  // from the bottom
    std::vector<Gradient> paletteColorsAsGradients;
};

// A grid of colours with an optional band of root-to-tip gradients. Its mesh names the cells in its vertex colours:
// red is the row, green the column, and any blue marks the band. A cell outside the band has four vertices.
class ColorPickerUniversal : public ColorPickerIcon {
public:
    struct ColorCompartment {
        bool isGradientSection = false;
        Color32 color;
        Color32 initialVertexColorValue;
        std::array<Vec3, 4> vertexPositions;
        Vec3 localPosition;
        size_t setIndex = 0;
    };

    void Setup() override;
    void OnStationStart() override;
    void OnStationUpdate() override;

    void SetupColorCompartments();
    void UpdateSelectedColor(const Vec3& worldPosition);
    void UpdateColorPickerIndicator(const Vec3& worldPos);
    void SetRandomColorPickerPosition();
    [[nodiscard]] Vec3 GetWorldPositionFromCompartment(int compartmentIndex) const;

    ColorPicker colorPickerType = ColorPicker::Hair;
    std::vector<int> randomStartingColors;
    std::shared_ptr<ColorPickerPaletteSettings> paletteSettings;
    MeshRenderer* colorMeshFilter = nullptr;         // beside the knob, unturned and unscaled
    std::shared_ptr<SAEffect> indicatorMoveSoundC1;  // for the lower half of the cells
    std::shared_ptr<SAEffect> indicatorMoveSoundC2;
    std::shared_ptr<SALoop> indicatorGradientLoopSound;

private:
    // -1 when there are no cells.
    [[nodiscard]] int ClosestCompartment(Vec2 local) const;
    void SelectAt(Vec2 local);
    void SelectFromBand(float localY);
    void PlayCellSound(int index);
    void CountDownToFirstColor();

    SASource* _gradientLoopSource = nullptr;
    bool _appearingFirstTime = true;
    float _setRandomColorTime = -1.0f;
    int _previousClosestIndex = -1;
    std::vector<ColorCompartment> _colorCompartments;
    std::optional<Bounds> _gradientsAreaBounds;
};
