/*
 * Turns a layer of the drawing into a skinned mesh. Callers add vertices by hand or through
 * AddGrid, each with its Influences, which Resolve turns into weights on a bone list shared by the
 * whole mesh. The vertices are then joined into triangles, and Finish hands it all to a renderer
 * on a new node under the drawing.
 */
#include "scenes/character/model/LayerMesh.h"

#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFaceSquare = 1200.0f;  // the side of what the face layers cover
constexpr float kLeastWeight = 0.002f;

}  // namespace

// Takes a share of what is left, not of the whole: with 1 left, shares of 0.5, 0.5 and 1 give 0.5,
// 0.25 and 0.25. Tiny or negative weights are dropped and stay with the later bones.
Influences& Influences::Take(Node& bone, float share) {
    const float weight = _left * share;
    if (weight < kLeastWeight) return *this;
    _weights.emplace_back(weight, &bone);
    _left -= weight;
    return *this;
}

BoneWeights Influences::Resolve(std::vector<Node*>& bones) const {
    BoneWeights resolved;
    auto strongest = _weights;
    // Keeps the strongest when there are more bones than a vertex holds, and scales the rest to
    // add up to 1. The sort is stable, so between equals the bone added first wins.
    std::ranges::stable_sort(strongest, std::greater(), &std::pair<float, Node*>::first);
    strongest.resize(std::min(strongest.size(), resolved.bones.size()));

    float total = 0.0f;
    for (const auto& [weight, bone] : strongest) {
        total += weight;
    }
    for (size_t i = 0; i < strongest.size(); ++i) {
        const auto [weight, bone] = strongest[i];
        resolved.bones[i] = int(std::ranges::find(bones, bone) - bones.begin());
        resolved.weights[i] = weight / total;
        // A bone not found has the index one past the end, which becomes right once it is added
        // here.
        if (resolved.bones[i] == int(bones.size())) bones.push_back(bone);
    }
    return resolved;
}

// With from above to it falls instead of rising: Fade(62, 22, 42) is 0.5.
float Fade(float from, float to, float value) {
    return SmoothStep(0.0f, 1.0f, InverseLerp(from, to, value));
}

// Both axes turn round, as the drawing's x and y run against the scene's.
Vec2 ToDrawing(const Vec3& position) {
    return Vec2(position) * -1000.0f;
}

// Puts the vertex at `point` but gives it the picture found at `shown`; the two differ in a
// mirrored copy.
int LayerMesh::AddVertex(Vec2 point, Vec2 shown, const Influences& influences) {
    const Rect& area = _layer.sprite->area;
    const Vec3 inSprite = Art::FromDrawing(shown.x, shown.y) - _layer.pivot;
    _positions.push_back(Art::FromDrawing(point.x, point.y) + kForward * _layer.pivot.z);
    // The drawing's origin falls on the middle of the square, and (600, -600) on (1, 1).
    _faceUvs.push_back(Vec2(point.x, -point.y) / kFaceSquare + 0.5f);
    _pictureUvs.push_back(Vec2(area.Max().x - inSprite.x, inSprite.y - area.y) / area.Size());
    _weights.push_back(influences.Resolve(_bones));
    return int(_positions.size()) - 1;
}

void LayerMesh::AddTriangle(int a, int b, int c) {
    if (a != b && b != c && c != a) _triangles.insert(_triangles.end(), {a, b, c});
}

void LayerMesh::AddQuad(int a, int b, int c, int d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void LayerMesh::JoinColumns(int columns, int rows) {
    // Joins just the last columns * rows vertices, stored column by column, so one mesh can hold
    // several grids.
    const int first = int(_positions.size()) - columns * rows;
    for (int column = 1; column < columns; ++column) {
        for (int row = 1; row < rows; ++row) {
            const int corner = first + column * rows + row;
            AddQuad(corner - rows - 1, corner - 1, corner, corner - rows);
        }
    }
}

void LayerMesh::AddGrid(int columns, int rows, const Field& field, float mirror) {
    const Rect& area = _layer.sprite->area;
    // The largest corner in the scene is the top left in the drawing, because both axes turn
    // round.
    const Vec2 topLeft = ToDrawing(_layer.pivot + Vec3(area.Max(), 0.0f));
    const Vec2 cell = area.Size() * 1000.0f / Vec2(columns, rows);
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            const Vec2 shown = topLeft + cell * Vec2(column, row);
            // The field is asked about the mirrored place, where the vertex will stand.
            const Vec2 point(shown.x * mirror, shown.y);
            AddVertex(point, shown, field(point));
        }
    }
    JoinColumns(columns + 1, rows + 1);
}

SkinnedMeshRenderer& LayerMesh::Finish(Node& drawing, std::shared_ptr<Material> material) const {
    const auto mesh = std::make_shared<Mesh>();
    mesh->name = _layer.name;
    mesh->SetPositions(_positions);
    mesh->SetTriangles(_triangles);
    // Skin is mapped by its place on the face and keeps its own picture in channel 2; plain layers
    // have just their picture, in channel 0.
    mesh->SetUvs(0, _look == Look::Skin ? _faceUvs : _pictureUvs);
    if (_look == Look::Skin) mesh->SetUvs(2, _pictureUvs);
    mesh->boneWeights = _weights;

    Node& node = drawing.AddChild(_layer.name);
    node.SetActive(!_layer.hidden);
    auto& renderer = node.Add<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = std::move(material);
    // Layers share materials, so each brings its own picture.
    renderer.overrides.SetTexture("_MainTex", _layer.sprite->texture);
    // The weights hold indices into this list, so its order must stay as Resolve built it.
    renderer.bones.assign(_bones.begin(), _bones.end());
    renderer.BindAtRest();
    return renderer;
}
