/*
 * Builds brush icons, grid pickers, the round palette and striped icons on top of a StationKit. A
 * picker's colours are swatch meshes: FillGrid turns a palette file into settings, a picture and
 * cells in one pass, while AddMakeUpPalette lays out sectors and pans from constants and labels
 * them by colour space. Both pickers start with AddPicker and end with AddKnob, whose drawing
 * takes on the slot's colour through ShowSlotColor. Positions are drawing coordinates in which y
 * grows downwards, yet grid rows count from the bottom.
 */
#include "scenes/paint/PaintIcons.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/Collider.h"
#include "paint/color/ColorDisplays.h"
#include "paint/color/ColorPickerIndicator.h"
#include "paint/color/ColorPickerUniversal.h"
#include "paint/color/MakeUpColorPicker.h"
#include "paint/spray/CanColoring.h"
#include "paint/tools/ToolGUIMakeUpBrush.h"
#include "paint/tools/ToolMakeUp.h"
#include "scenes/paint/LayerMeshes.h"
#include "scenes/paint/Recipes.h"
#include "scenes/paint/Swatches.h"
#include "scenes/salon/StationKit.h"

namespace {

using ColorSpace = MakeUpColorPicker::ColorSpace;

// In the drawings' millimetres.
constexpr Vec2 kGridBottomLeft(-250.0f, -58.0f);
constexpr Vec2 kCellSize(50.0f, 48.0f);
constexpr Vec2 kPaletteCentre(0.0f, -250.0f);
constexpr Vec2 kPatchRadii(88.0f, 158.0f);
constexpr Vec2 kWheelRadii(8.0f, 88.0f);
// Six pans of width 51 run from x = -153 to 153, so the row is centred on x = 0.
constexpr Rect kFirstPan{-153.0f, -64.0f, 51.0f, 46.0f};
constexpr float kSwatchDepth = 1.0f;
constexpr float kKnobDepth = 6.0f;

constexpr Vec3 kGridTargetSize(0.56f, 0.444f, 0.05f);
constexpr Vec3 kGridTargetCentre(0.0f, 0.25f, 0.0f);
constexpr float kPaletteScale = 1.25f;

// Binds the renderer of the "tint" layer to the slot. A drawing without that layer is left as it
// is, so art may omit it.
void ShowSlotColor(Node& drawing, ColorPicker slot) {
    const Node* tint = drawing.Find("tint");
    if (!tint) return;
    ColorPickerMaterialSetter& setter = drawing.Add<ColorPickerMaterialSetter>();
    setter.colorPicker = slot;
    setter.renderers = {tint->Get<Renderer>()};
}

// A picker stands still while its tool is in use, and is never the icon that a station comes back to.
template <class Picker>
Picker& AddPicker(StationKit& kit, ToolType tool, const IconLook& look) {
    Picker& picker = kit.AddIcon<Picker>(tool, look);
    picker.newToolAnimation = nullptr;
    picker.canBeRememberedAsSelectedToolGUI = false;
    picker.decreaseSensitivityToStartDrag = true;
    picker.triggerLookAt = false;
    return picker;
}

// The knob is turned 90 degrees about x and its drawing back by the same angle, so the picture
// keeps its orientation while the indicator's node has turned axes. The scale goes on the drawing
// alone and leaves the knob node as it is.
void AddKnob(ColorPickerIcon& picker, ColorPicker slot, Vec2 at, float scale) {
    Node& knob = StationKit::ArtOf(picker).AddChild("knob", Art::FromDrawing(at.x, at.y, kKnobDepth));
    knob.SetLocalEuler({90.0f, 0.0f, 0.0f});
    picker.colorPickerIndicator = &knob.Add<ColorPickerIndicator>();
    Node& drawing = AddArt(knob, "art/tools/colour-picker-knob");
    drawing.SetLocalEuler({-90.0f, 0.0f, 0.0f});
    drawing.SetLocalScale(scale);
    ShowSlotColor(drawing, slot);
}

// Row 0 is the bottom row, hence -row - 1 to reach a cell's upper edge. Row 0, column 2 starts at
// x = -250 + 2 * 50 = -150 and y = -58 - 48 = -106, and ends at y = -58.
Rect CellArea(int row, int column, int columnsWide = 1) {
    const Vec2 topLeft = kGridBottomLeft + kCellSize * Vec2(column, -row - 1);
    return {topLeft.x, topLeft.y, kCellSize.x * float(columnsWide), kCellSize.y};
}

// A palette file lists its rows from the top. Columns that its colours leave free hold the band, a gradient a row.
// The picture has the cells' pixels, and above them a row of samples for each gradient.
void FillGrid(const Json& json, ColorPickerPaletteSettings& palette, Swatches& swatches) {
    const int columns = palette.compartmentsX;
    const int rows = palette.compartmentsY;
    Image picture(columns, 2 * rows);
    palette.paletteColorsAsGradients.resize(size_t(columns * rows));
    palette.hasGradientSection = json.Has("gradients");

    for (int row = 0; row < rows; ++row) {
        const size_t line = size_t(rows - 1 - row);
        int column = 0;
        for (const Json& entry : json["colors"][line].Items()) {
            const Color color = entry.AsColor();
            picture.At(column, row) = color;
            palette.paletteColorsAsGradients.at(size_t(row * columns + column)) = Gradient(color, color);
            // This colour is an address in the picture: red is the picture's row, green its
            // column, and blue is 0 for a plain cell or 1 for a gradient. Rows, gradient rows
            // included, and columns have to fit in a byte.
            swatches.AddCell(CellArea(row, column), {Color32(uint8_t(row), uint8_t(column), 0)});
            ++column;
        }
        if (!palette.hasGradientSection) continue;

        const Gradient& gradient = palette.gradientSection.emplace_back(Gradient::FromJson(json["gradients"][line]));
        std::vector<Swatches::Label> samples;
        for (int sample = 0; sample < columns; ++sample) {
            // Samples include both ends of the gradient, which takes at least two columns. With 10
            // columns, sample 3 is taken at 3 / 9.
            picture.At(sample, rows + row) = gradient.Evaluate(float(sample) / float(columns - 1));
            samples.push_back({Color32(uint8_t(rows + row), uint8_t(sample), 1)});
        }
        // By now `column` is the number of colours in this line. With 8 colours in 10 columns the
        // bar is two cells wide, but still carries ten samples.
        swatches.AddBar(CellArea(row, column, columns - column), samples);
    }
    palette.paletteTexture = std::make_shared<Texture>(std::move(picture));
}

// Labels count down: an enumerator of value 2 with offset 3 gives (9 - 2 - 3) / MULTIPLIER, and
// each further offset lowers v by one such step.
Swatches::Label LabelOf(ColorSpace first, int offset) {
    return {.v = float(9 - int(first) - offset) / MakeUpColorPicker::MULTIPLIER};
}

// Drawing and collider share one mesh, so a touch hits exactly the shapes shown. The two lists
// grow together and keep matching indices: the patches are 0 and the wheel is 1.
void AddPaletteMesh(MakeUpColorPicker& palette, Node& node, const Swatches& swatches) {
    MeshRenderer& renderer = swatches.ShowOn(node);
    MeshCollider& collider = node.Add<MeshCollider>();
    collider.mesh = renderer.mesh;
    palette.colorMeshFilters.push_back(&renderer);
    palette.paletteColliders.push_back(&collider);
}

}  // namespace

