/*
 * Runs a palette in which a touch picks a colour patch by the v coordinate of the collider it
 * hits, and the colour found for that patch becomes the active gradient. Setup reads the palette
 * picture before it colours the meshes, because the colour lookups go through that picture. A pick
 * of another main colour also gives the spring a new target, and the station update turns the
 * wheel towards it while its three patches blend from the old shades to the new. The opening
 * colour is published at station start, and the knob joins it after a delay.
 */
#include "paint/color/MakeUpColorPicker.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterRendering.h"
#include "core/game/Game.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/Collider.h"
#include "paint/color/ColorPickerIndicator.h"

namespace {

using ColorSpace = MakeUpColorPicker::ColorSpace;

constexpr float TEMP_OPEN_TIME = 0.5f;
constexpr float REVOLUTION = 360.0f;
// Turns that a single pick may add, however far apart the two main colours are.
constexpr int MAX_ONE_CHANGE_STEPS = 3;
// Turns the target may lie ahead of the wheel before rounding, so that quick picks in a row can't
// pile up spin.
constexpr int MAXIMUM_DIFF_STEPS = 4;

constexpr std::array kSpinWheelColorSpaces{ColorSpace::Pallete1, ColorSpace::Pallete2, ColorSpace::Pallete3};
constexpr size_t kWheelMesh = 1;
constexpr int kTopRow = 13;
constexpr int kSpacesInAHalf = 6;
constexpr float kSpringStrength = 100.0f;
constexpr float kSpringDrag = 20.0f;
constexpr float kNearlyAtRest = 0.05f;  // of a turn
constexpr float kRayLength = 20.0f;

}  // namespace

// A cell past the end of the pixels gives black, so a picture that is too small isn't read out of
// range.
Color32 MakeUpColorPicker::ColorPickerPalette::GetColorSpaceColor(ColorSpace space,
                                                                  ColorSpace selectedLowerSpace) const {
    const Int2 cell = GetColorCoord(space, selectedLowerSpace);
    const size_t index = size_t(cell.x + image.width * cell.y);
    return index < image.pixels.size() ? image.pixels[index] : Color32(kBlack);
}

// The copy comes first because colouring writes to the mesh the filter holds, and any other user
// of the original would change with it. Vertices whose v names no space join no group and keep the
// colour they start with.
MakeUpColorPicker::ColorPickerMesh::ColorPickerMesh(MeshRenderer& filter) : _filter(&filter) {
    filter.mesh = filter.mesh->Copy();
    _colors = filter.mesh->Colors();
    _colors.resize(filter.mesh->Positions().size(), kWhite);
    const std::vector<Vec2>& uvs = filter.mesh->Uvs();
    for (size_t vertex = 0; vertex < uvs.size(); ++vertex) {
        const ColorSpace space = GetColorSpaceFromUV(uvs[vertex]);
        if (space != ColorSpace::None) _colorAreas[size_t(space)].push_back(vertex);
    }
}

void MakeUpColorPicker::ColorPickerMesh::ColorMesh(const ColorPickerPalette& palette, ColorSpace lowerSpace) {
    for (int space = 0; space < NUMB_COLOR_SPACES; ++space) {
        ColorMesh(palette.GetColorSpaceColor(ColorSpace(space), lowerSpace), ColorSpace(space));
    }
}

void MakeUpColorPicker::ColorPickerMesh::ColorMesh(std::span<const Color> colors, std::span<const ColorSpace> spaces) {
    for (size_t i = 0; i < spaces.size(); ++i) {
        ColorMesh(colors[i], spaces[i]);
    }
}

// Throws for None, since -1 becomes a huge index. A mesh without the space skips the upload;
// otherwise the whole array goes up, which is why _colors also holds the colours of the other
// patches.
void MakeUpColorPicker::ColorPickerMesh::ColorMesh(const Color& color, ColorSpace space) {
    const std::vector<size_t>& vertices = _colorAreas.at(size_t(space));
    if (vertices.empty()) return;
    for (const size_t vertex : vertices) {
        _colors[vertex] = color;
    }
    _filter->mesh->SetColors(_colors);
}

std::optional<Vec3> MakeUpColorPicker::ColorPickerMesh::GetPosOfColorSpace(ColorSpace space) const {
    if (space == ColorSpace::None || _colorAreas[size_t(space)].empty()) return {};
    const std::vector<size_t>& vertices = _colorAreas[size_t(space)];
    Vec3 sum;
    for (const size_t vertex : vertices) {
        sum += _filter->mesh->Positions()[vertex];
    }
    return _filter->GetNode().PointToWorld(sum / float(vertices.size()));
}

// A v of 0.9 gives 9 - 9 = 0, Space1, and a v of -1.1 gives 9 + 11 = 20, Pallete3. Rounding
// absorbs small errors in v, and the clamp keeps extreme values within int, after which they end
// as None.
ColorSpace MakeUpColorPicker::GetColorSpaceFromUV(Vec2 uv) {
    const int space = 9 - RoundToInt(Clamp(uv.y * MULTIPLIER, -100.0f, 100.0f));
    return space >= 0 && space < NUMB_COLOR_SPACES ? ColorSpace(space) : ColorSpace::None;
}

