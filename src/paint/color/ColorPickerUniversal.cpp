/*
 * Turns a point on a palette mesh into the active colour of a slot. Setup reads a grid address
 * from each vertex colour and builds the cells and the box of the gradient band. A finger, or the
 * timer that picks a starting colour, then goes through UpdateSelectedColor to SelectAt, which
 * chooses the band or the nearest cell and writes to the colour manager. The knob is moved
 * separately, to the same point.
 */
#include "paint/color/ColorPickerUniversal.h"

#include "core/game/Game.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "core/util/Utils.h"
#include "engine/base/Time.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "paint/color/ColorPickerIndicator.h"

namespace {

constexpr float kBoundsPadding = 0.04f;
constexpr float kBandMargin = 0.005f;
constexpr int kBandColumn = 9;
constexpr int kBandTopRow = 3;
constexpr float kFirstColorDelay = 0.05f;
constexpr float kReleaseVolume = 0.2f;
constexpr int kOctave = 12;

bool IsInBand(Color32 address) {
    // Row 2 of column 9 belongs to the band, while row 4 does so only if its blue is not zero.
    return address.b != 0 || (address.r <= kBandTopRow && address.g == kBandColumn);
}

}  // namespace

void ColorPickerUniversal::Setup() {
    ToolGUI::Setup();
    SetupColorCompartments();
}

void ColorPickerUniversal::SetupColorCompartments() {
    const ColorPickerPaletteSettings& palette = *paletteSettings;
    // The vertex colours are addresses until this method replaces them with palette colours. It
    // works on a copy, so the mesh it was given keeps its addresses.
    const std::shared_ptr<Mesh> mesh = colorMeshFilter->mesh->Copy();
    const std::vector<Color32>& pixels = palette.paletteTexture->Pixels().pixels;
    _colorCompartments.assign(size_t(palette.compartmentsX * palette.compartmentsY), {});
    _gradientsAreaBounds.reset();

    std::vector<Color32> colors;
    for (size_t vertex = 0; vertex < mesh->Positions().size(); ++vertex) {
        const Vec3& position = mesh->Positions()[vertex];
        const Color32 address = mesh->Colors().at(vertex);
        // Red is the row and green the column: with 10 cells to a row, red 2 and green 3 give 23.
        const size_t index = size_t(address.r * palette.compartmentsX + address.g);
        colors.push_back(pixels.at(index));

        if (palette.hasGradientSection && IsInBand(address)) {
            // The band may take its colours from pixels above the grid's own.
            if (index < _colorCompartments.size()) _colorCompartments[index].isGradientSection = true;
            // Starts as a point at the first band vertex, so the box does not take in the origin.
            if (!_gradientsAreaBounds) _gradientsAreaBounds = Bounds{position, {}};
            _gradientsAreaBounds->Include(position);
            continue;
        }
        ColorCompartment& cell = _colorCompartments.at(index);
        // The first vertex to arrive gives the cell its colour.
        if (cell.setIndex == 0) {
            cell.color = pixels[index];
            cell.initialVertexColorValue = address;
        }
        cell.vertexPositions.at(cell.setIndex++) = position;
        // Each vertex adds its share of the average, so the sum is the cell's centre once all its
        // places are filled. With four places, x values of 0, 0, 1 and 1 give 0.5. One vertex too
        // many makes at() throw.
        cell.localPosition += position / float(cell.vertexPositions.size());
    }
    // Widens the box a little, so that a point right at the band's edge still counts.
    if (_gradientsAreaBounds) _gradientsAreaBounds->extents += kBandMargin;
    mesh->SetColors(colors);
    colorMeshFilter->mesh = mesh;
}

void ColorPickerUniversal::OnStationStart() {
    ToolGUI::OnStationStart();
    if (!_appearingFirstTime) return;
    // Not by way of the world, for the icon may have no size yet.
    SelectAt(colorPickerIndicator->GetNode().LocalPosition() - colorMeshFilter->GetNode().LocalPosition());
    // The colour under the knob serves until this delay has run out.
    _setRandomColorTime = kFirstColorDelay;
}

void ColorPickerUniversal::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (_touch) {
        const Vec3 point = Clamped(_touch->ScreenPositionAtZ(colorMeshFilter->GetNode().Position().z), kBoundsPadding);
        UpdateSelectedColor(point);
        UpdateColorPickerIndicator(point);
        // Has to come last: it may clear _touch, and the selection above still reads the touch's
        // state to play the release sound.
        KeepOrReleaseTouch();
    }
    CountDownToFirstColor();
}

void ColorPickerUniversal::CountDownToFirstColor() {
    // A negative time means that nothing is pending. The countdown also waits while the icon
    // changes size, because the position chosen at its end passes through world space.
    if (_setRandomColorTime < 0.0f || IsChangingSize()) return;
    // From 0.05, frames of 0.02 seconds leave 0.03, 0.01 and then -0.01, so the colour is set in
    // the third.
    _setRandomColorTime -= Time::Delta();
    if (_setRandomColorTime >= 0.0f) return;
    SetRandomColorPickerPosition();
    _setRandomColorTime = -1.0f;
    _appearingFirstTime = false;
}