void AddBrushIcon(StationKit& kit, std::string_view art, std::string_view recipe, ColorPicker slot) {
    kit.AddTool<ToolMakeUp>(ToolType::Makeup);
    auto& icon = kit.AddIcon<ToolGUIMakeUpBrush>(ToolType::Makeup, {art});
    icon.brushSetting = LoadRecipe(recipe);
    icon.colorPicker = slot;
    ShowSlotColor(StationKit::ArtOf(icon), slot);
}

void AddGridPicker(StationKit& kit, ToolType tool, ColorPicker slot, std::string_view palette, float scale) {
    auto& picker = AddPicker<ColorPickerUniversal>(kit, tool, {.art = "art/tools/colour-picker-frame", .scale = scale});
    picker.colorPickerType = slot;
    // The knob keeps within the collider, so that has to fit the cells.
    picker.collider->SetEnabled(false);
    picker.collider = &StationKit::ArtOf(picker).Add<BoxCollider>(kGridTargetSize, kGridTargetCentre);
    picker.indicatorMoveSoundC1 = SAEffect::OfClip("sounds/paint/picker-low");
    picker.indicatorMoveSoundC2 = SAEffect::OfClip("sounds/paint/picker-high");
    picker.indicatorGradientLoopSound = SALoop::OfClip("sounds/paint/picker-loop");

    const Json json = Json::Load(palette);
    // FillGrid reads the grid's size from these settings and writes its results back, so the
    // object has to exist first. The picker holds this same object.
    ColorPickerPaletteSettings& settings = *(picker.paletteSettings = std::make_shared<ColorPickerPaletteSettings>());
    settings.gradientRemapCurve = Curve::Load("curves/paint#bandHeight");
    Swatches swatches;
    FillGrid(json, settings, swatches);
    picker.colorMeshFilter =
        &swatches.ShowOn(StationKit::ArtOf(picker).AddChild("cells", Art::FromDrawing(0.0f, 0.0f, kSwatchDepth)));

    // A start is a pair of line from the top and column, turned into the index that the gradients
    // use. With 10 columns and 5 rows, [0, 3] becomes row 4 and index 4 * 10 + 3 = 43.
    for (const Json& start : json["start"].Items()) {
        const int row = settings.compartmentsY - 1 - start[0].Int();
        picker.randomStartingColors.push_back(row * settings.compartmentsX + start[1].Int());
    }
    // The knob begins on the first start listed, so a palette file needs at least one. Division
    // and remainder undo the index: 43 is row 4, column 3.
    const int first = picker.randomStartingColors.at(0);
    AddKnob(picker, slot, CellArea(first / settings.compartmentsX, first % settings.compartmentsX).Center(), 0.9f);
}

