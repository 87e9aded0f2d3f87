#include "hair/ribbon/CustomLineRenderer.h"

#include "core/boot/SharedGameState.h"
#include "core/game/AnimationCurveManager.h"
#include "engine/math/Random.h"
#include "hair/ribbon/HairRenderer.h"

namespace {

static_assert(CustomLineRenderer::vertexCount == SharedGameState::numberOfPointsPerHair);

constexpr size_t kPoints = CustomLineRenderer::vertexCount;
constexpr size_t kLastPoint = kPoints - 1;
constexpr int kAtlasColumns = 32;
constexpr int kAtlasRows = 8;
constexpr int kBraidRow = 4;
constexpr int kAfroRow = 6;
constexpr float kCellWidth = 1.0f / kAtlasColumns;
constexpr float kCellHeight = 1.0f / kAtlasRows;
constexpr float kShadowLevels = 10.0f;
constexpr float kLowestShadowCode = 3.0f;

// The first of the highlight map's three columns for a height in the atlas. It goes by each point's own height, so the
// root of a lock shines as the row below it does.
int HighlightColumn(float v) {
    if (v <= 0.25f) return 3;
    if (v <= 0.5f) return 15;
    if (v <= 0.75f) return 9;
    if (v <= 0.875f) return 12;
    if (v <= 1.0f) return 6;
    return 9;
}

// How far up the afro cell each ribbon point lies. It runs back and forth, so that curls stay round on long strands.
constexpr std::array<std::array<float, kPoints>, 2> kFoldedPuff{{
    {0, 0.06f, 0.18f, 0.3f, 0.42f, 0.54f, 0.66f, 0.78f, 0.66f, 0.54f, 0.42f, 0.3f, 0.42f, 0.54f, 0.66f, 0.78f, 0.89f,
     1},
    {0, 0.06f, 0.24f, 0.42f, 0.6f, 0.78f, 0.6f, 0.42f, 0.24f, 0.42f, 0.6f, 0.78f, 0.6f, 0.42f, 0.54f, 0.68f, 0.84f, 1},
}};

// The colour at a fractional ribbon point.
Color32 ColorAt(std::span<const Color32> colors, float point) {
    const size_t below = std::min(size_t(std::max(point, 0.0f)), kLastPoint);
    const size_t above = std::min(below + 1, kLastPoint);
    return LerpUnclamped(colors[2 * below], colors[2 * above], point - float(below));
}

}  // namespace

CustomLineRenderer::CustomLineRenderer()
    : randomWidthGrow01(Random::Range(0.5f, 1.0f)), _uvHighlightRandom(Random::Range(0, 3)) {}

std::span<Color32, CustomLineRenderer::kMeshVertices> CustomLineRenderer::Colors() const {
    return SliceOf(hairRenderer->colors);
}

std::span<Vec3, CustomLineRenderer::kMeshVertices> CustomLineRenderer::Vertices() const {
    return SliceOf(hairRenderer->vertices);
}

void CustomLineRenderer::HideVerts(float z) {
    for (Vec3& vertex : Vertices()) {
        vertex.z = z;
    }
    hairRenderer->SetDirtyVertices();
}

void CustomLineRenderer::SetRootColor(Color32 color) {
    hairRenderer->rootColors[size_t(rootColorIndexOffset)] = color;
    hairRenderer->SetDirtyColors();
}

void CustomLineRenderer::SetRootFilter(float filter) {
    float& stored = hairRenderer->rootFilters[size_t(rootColorIndexOffset)];
    if (std::exchange(stored, filter) != filter) hairRenderer->SetDirtyUv3s();
}

void CustomLineRenderer::RemapColorDueToCutAtPercentage(float percentage) {
    const auto colors = Colors();
    // From the tip, so that it only reads what it has not yet written.
    for (size_t i = kPoints; i-- > 0;) {
        colors[2 * i] = colors[2 * i + 1] = ColorAt(colors, float(i) * percentage);
    }
    hairRenderer->SetDirtyColors();
}

