/*
 * Draws a texture as one quad, or as nine slices whose borders keep their shape. Each Draw works
 * out the slicing afresh from the box, texture and border, and rebuilds the mesh when it differs
 * from the last, so those fields can be changed freely without a notice.
 */
#include "engine/ui/Picture.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"

namespace Ui {

void Picture::Animate(Name property, float value) {
    static const Name kFrame = "frame";
    Graphic::Animate(property, value);
    if (property == kFrame && !frames.empty()) texture = frames[Clamp(RoundToInt(value), 0, int(frames.size()) - 1)];
}

void Picture::Draw(const Box& box, float groupAlpha, float /*pixelsPerUnit*/) {
    const Slicing slicing = Slice(box.Area());
    // An empty area must leave before the comparison: the initial slicing is empty, so the first
    // real one always differs and Rebuild makes the mesh that Paint needs.
    if (slicing.area.width <= 0.0f || slicing.area.height <= 0.0f) return;
    if (std::exchange(_slicing, slicing) != slicing) Rebuild();
    Paint(*_mesh, texture, box.ToScreen(), groupAlpha);
}

Picture::Slicing Picture::Slice(Rect area) const {
    if (!texture) return {area};
    const Vec2 texels(texture->Width(), texture->Height());
    if (keepAspect) {
        // The smaller ratio fits both ways: 200 by 100 texels in a box of 100 by 100 become 100 by
        // 50, centred.
        const Vec2 size = texels * std::min(area.width / texels.x, area.height / texels.y);
        area = {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
    }
    // Half the area is the limit, so opposite borders meet but never cross; the texture
    // coordinates still span the whole border.
    return {area, std::min({border * borderScale, area.width / 2, area.height / 2}), border / texels};
}

void Picture::Rebuild() {
    const auto& [area, edge, uvEdge] = _slicing;
    std::vector<Vec2> places{area.Min(), area.Max()};
    std::vector<Vec2> coordinates{Vec2(0.0f), Vec2(1.0f)};
    if (edge > 0.0f) {
        places.insert(places.begin() + 1, {area.Min() + edge, area.Max() - edge});
        coordinates.insert(coordinates.begin() + 1, {uvEdge, 1.0f - uvEdge});
    }

    const int lines = int(places.size());
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row < lines; ++row) {
        for (int column = 0; column < lines; ++column) {
            const int here = int(positions.size()), below = here - lines;
            positions.emplace_back(places[column].x, places[row].y, 0.0f);
            uvs.emplace_back(coordinates[column].x, coordinates[row].y);
            if (row == 0 || column == 0) continue;
            // Two triangles for the cell whose last corner is this vertex. With four lines, vertex
            // 5 closes the cell of 0, 4, 5 and 1.
            triangles.insert(triangles.end(), {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    _mesh->SetPositions(positions);
    _mesh->SetUvs(0, uvs);
    _mesh->SetTriangles(triangles);
}

}  // namespace Ui