// Main colours run down column 0 from row 13 to row 2, with their shades in columns 3, 2 and 1 of
// the same row. Pallete2 for Space3 is thus {2, 13 - 2} = {2, 11}. White has no case of its own
// and takes {0, 0} from the default.
Int2 MakeUpColorPicker::GetColorCoord(ColorSpace space, ColorSpace selectedLowerSpace) {
    if (IsLowerColorSpace(space)) return {0, kTopRow - int(space)};
    switch (space) {
        case ColorSpace::Skin1: return {2, 1};
        case ColorSpace::Skin2: return {1, 1};
        case ColorSpace::Skin3: return {0, 1};
        case ColorSpace::Gray: return {1, 0};
        case ColorSpace::Black: return {2, 0};
        case ColorSpace::Pallete1: return {3, kTopRow - int(selectedLowerSpace)};
        case ColorSpace::Pallete2: return {2, kTopRow - int(selectedLowerSpace)};
        case ColorSpace::Pallete3: return {1, kTopRow - int(selectedLowerSpace)};
        default: return {0, 0};
    }
}

// Crossing between the halves, Space1 to Space6 and Space7 to Space12, takes two off. Space1 to
// Space8 is 7 - 2 = 5, but Space6 to Space7 is 1 - 2 = -1, so the caller has to clamp the result.
int MakeUpColorPicker::GetDistanceBetweenSpaces(ColorSpace a, ColorSpace b) {
    const bool sameHalf = int(a) / kSpacesInAHalf == int(b) / kSpacesInAHalf;
    return std::abs(int(a) - int(b)) - (sameHalf ? 0 : 2);
}

void MakeUpColorPicker::Setup() {
    ToolGUI::Setup();
    // The default must be one of the twelve main colours, since the row of the wheel's shades is
    // worked out from it.
    _selectedColorSpace = _selectedLowerColorSpace = defaultSelectedColorSpace;

    const Character* character = Game::Instance()->characterManager->characterInstance;
    const Sprite* own = character ? character->characterRendering->makeupColorPaletteSprite.get() : nullptr;
    _palette.image = (own ? own->texture : colorPalette)->Pixels();
    for (MeshRenderer* filter : colorMeshFilters) {
        _colroPickerMeshs.emplace_back(*filter).ColorMesh(_palette, _selectedLowerColorSpace);
    }
    SetUpWheelColors(_selectedLowerColorSpace);
}

void MakeUpColorPicker::Press(STTouch* touch) {
    ToolGUI::Press(touch);
    TakeTouch(touch);
}

void MakeUpColorPicker::OnStationStart() {
    ToolGUI::OnStationStart();
    // Raising the timer from -1 to 0 starts the count in OpenWhenDue; max keeps the time already
    // counted if the station starts again.
    _colorPickerOpenTime = std::max(_colorPickerOpenTime, 0.0f);
    // The knob moves to the opening colour only later, but a stroke made before then paints with it already.
    if (_colorPickerPendingToOpen) PublishSelectedColor();
}

void MakeUpColorPicker::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    if (_touch) {
        PickUnderTouch();
        KeepOrReleaseTouch();
    }
    SpinWheel(Time::Delta());
    OpenWhenDue(Time::Delta());
}

// The first collider in the list that the ray hits wins, even if another is nearer. A miss leaves
// the colour and the knob alone.
void MakeUpColorPicker::PickUnderTouch() {
    const Ray ray = _touch->ToRay();
    for (Collider* patches : paletteColliders) {
        const std::optional<RayHit> hit = patches->Raycast(ray, kRayLength);
        if (!hit) continue;
        UpdateSeletedColor(GetColorSpaceFromUV(hit->uv));
        PublishSelectedColor();
        UpdatePalettePixelPosition(_touch->ScreenPositionAtZ(GetNode().Position().z), true);
        return;
    }
}

void MakeUpColorPicker::UpdateSeletedColor(ColorSpace space) {
    _selectedColorSpace = space;
    // Skin tones, greys and the wheel's own patches change only the selection, so the wheel keeps
    // the shades of the last main colour.
    if (!IsLowerColorSpace(space) || space == _selectedLowerColorSpace) return;

    const int turns = Clamp(GetDistanceBetweenSpaces(_selectedLowerColorSpace, space), 0, MAX_ONE_CHANGE_STEPS);
    // From rest at 0, two turns put the target at 720. With the wheel at 100, the target at 720
    // and three more turns, ahead is 1700, is cut to 1440 and gives 1540, which rounds to 1440.
    // Whole turns bring the wheel to rest upright.
    const float ahead = std::abs(_springTargetPos + float(turns) * REVOLUTION - _springPosition);
    const float target = _springPosition + std::min(ahead, MAXIMUM_DIFF_STEPS * REVOLUTION);
    _springTargetPos = std::round(target / REVOLUTION) * REVOLUTION;
    _prevDistance = 1.0f;
    // This still needs the old main colour, so that is overwritten only afterwards.
    SetWheelColorTargets(_selectedLowerColorSpace, space);
    _selectedLowerColorSpace = space;
}

