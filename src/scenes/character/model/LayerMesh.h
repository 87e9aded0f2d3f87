#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/Art.h"
#include "engine/gfx/Mesh.h"

// The bones that move one vertex. Each takes its share of what those before it have left.
class Influences {
public:
    Influences() = default;
    Influences(Node& only) { Take(only, 1.0f); }

    Influences& Take(Node& bone, float share);
    // Gives a weight outright, for a caller that sees to the sum itself.
    void Add(Node& bone, float weight) { _weights.emplace_back(weight, &bone); }
    // The four strongest, as indices into `bones`, which grows to hold them.
    [[nodiscard]] BoneWeights Resolve(std::vector<Node*>& bones) const;

private:
    std::vector<std::pair<float, Node*>> _weights;
    float _left = 1.0f;
};

// 0 at `from` and 1 at `to`, which may be the lower of the two, with level ends.
float Fade(float from, float to, float value);

// A local position of a model as a point of its drawing.
Vec2 ToDrawing(const Vec3& position);

// Gathers a skinned mesh that shows one layer of a drawing. Points are in drawing millimetres.
class LayerMesh {
public:
    // Skin has the face's coordinates in its first UV set and its picture's in the third. Plain has the picture's
    // first.
    enum class Look { Plain, Skin };
    using Field = std::function<Influences(Vec2)>;

    LayerMesh(const Art::Layer& layer, Look look) : _layer(layer), _look(look) {}

    int AddVertex(Vec2 point, const Influences& influences) { return AddVertex(point, point, influences); }
    // For a vertex that shows another place of the picture than its own.
    int AddVertex(Vec2 point, Vec2 shown, const Influences& influences);
    // The corners go round; those that are the same make it a triangle, or nothing.
    void AddQuad(int a, int b, int c, int d);
    // Joins the last columns * rows vertices, which were added a column at a time.
    void JoinColumns(int columns, int rows);
    // Covers the whole picture. A `mirror` of -1 puts it on the other side of the face.
    void AddGrid(int columns, int rows, const Field& field, float mirror = 1.0f);
    void AddRigid(Node& bone, float mirror = 1.0f) {
        AddGrid(
            1, 1, [&bone](Vec2) { return Influences(bone); }, mirror);
    }

    // Adds a node for it below `drawing`, with the bones as they stand for its rest pose.
    SkinnedMeshRenderer& Finish(Node& drawing, std::shared_ptr<Material> material) const;

private:
    void AddTriangle(int a, int b, int c);

    const Art::Layer& _layer;
    Look _look;
    std::vector<Vec3> _positions;
    std::vector<Vec2> _faceUvs;
    std::vector<Vec2> _pictureUvs;
    std::vector<BoneWeights> _weights;
    std::vector<Node*> _bones;
    std::vector<int> _triangles;
};
