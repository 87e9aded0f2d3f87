/*
 * Records where the node has been and turns that into a ribbon. OnLateFrame drops the points older
 * than lifetime and adds the current position; Prepare rebuilds the whole mesh from what is left,
 * with two vertices for each point.
 */
#include "engine/gfx/TrailRenderer.h"

#include "engine/base/Time.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Node.h"

TrailRenderer::TrailRenderer() : _mesh(std::make_shared<Mesh>()) {}

Bounds TrailRenderer::WorldBounds() {
    Bounds bounds{GetNode().Position(), {}};
    for (const Point& point : _points) {
        bounds.Include(point.position);
    }
    bounds.extents += Vec3(width, width, 0.0f);
    return bounds;
}

void TrailRenderer::OnLateFrame() {
    const float now = Time::Now();
    std::erase_if(_points, [&](const Point& point) { return now - point.time > lifetime; });
    const Vec3 position = GetNode().Position();
    // A node that rests adds nothing until its old points have expired, and then a single new one.
    if (emitting && (_points.empty() || Distance(position, _points.back().position) >= minStep)) {
        _points.push_back({position, now});
    }
}

Drawable TrailRenderer::Prepare(const Camera&) {
    // One point has no direction, and would make `last` zero in the division below.
    if (_points.size() < 2) return {};
    static std::vector<Vec3> positions;
    static std::vector<Vec2> uvs;
    static std::vector<Color32> vertexColors;
    static std::vector<int> triangles;
    positions.clear();
    uvs.clear();
    vertexColors.clear();
    triangles.clear();

    const size_t last = _points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The oldest point comes first and is the tail: of five points, the first gets 1, the
        // third 0.5 and the newest 0.
        const float along = 1.0f - float(i) / float(last);
        // From the point before to the point after, which smooths the corners; at either end the
        // point itself stands in for the missing neighbour.
        const Vec3 heading = _points[std::min(i + 1, last)].position - _points[std::max<size_t>(i, 1) - 1].position;
        const Vec3 side = Normalized(Cross(heading, kForward)) * (0.5f * width * widthCurve.Evaluate(along));
        positions.insert(positions.end(), {_points[i].position - side, _points[i].position + side});
        uvs.insert(uvs.end(), {{along, 0.0f}, {along, 1.0f}});
        vertexColors.insert(vertexColors.end(), 2, colors.Evaluate(along));
        const int pair = int(i) * 2;
        if (i > 0) triangles.insert(triangles.end(), {pair - 2, pair - 1, pair, pair, pair - 1, pair + 1});
    }
    _mesh->SetPositions(positions);
    _mesh->SetUvs(0, uvs);
    _mesh->SetColors(vertexColors);
    _mesh->SetTriangles(triangles);
    return {.mesh = _mesh.get()};
}