void AddMakeUpPalette(StationKit& kit) {
    auto& palette =
        AddPicker<MakeUpColorPicker>(kit, ToolType::Makeup, {.art = "art/tools/palette", .scale = kPaletteScale});
    palette.colorPalette = Texture::Load("art/characters/palettes/a");
    palette.distanceToColorLerp = Curve::Load("curves/paint#wheelShades");

    Swatches patches;
    // Twelve sectors of 30 degrees close the ring, clockwise from patch 0 at the top.
    for (int i = 0; i < 12; ++i) {
        patches.AddSector(kPaletteCentre, kPatchRadii, 30.0f * float(i), 30.0f, LabelOf(ColorSpace::Space1, i));
    }
    for (int i = 0; i < 6; ++i) {
        Rect pan = kFirstPan;
        pan.x += pan.width * float(i);
        patches.AddCell(pan, LabelOf(ColorSpace::Skin1, i));
    }
    Swatches wheel;
    // Three sectors of 120 degrees, centred on 60, 180 and 300, close the wheel. They lie round
    // the origin of the wheel's own node, not round kPaletteCentre.
    for (int i = 0; i < 3; ++i) {
        wheel.AddSector({}, kWheelRadii, 60.0f + 120.0f * float(i), 120.0f, LabelOf(ColorSpace::Pallete1, i));
    }
    const Node& art = StationKit::ArtOf(palette);
    AddPaletteMesh(palette, art.Require("patches"), patches);
    AddPaletteMesh(palette, art.Require("wheel"), wheel);
    // Halfway between the radii 88 and 158 is 123, so the knob starts at (0, -373), in the middle
    // of patch 0.
    AddKnob(palette, ColorPicker::Makeup, kPaletteCentre - Vec2(0.0f, Lerp(kPatchRadii.x, kPatchRadii.y, 0.5f)), 0.7f);
}

// The icon's art must have a "tint" layer here, where ShowSlotColor copes without one.
MeshRenderer& AddStripes(const ToolGUI& icon) {
    Node& tint = StationKit::ArtOf(icon).Require("tint");
    MeshRenderer& renderer = ShowLayerOnQuad(tint);
    renderer.material = Material::Load("materials/paint#stripes");
    tint.Add<TransferCanHeightToUV>().renderers = {&renderer};
    return renderer;
}