void MakeUpColorPicker::SpinWheel(float deltaTime) {
    // The min stops a long frame from reversing the velocity: from 0.05 seconds on, the drag takes
    // all of it.
    _springVelocity -= _springVelocity * std::min(1.0f, deltaTime * kSpringDrag);
    _springVelocity += (_springTargetPos - _springPosition) * kSpringStrength * deltaTime;
    _springPosition += Clamp(_springVelocity * deltaTime, -springMaxSpeed, springMaxSpeed);
    // Taking the same whole turns off both keeps the gap between them: 400 and 720 become 40 and
    // 360.
    const float wholeTurns = std::floor(_springPosition / REVOLUTION) * REVOLUTION;
    _springPosition -= wholeTurns;
    _springTargetPos -= wholeTurns;

    // More than a turn left counts as 1, so the blend starts to move only in the last turn.
    const float distance = Clamp01((_springTargetPos - _springPosition) / REVOLUTION);
    // Keeping the smallest distance of this spin stops the shades from running back when the
    // spring swings past its target.
    _prevDistance = std::min(_prevDistance, distance);
    if (distance > kNearlyAtRest) {
        UpdateColorInWheel(distanceToColorLerp.Evaluate(_prevDistance));
    } else if (_spinWheelCurrentColors != _spinWheelTargetColors) {
        // Some neighbours earn no turn at all.
        _spinWheelStartColors = _spinWheelTargetColors;
        // With start and target equal, the blend lands exactly on the target, so the comparison
        // above fails from the next frame on and the mesh isn't coloured again.
        UpdateColorInWheel(1.0f);
    }
    colorMeshFilters[kWheelMesh]->GetNode().SetLocalEuler({0.0f, 0.0f, _springPosition});
}

void MakeUpColorPicker::OpenWhenDue(float deltaTime) {
    if (!_colorPickerPendingToOpen || _colorPickerOpenTime < 0.0f) return;
    _colorPickerOpenTime += deltaTime;
    if (_colorPickerOpenTime < TEMP_OPEN_TIME) return;
    // Repeats each frame until the icon has its size. It reads the current selection, so a colour
    // picked during the wait is kept.
    PublishSelectedColor();
    // The patches are in their places only once the icon has finished growing.
    if (IsChangingSize()) return;
    _colorPickerPendingToOpen = false;
    UpdatePalettePixelPosition(GetPosOfColorSpace(_selectedColorSpace), true);
}

void MakeUpColorPicker::PublishSelectedColor() {
    UpdateActiveGradient(_palette.GetColorSpaceColor(_selectedColorSpace, _selectedLowerColorSpace));
}

void MakeUpColorPicker::UpdateActiveGradient(const Color& color) {
    Game::Instance()->colorManager->SetActiveGradient(colorPicker, Gradient(color, color), false);
}

void MakeUpColorPicker::UpdatePalettePixelPosition(const Vec3& worldPos, bool updateIndicator) {
    if (updateIndicator) colorPickerIndicator->OnTouchUpdate({Vec2(Clamped(worldPos)), PickerBounds().center.z});
}

// The first mesh that has the space decides; if none has it, the result is the origin.
Vec3 MakeUpColorPicker::GetPosOfColorSpace(ColorSpace space) const {
    for (const ColorPickerMesh& mesh : _colroPickerMeshs) {
        if (const std::optional<Vec3> position = mesh.GetPosOfColorSpace(space)) return *position;
    }
    return {};
}

MakeUpColorPicker::WheelColors MakeUpColorPicker::ShadesOf(ColorSpace lowerSpace) const {
    WheelColors shades;
    for (size_t i = 0; i < shades.size(); ++i) {
        shades[i] = _palette.GetColorSpaceColor(kSpinWheelColorSpaces[i], lowerSpace);
    }
    return shades;
}

void MakeUpColorPicker::SetUpWheelColors(ColorSpace lowerSpace) {
    // With all three equal, SpinWheel finds nothing to blend before the first pick.
    _spinWheelStartColors = _spinWheelTargetColors = _spinWheelCurrentColors = ShadesOf(lowerSpace);
}

void MakeUpColorPicker::SetWheelColorTargets(ColorSpace from, ColorSpace to) {
    _spinWheelStartColors = ShadesOf(from);
    _spinWheelTargetColors = ShadesOf(to);
}

void MakeUpColorPicker::UpdateColorInWheel(float newShare) {
    for (size_t i = 0; i < _spinWheelCurrentColors.size(); ++i) {
        _spinWheelCurrentColors[i] = Lerp(_spinWheelStartColors[i], _spinWheelTargetColors[i], newShare);
    }
    _colroPickerMeshs[kWheelMesh].ColorMesh(_spinWheelCurrentColors, kSpinWheelColorSpaces);
}
