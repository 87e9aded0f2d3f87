/*
 * Keeps a mesh's channels in main memory and mirrors them into GL buffers when drawn. The setters
 * copy data in and flag the channel as changed; Draw binds the channels it needs, and BindBuffer
 * uploads the flagged ones. The Channel enum ties this together: it indexes the buffers and flags,
 * and its vertex channels double as attribute locations, so its order matters to shaders as well.
 */
#include "engine/gfx/Mesh.h"

#include "engine/base/Log.h"
#include "engine/gfx/Gl.h"

namespace {

// The same triangles in the opposite order, each wound as it was.
void LastToFirst(std::span<const int> triangles, std::vector<int>& into) {
    into.clear();
    // Whole triples are taken from the back, so 0 1 2 3 4 5 becomes 3 4 5 0 1 2 and no winding
    // flips.
    for (size_t end = triangles.size(); end >= 3; end -= 3) {
        into.insert(into.end(), triangles.begin() + std::ptrdiff_t(end - 3), triangles.begin() + std::ptrdiff_t(end));
    }
}

}  // namespace

// Both counts must be at least 1, since u and v are divided by them.
std::shared_ptr<Mesh> Mesh::Grid(const Rect& area, int columns, int rows) {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(float(column) / float(columns), float(row) / float(rows));
            // x runs against u: over an area from -1 to 1, u = 0 lies at x = 1 and u = 1 at x =
            // -1.
            positions.emplace_back(area.x + area.width * (1.0f - uv.x), area.y + area.height * uv.y, 0.0f);
            uvs.push_back(uv);
            // The last vertex of a row and the whole last row close cells but start none.
            if (row == rows || column == columns) continue;
            const int corner = row * (columns + 1) + column;
            const int above = corner + columns + 1;
            // With 2 columns a row has 3 vertices, so the cell at row 1, column 0 has corner 3 and
            // above 6, giving 3 6 7 and 3 7 4.
            triangles.insert(triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    const auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions(positions);
    mesh->SetUvs(0, uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

Mesh::~Mesh() {
    // A mesh that was never drawn owns no buffers and needs no GL call. Channels without a buffer
    // are 0, which glDeleteBuffers ignores.
    if (_buffers != decltype(_buffers){} && Gl::Running()) glDeleteBuffers(kChannelCount, _buffers.data());
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    // Going through the setters flags every channel, so the copy uploads into buffers of its own.
    const auto copy = std::make_shared<Mesh>();
    copy->SetPositions(_positions);
    copy->SetColors(_colors);
    for (int set = 0; set < kUvSets; ++set) {
        copy->SetUvs(set, Uvs(set));
    }
    copy->SetNormals(_normals);
    copy->SetTriangles(_triangles);
    copy->name = name;
    copy->boneWeights = boneWeights;
    copy->bindPoses = bindPoses;
    return copy;
}

template <class T>
void Mesh::Assign(Channel channel, std::vector<T>& to, std::span<const T> from) {
    // A vector must not be assigned from its own elements, so data that is already in place is
    // only flagged for upload.
    if (from.data() != to.data() || from.empty()) to.assign(from.begin(), from.end());
    _changed[channel] = true;
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    Assign(kPosition, _positions, positions);
    _bounds.reset();
}

void Mesh::SetColors(std::span<const Color32> colors) {
    Assign(kColor, _colors, colors);
}

void Mesh::SetUvs(int set, std::span<const Vec2> uvs) {
    // The UV channels are consecutive, so set 2 is kUv2. `at` throws for a set outside 0..2.
    Assign(Channel(kUv0 + set), _uvs.at(size_t(set)), uvs);
}

void Mesh::SetNormals(std::span<const Vec3> normals) {
    Assign(kNormal, _normals, normals);
}

void Mesh::SetTriangles(std::span<const int> indices) {
    Assign(kIndex, _triangles, indices);
    // The reversed list derives from the triangles; emptying it makes the next reversed draw
    // rebuild it.
    _reversed.clear();
    _changed[kReversed] = true;
    // Draw needs this to know how many vertices must exist. The maximum of an empty range is
    // undefined, hence -1.
    _highestIndex = indices.empty() ? -1 : std::ranges::max(indices);
}

void Mesh::Clear() {
    SetPositions({});
    SetColors({});
    for (int set = 0; set < kUvSets; ++set) {
        SetUvs(set, {});
    }
    SetNormals({});
    SetTriangles({});
}

const Bounds& Mesh::LocalBounds() const {
    if (_bounds) return *_bounds;
    Vec3 min(kInfinity);
    Vec3 max(-kInfinity);
    for (const Vec3& position : _positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Without positions min stays above max, and the result is a default Bounds rather than an
    // infinite one.
    return _bounds.emplace(min.x <= max.x ? Bounds::FromCorners(min, max) : Bounds());
}

template <class T>
void Mesh::BindBuffer(Channel channel, const std::vector<T>& data) {
    // Relies on the enum listing the index channels after all the vertex channels.
    const GLenum target = channel >= kIndex ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    const bool isNew = _buffers[channel] == 0;
    if (isNew) glGenBuffers(1, &_buffers[channel]);
    glBindBuffer(target, _buffers[channel]);
    // Returns only after binding, because the attribute pointer or draw call that follows uses the
    // bound buffer.
    if (!std::exchange(_changed[channel], false)) return;
    glBufferData(target, GLsizeiptr(data.size() * sizeof(T)), data.data(), isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
}

template <class T>
void Mesh::BindAttribute(Channel channel, const std::vector<T>& data, size_t vertexCount) {
    // A channel that is too short for the highest index counts as absent, as the draw would read
    // past its end. Its changed flag stays set for a later upload.
    if (data.size() < vertexCount) {
        const float fill = channel == kColor ? 1.0f : 0.0f;
        // GL remembers enabled arrays between draws, so one left on must be turned off for the
        // constant to apply.
        glDisableVertexAttribArray(channel);
        glVertexAttrib4f(channel, fill, fill, fill, 1.0f);
        return;
    }
    BindBuffer(channel, data);
    glEnableVertexAttribArray(channel);
    if constexpr (std::is_same_v<T, Color32>) {
        glVertexAttribPointer(channel, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    } else {
        glVertexAttribPointer(channel, T::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    }
}

void Mesh::Draw(Mesh* positionsFrom, std::span<const int> only, bool reversed) {
    Mesh& shape = positionsFrom ? *positionsFrom : *this;
    if (_triangles.empty()) return;
    if (_highestIndex >= shape.VertexCount()) {
        Log::Error("The mesh {} has triangles beyond its {} vertices", name, shape.VertexCount());
        // Dropping the triangles makes later draws return early, so the error is not logged every
        // frame. This happens too when it is `positionsFrom` that is too short.
        return SetTriangles({});
    }
    // A highest index of 3 needs 4 vertices.
    const size_t count = size_t(_highestIndex) + 1;
    // Uses the buffer and changed flag of the mesh that lends the positions.
    shape.BindAttribute(kPosition, shape._positions, count);
    BindAttribute(kColor, _colors, count);
    for (int set = 0; set < kUvSets; ++set) {
        BindAttribute(Channel(kUv0 + set), Uvs(set), count);
    }
    BindAttribute(kNormal, _normals, count);
    size_t indices = _triangles.size();
    if (only.empty() && !reversed) {
        BindBuffer(kIndex, _triangles);
    } else if (only.empty()) {
        if (_reversed.empty()) LastToFirst(_triangles, _reversed);
        BindBuffer(kReversed, _reversed);
        indices = _reversed.size();
    } else {
        // Shared by all meshes to reuse its memory, which works because drawing stays on one
        // thread.
        static std::vector<int> someReversed;
        if (reversed) LastToFirst(only, someReversed);
        const std::span<const int> drawn = reversed ? std::span<const int>(someReversed) : only;
        if (!_buffers[kSome]) glGenBuffers(1, &_buffers[kSome]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[kSome]);
        // Uploaded on every partial draw, without a changed flag, since `only` may differ each
        // time.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(drawn.size_bytes()), drawn.data(), GL_STREAM_DRAW);
        indices = drawn.size();
    }
    // The range promises GL that no index exceeds the highest one, so `only` must keep to this
    // mesh's own triangles.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(_highestIndex), GLsizei(indices), GL_UNSIGNED_INT, nullptr);
}