void CustomLineRenderer::RemapColorGrowthAtPercentage(float percentage, std::span<const Color32> meshColors,
                                                      float lerp) {
    const auto colors = Colors();
    for (size_t i = 0; i < kPoints; ++i) {
        const Color32 target = ColorAt(meshColors, float(i) * std::min(percentage, 2.0f));
        colors[2 * i] = colors[2 * i + 1] = Lerp(colors[2 * i], target, lerp);
    }
    hairRenderer->SetDirtyColors();
}

void CustomLineRenderer::SetCurlFrame(int frame) {
    _index = std::max(frame, 0);
    UpdateCurls();
}

void CustomLineRenderer::UpdateCurls() {
    const int row = _index / kAtlasColumns % kAtlasRows;
    const bool braid = row == kBraidRow;
    const float left = braid ? hairTypeVarietyUVOffset : float(_index % kAtlasColumns) * kCellWidth;
    const float bottom = 1.0f - float(row + 1) * kCellHeight;
    // One without shine is cleared rather than left as it was, or a beard that was braided would keep the braid's.
    const bool shines = hairHighlightChannelFactor > 0.0f;
    const AnimationCurveManager* curves = braid ? AnimationCurveManager::Instance() : nullptr;

    const auto uvs = SliceOf(hairRenderer->uvs);
    const auto uvs2 = SliceOf(hairRenderer->uvs2);
    for (size_t i = 0; i < kPoints; ++i) {
        const bool folded = row == kAfroRow && puffFolds > 0;
        const float along = folded ? kFoldedPuff[size_t(puffFolds - 1)][i] : float(i) / kLastPoint;
        const float v = bottom + kCellHeight * (curves ? curves->braidUVRemap.Evaluate(along) : along);
        uvs[2 * i] = uvs[2 * i + 1] = {left, v};
        uvs[2 * i + (flipped ? 1 : 0)].x += kCellWidth;
        const float highlight = float(HighlightColumn(v) + _uvHighlightRandom) * kCellWidth + (braid ? left : 0.0f);
        uvs2[2 * i].x = shines ? highlight : 0.0f;
        uvs2[2 * i + 1].x = shines ? highlight + kCellWidth : 0.0f;
    }
    hairRenderer->SetDirtyUvs();
}

void CustomLineRenderer::SetShavedFrame(int frame) {
    // Below 0 the cell would reach into the stubble of another kind of hair, or off the atlas.
    const float right = float(std::max(frame, 0) + 1) * kCellWidth + stubbleTypeUVOffset;
    const auto uvs = SliceOf(hairRenderer->uvs);
    for (size_t i = 0; i < kPoints; ++i) {
        uvs[2 * i] = uvs[2 * i + 1] = isInvisible ? Vec2() : Vec2(right, float(i) * kCellWidth / kPoints);
        if (!isInvisible) uvs[2 * i + (flipped ? 0 : 1)].x -= kCellWidth;
    }
    for (Vec2& uv : SliceOf(hairRenderer->uvs2)) {
        uv.x = 0.0f;
    }
    hairRenderer->SetDirtyUvs();
}

void CustomLineRenderer::UpdateShadow(float shadowStrength) {
    const float code = std::floor(Lerp(0.0f, kShadowLevels, shadowStrength)) + kLowestShadowCode;
    const auto uvs2 = SliceOf(hairRenderer->uvs2);
    for (size_t i = 0; i < kPoints; ++i) {
        uvs2[2 * i].y = uvs2[2 * i + 1].y = code + float(i) / kPoints;
    }
    hairRenderer->SetDirtyUvs();
}

float CustomLineRenderer::GetWidthMultiplierWithMinMaxWidthOf(float multiplier, float minWidth, float maxWidth) const {
    if (width * multiplier > maxWidth) return maxWidth / width;
    if (width * multiplier < minWidth) return minWidth / width;
    return multiplier;
}
