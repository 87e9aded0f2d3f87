/*
 * Builds an arc as a strip of vertex pairs, one inner and one outer, laid along the points of a
 * full turn. Setup, Tick and the SetColor forms all lead to SetCircle, which recomputes the points
 * only when shape or colours have changed, writes the pairs that need it and uploads the arrays.
 * Before Setup it just stores its values.
 */
#include "render/mesh/CircularMesh.h"

#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"

namespace {

constexpr float kAmountPeriod = 1.001f;  // just over a turn, so that a full ring does not wrap to none
constexpr float kEndShortfall = 0.0001f;
constexpr int kMinDetail = 5;
constexpr int kMaxDetail = 2000;

}  // namespace

void CircularMesh::Setup() {
    if (!ccMeshRenderer) InitComponent(ccMeshRenderer);
    if (!ccMeshRenderer->mesh) ccMeshRenderer->mesh = std::make_shared<Mesh>();
    _mesh = ccMeshRenderer->mesh;
    _initForward = GetNode().Forward();
    ccMeshRenderer->material = material;
    SetCircle(circleAmount);
}

void CircularMesh::Tick() {
    // Colour values are not compared here; SetColor reports them through `_colorsUpdated`.
    if (circleAmount != _previousCircleAmount || CurrentShape() != _previousShape) SetCircle(circleAmount);
}

void CircularMesh::SetCircle(float amount, float width, float size, int pointCount) {
    circleAmount = _previousCircleAmount = std::fmod(amount, kAmountPeriod);
    circleWidth = width;
    circleSize = size;
    detail = Clamp(pointCount, kMinDetail, kMaxDetail);
    // Returns with `_previousShape` and `_colorsUpdated` untouched, so that Setup's own call finds
    // a change and builds everything.
    if (!_mesh) return;
    if (rotateOnNegative) GetNode().SetRotation(LookRotation(_initForward * Sign(circleAmount)));

    const bool reshaped = std::exchange(_colorsUpdated, false) || CurrentShape() != _previousShape;
    _previousShape = CurrentShape();
    if (reshaped) SetPoints();

    const int pairs = circleAmount == 0.0f ? 0 : Clamp(CeilToInt(std::abs(circleAmount) * float(detail)), 1, detail);
    // A growing arc keeps its finished pairs: from 16 to 20 pairs, writing starts at 14, which
    // also puts the old last pair, left between two points, back on its own point.
    const int first = reshaped || pairs < _previousTotalPoints ? 0 : std::max(_previousTotalPoints - 2, 0);
    Resize(pairs);
    for (int pair = first; pair < pairs - 1; ++pair) {
        SetPair(pair, _points[pair], _points[pair + 1] - _points[pair]);
    }
    if (pairs > 0) SetLastPair(pairs);
    Upload();
}

void CircularMesh::SetColor(Color32 color) {
    circleColorType = CircularMeshColorType::Solid;
    vertexSolidColor = color;
    Recolor();
}

void CircularMesh::SetColor(const Gradient& gradient) {
    circleColorType = CircularMeshColorType::GradientFlower;
    vertexGradientColor = gradient;
    Recolor();
}

void CircularMesh::SetCircleWithColorOnly(Color32 color) {
    std::ranges::fill(_meshColors, color);
    if (_mesh) _mesh->SetColors(_meshColors);
}

void CircularMesh::Recolor() {
    _colorsUpdated = true;
    if (int(_points.size()) == detail) SetCircle(circleAmount);
}

void CircularMesh::SetPoints() {
    _points.resize(detail);
    _colors.resize(detail);
    for (int i = 0; i < detail; ++i) {
        // Dividing by `detail - 1` lays the last point on the first: 5 points stand at 0, 90, 180,
        // 270 and 360 degrees.
        const float along = float(i) / float(detail - 1);
        const float angle = -2.0f * kPi * along;
        _points[i] = Vec3(std::sin(angle), std::cos(angle), 0.0f) * circleSize;
        const bool solid = circleColorType == CircularMeshColorType::Solid;
        _colors[i] = solid ? vertexSolidColor : Color32(vertexGradientColor.Evaluate(along));
    }
}

void CircularMesh::Resize(int pairs) {
    _previousTotalPoints = pairs;
    _verts.resize(2 * pairs);
    _normals.resize(2 * pairs, kForward);
    _uvs.resize(2 * pairs);
    _meshColors.resize(2 * pairs);
    _tris.resize(6 * std::max(pairs - 1, 0));
}

void CircularMesh::SetPair(int pair, const Vec3& centre, const Vec3& direction) {
    const int inner = 2 * pair, outer = inner + 1;
    // With size 1 and width 0.1 the band runs from about 0.95 to 1.05; a disc has the same outer
    // edge, and its inner vertices at the node's origin.
    const Vec3 inwards = Normalized(Cross(kForward, direction)) * circleWidth * 0.5f;
    _verts[inner] = circleType == CircularMeshType::Ring ? centre + inwards : Vec3();
    _verts[outer] = centre - inwards;

    const float along = float(pair) / float(detail - 1);
    _uvs[inner] = {along, 0.0f};
    _uvs[outer] = {along, 1.0f};
    _meshColors[inner] = _colors[circleColorType == CircularMeshColorType::GradientLinear ? pair : 0];
    _meshColors[outer] = _colors[pair];

    // The first pair has nothing before it to join; pair 1 writes 0, 1, 2 and 2, 1, 3 at the
    // start.
    if (pair == 0) return;
    const std::array segment{inner - 2, inner - 1, inner, inner, inner - 1, outer};
    std::ranges::copy(segment, _tris.begin() + 6 * (pair - 1));
}

// The last pair slides between two points, so that the arc grows smoothly.
void CircularMesh::SetLastPair(int pairs) {
    // With 32 points, an amount of 0.51 gives 17 pairs and a slide of about 0.32 from point 15 to
    // point 16.
    const float slide = std::abs(circleAmount) * float(detail) - kEndShortfall - float(pairs - 1);
    // A full ring has no point beyond its last, so the indices wrap to 0 and 1.
    const bool closing = pairs == detail;
    const int from = std::max(pairs - 2, 0);
    const Vec3& to = _points[closing ? 0 : from + 1];
    const Vec3& beyond = _points[closing ? 1 : pairs];
    const Vec3 centre = Lerp(_points[from], to, slide);
    SetPair(pairs - 1, centre, Lerp(to, beyond, slide) - centre);
}

void CircularMesh::Upload() {
    _mesh->Clear();
    _mesh->SetPositions(_verts);
    _mesh->SetNormals(_normals);
    _mesh->SetUvs(0, _uvs);
    _mesh->SetColors(_meshColors);
    _mesh->SetTriangles(_tris);
}
