#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

struct BoneWeights {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
};

// Triangles, clockwise from the front. Each channel is copied in, and uploaded when it is next drawn, only if it
// changed. A channel may be left empty: colours are then white and the rest zero. Shared by pointer; main thread only.
class Mesh {
public:
    static constexpr int kUvSets = 3;

    // A grid of cells over a rectangle of the xy plane, facing +z, with u growing towards -x (screen right) and v
    // upwards. Vertices go row by row from (u, v) = (0, 0).
    static std::shared_ptr<Mesh> Grid(const Rect& area, int columns, int rows);
    static std::shared_ptr<Mesh> Quad(Vec2 size) { return Grid({-size.x / 2, -size.y / 2, size.x, size.y}, 1, 1); }

    Mesh() = default;
    Mesh(const Mesh&) = delete;
    ~Mesh();
    [[nodiscard]] std::shared_ptr<Mesh> Copy() const;

    void SetPositions(std::span<const Vec3> positions);
    void SetColors(std::span<const Color32> colors);
    void SetUvs(int set, std::span<const Vec2> uvs);
    void SetNormals(std::span<const Vec3> normals);
    void SetTriangles(std::span<const int> indices);
    void Clear();

    [[nodiscard]] int VertexCount() const { return int(_positions.size()); }
    [[nodiscard]] const std::vector<Vec3>& Positions() const { return _positions; }
    [[nodiscard]] const std::vector<Color32>& Colors() const { return _colors; }
    [[nodiscard]] const std::vector<Vec2>& Uvs(int set = 0) const { return _uvs.at(size_t(set)); }
    [[nodiscard]] const std::vector<Vec3>& Normals() const { return _normals; }
    [[nodiscard]] const std::vector<int>& Triangles() const { return _triangles; }
    // Always up to date with the positions.
    [[nodiscard]] const Bounds& LocalBounds() const;

    // Draws with the current program. `positionsFrom` lends its positions in place of this mesh's own. `only`, when
    // not empty, holds some of this mesh's triangles to draw in place of all of them. `reversed` draws the triangles
    // last to first, each still wound as it was.
    void Draw(Mesh* positionsFrom = nullptr, std::span<const int> only = {}, bool reversed = false);

    std::string name;
    // For skinning: one entry a vertex, and for each bone the matrix from mesh space to that bone's at rest.
    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> bindPoses;

private:
    // kReversed holds the triangles last to first, and kSome those of the last partial draw.
    enum Channel { kPosition, kColor, kUv0, kUv1, kUv2, kNormal, kIndex, kReversed, kSome, kChannelCount };

    template <class T>
    void Assign(Channel channel, std::vector<T>& to, std::span<const T> from);
    template <class T>
    void BindBuffer(Channel channel, const std::vector<T>& data);
    template <class T>
    void BindAttribute(Channel channel, const std::vector<T>& data, size_t vertexCount);

    std::vector<Vec3> _positions;
    std::vector<Color32> _colors;
    std::array<std::vector<Vec2>, kUvSets> _uvs;
    std::vector<Vec3> _normals;
    std::vector<int> _triangles;
    std::vector<int> _reversed;  // made when first drawn so
    int _highestIndex = -1;

    std::array<unsigned, kChannelCount> _buffers{};
    std::array<bool, kChannelCount> _changed{};
    mutable std::optional<Bounds> _bounds;
};