void ColorPickerUniversal::SetRandomColorPickerPosition() {
    // Without a list of starting cells, the knob's own place decides.
    const Vec3 position = randomStartingColors.empty()
                              ? colorPickerIndicator->GetNode().Position()
                              : GetWorldPositionFromCompartment(Utils::GetRandomElement(randomStartingColors));
    UpdateSelectedColor(position);
    UpdateColorPickerIndicator(position);
}

Vec3 ColorPickerUniversal::GetWorldPositionFromCompartment(int compartmentIndex) const {
    return colorMeshFilter->GetNode().PointToWorld(_colorCompartments.at(size_t(compartmentIndex)).localPosition);
}

void ColorPickerUniversal::UpdateColorPickerIndicator(const Vec3& worldPos) {
    colorPickerIndicator->OnTouchUpdate({Vec2(Clamped(worldPos)), colorMeshFilter->GetNode().Position().z});
}

void ColorPickerUniversal::UpdateSelectedColor(const Vec3& worldPosition) {
    SelectAt(colorMeshFilter->GetNode().PointToLocal(worldPosition));
}

void ColorPickerUniversal::SelectAt(Vec2 local) {
    const int index = ClosestCompartment(local);
    // A palette without any usable cell selects nothing, not even from its band.
    if (index < 0) return;
    // Tests at the box's own depth, so only x and y decide.
    if (_gradientsAreaBounds && _gradientsAreaBounds->Contains({local, _gradientsAreaBounds->center.z})) {
        SelectFromBand(local.y);
        return;
    }
    const std::vector<Gradient>& colors = paletteSettings->paletteColorsAsGradients;
    // The grid may have more cells than there are gradients; the surplus ones leave the colour as
    // it is.
    if (size_t(index) >= colors.size()) return;
    Game::Instance()->colorManager->SetActiveGradient(colorPickerType, colors[size_t(index)], false);
    PlayCellSound(index);
}

int ColorPickerUniversal::ClosestCompartment(Vec2 local) const {
    int closest = -1;
    float least = kInfinity;
    for (size_t i = 0; i < _colorCompartments.size(); ++i) {
        const ColorCompartment& cell = _colorCompartments[i];
        const float distance = Distance(Vec2(cell.localPosition), local);
        // Band cells and cells without vertices have no centre to compare with. On a tie the lower
        // index wins.
        if (cell.isGradientSection || cell.setIndex == 0 || distance >= least) continue;
        least = distance;
        closest = int(i);
    }
    return closest;
}

void ColorPickerUniversal::SelectFromBand(float localY) {
    const ColorPickerPaletteSettings& palette = *paletteSettings;
    const std::vector<Gradient>& band = palette.gradientSection;
    const float height = InverseLerp(_gradientsAreaBounds->Min().y, _gradientsAreaBounds->Max().y, localY);
    // The band must hold at least one gradient, or size() - 1 wraps round. With five gradients and
    // a curve value of 0.6, the place is 2.4: blending mixes 0.4 of the fourth into the third, and
    // rounding takes the third.
    const float place = Lerp(0.0f, float(band.size() - 1), palette.gradientRemapCurve.Evaluate(height));

    ColorManager& bus = *Game::Instance()->colorManager;
    if (palette.lerpGradientSection) {
        const size_t below = size_t(place);
        // At the very top there is no next gradient, so the last one is paired with itself.
        const Gradient& above = band[std::min(below + 1, band.size() - 1)];
        bus.SetActiveGradient(colorPickerType, Utils::Gradient::LerpNoAlpha(band[below], above, place - float(below)),
                              true);
    } else {
        bus.SetActiveGradient(colorPickerType, band[size_t(RoundToInt(place))], true);
    }
    // A colour set by the timer has no finger behind it and makes no sound.
    if (!_touch) return;
    _gradientLoopSource = AudioManager::PlayLoop(indicatorGradientLoopSound, _gradientLoopSource,
                                                 AudioManager::GetPan(_touch->Position.x));
}

void ColorPickerUniversal::PlayCellSound(int index) {
    // A finger held within one cell sounds once, but a release is heard even in the same cell.
    if (!_touch || (index == _previousClosestIndex && _touch->State == STTouchState::Hold)) return;
    _previousClosestIndex = index;

    const ColorPickerPaletteSettings& palette = *paletteSettings;
    const bool released = _touch->State == STTouchState::Release;
    const bool lowerHalf = size_t(index) < palette.paletteColorsAsGradients.size() / 2;
    // The note rises with row and column: with 10 cells to a row, index 23 gives 2 + 3 = 5, and -7
    // on release.
    const int note = index / palette.compartmentsX + index % palette.compartmentsX - (released ? kOctave : 0);
    AudioManager::PlayEffect(lowerHalf ? indicatorMoveSoundC1 : indicatorMoveSoundC2,
                             AudioManager::GetPan(_touch->Position.x), released ? kReleaseVolume : 1.0f,
                             AudioManager::GetMusicalPitch(float(note)));
}
