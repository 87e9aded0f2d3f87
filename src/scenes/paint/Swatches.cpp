/*
 * Collects coloured shapes as one strip mesh each and shows them all with a single renderer. Bars,
 * cells and sectors are all reduced to rungs, pairs of vertices that AddRung joins to the pair
 * before. Each vertex also carries its label, its offset from the shape's middle and the shape's
 * half size there. Shapes have to be added before ShowOn, which builds a new mesh from what has
 * been gathered.
 */
#include "scenes/paint/Swatches.h"

#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kDegreesPerRung = 5.0f;

}  // namespace

void Swatches::AddBar(const Rect& area, std::span<const Label> labels) {
    const std::array halfSizes{area.Size() * 0.5f, area.Size() * 0.5f};
    for (size_t i = 0; i < labels.size(); ++i) {
        const float fraction = float(i) / float(labels.size() - 1);
        const float x = area.x + area.width * fraction;
        AddRung(labels[i], i == 0, std::array{Vec2(x, area.Max().y), Vec2(x, area.y)}, fraction, halfSizes);
    }
}

void Swatches::AddCell(const Rect& area, const Label& label) {
    AddBar(area, std::array{label, label});
}

// Angle 0 points up and angles grow clockwise. The half width is an arc length, so it differs at
// the two radii: 30 degrees at radius 88 give about 23, at 158 about 41.
void Swatches::AddSector(Vec2 centre, Vec2 radii, float middleAngle, float width, const Label& label) {
    const Vec2 halfArcs = radii * (width * 0.5f * kDegToRad);
    const float halfDepth = (radii.y - radii.x) * 0.5f;
    const std::array halfSizes{Vec2(halfArcs.x, halfDepth), Vec2(halfArcs.y, halfDepth)};
    // A sector of 30 degrees gets 6 steps and thus 7 rungs, enough to make its edge look round.
    const int steps = CeilToInt(width / kDegreesPerRung);
    for (int i = 0; i <= steps; ++i) {
        const float fraction = float(i) / float(steps);
        const float angle = (middleAngle + width * (fraction - 0.5f)) * kDegToRad;
        const Vec2 outwards(std::sin(angle), -std::cos(angle));
        AddRung(label, i == 0, std::array{centre + outwards * radii.x, centre + outwards * radii.y}, fraction,
                halfSizes);
    }
}

void Swatches::AddRung(const Label& label, bool first, std::span<const Vec2, 2> ends, float along,
                       std::span<const Vec2, 2> halfSizes) {
    const int next = int(_positions.size());
    // Joins this rung to the last with two triangles. The indices next and next + 1 are the
    // vertices pushed below, so this must come first. A shape's first rung skips it, which keeps
    // shapes apart.
    if (!first) _triangles.insert(_triangles.end(), {next - 2, next - 1, next + 1, next - 2, next + 1, next});
    for (size_t end = 0; end < ends.size(); ++end) {
        _positions.push_back(Art::FromDrawing(ends[end].x, ends[end].y));
        _colors.push_back(label.color);
        _labels.emplace_back(0.0f, label.v);
        // Maps 0 to 1 onto -1 to 1 in both directions: the start of the first edge gets minus the
        // half size, the far corner plus.
        _fromMiddle.push_back(halfSizes[end] * (Vec2(along, float(end)) * 2.0f - 1.0f));
        _halfSizes.push_back(halfSizes[end]);
    }
}

MeshRenderer& Swatches::ShowOn(Node& node) const {
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    renderer.material = Material::Load("materials/paint#swatch");
    renderer.mesh = std::make_shared<Mesh>();
    renderer.mesh->SetPositions(_positions);
    renderer.mesh->SetColors(_colors);
    renderer.mesh->SetUvs(0, _labels);
    renderer.mesh->SetUvs(1, _fromMiddle);
    renderer.mesh->SetUvs(2, _halfSizes);
    renderer.mesh->SetTriangles(_triangles);
    return renderer;
}
