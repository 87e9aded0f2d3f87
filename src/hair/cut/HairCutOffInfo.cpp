/*
 * Copies a ribbon from the cut to its tip out of the shared arrays, so that the piece keeps its
 * shape when the strand is drawn anew. SetHairCutOffInfo fills the record, Animate passes it to a
 * HairCutoff, and that piece builds its mesh with CopyDataToMesh and calls Destroy when it is
 * done. The strand's line renderer is only pointed to, and must still exist when the piece starts,
 * which reads its node and material.
 */
#include "hair/cut/HairCutOffInfo.h"

#include "engine/gfx/Mesh.h"
#include "engine/math/Random.h"
#include "hair/cut/HairCutoff.h"
#include "hair/ribbon/HairRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/types/HairTypeManager.h"

namespace {

constexpr int kVertices = CustomLineRenderer::kMeshVertices;

}  // namespace

bool HairCutOffInfo::SetHairCutOffInfo(const Hair& hair, const Vec3& direction, int cutIndex) {
    CustomLineRenderer* line = hair.customLineRenderer;
    if (!line || !line->hairRenderer || line->hairRenderer->vertices.empty()) return false;

    lineRenderer = line;
    cutDirection = direction;
    isBackHair = hair.isBackHair;
    isFacialHair = hair.IsFacialHair();
    isShaved = hair.isVisuallyRemoved;
    isShavedWithRazor = hair.isShavedWithRazor;
    wetFactor = hair.wetFactor;
    hairType = hair.hairType();
    effectType = hair.effectType();

    cutIndex = Clamp(cutIndex, 0, CustomLineRenderer::vertexCount - 2);
    cutPosition = hair.trans.TransformPoint(line->points[size_t(cutIndex)].position);
    // At least two points are left: index 16, the highest, keeps 4 vertices, while index 0 is held
    // to 35. A cut at point 5 keeps 26, which makes its length 26/36 of the strand's.
    _numVertsInArray = std::min(kVertices - 2 * cutIndex, kVertices - 1);
    cutLength = hair.length * float(_numVertsInArray) / kVertices;

    const HairRenderer& ribbon = *line->hairRenderer;
    const auto copy = [&](const auto& from, auto& to) {
        std::copy_n(from.begin() + line->indexOffset + 2 * cutIndex, _numVertsInArray, to.begin());
    };
    copy(ribbon.vertices, _verts);
    copy(ribbon.colors, _colors);
    copy(ribbon.uvs, _uvs);
    copy(ribbon.uvs2, _uvs2);
    copy(ribbon.uvs3, _uvs3);
    // Gives the cut edge the colour of the point after it. Index 2 is always filled, as at least 4
    // vertices were copied.
    _colors[0] = _colors[1] = _colors[2];
    return true;
}

void HairCutOffInfo::CopyDataToMesh(Mesh& mesh) const {
    std::array<int, 3 * (kVertices - 2)> triangles{};
    size_t indices = 0;
    // A strip of n vertices makes n - 2 triangles. Every other one is written backwards so that
    // all face the same way: 0, 1, 2 and then 3, 2, 1.
    for (int i = 0; i < _numVertsInArray - 2; ++i) {
        const bool even = i % 2 == 0;
        triangles[indices++] = even ? i : i + 2;
        triangles[indices++] = i + 1;
        triangles[indices++] = even ? i + 2 : i;
    }
    const size_t count = size_t(_numVertsInArray);
    mesh.SetPositions(std::span(_verts).first(count));
    mesh.SetColors(std::span(_colors).first(count));
    mesh.SetUvs(0, std::span(_uvs).first(count));
    mesh.SetUvs(1, std::span(_uvs2).first(count));
    mesh.SetUvs(2, std::span(_uvs3).first(count));
    mesh.SetTriangles(std::span(triangles).first(indices));
}

Color32 HairCutOffInfo::GetHairColor() const {
    return _colors[size_t(Random::Range(0, _numVertsInArray))];
}

void HairCutOffInfo::Animate() {
    if (HairCutoff* piece = HairTypeManager::Instance()->GetHairCutoff()) {
        // From here on the piece gives the record back; without a piece that has to happen at
        // once.
        piece->StartAnimating(*this);
    } else {
        Destroy();
    }
}

void HairCutOffInfo::Destroy() {
    lineRenderer = nullptr;
    isFree = true;
}
