#pragma once

#include <memory>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Gradient.h"

// A ring or a pie that fills from the top, clockwise on screen, to any fraction of a turn. Change its fields and it
// follows at the next tick, or call SetCircle to have it now.
class CircularMesh : public MasterBehaviour {
public:
    enum class CircularMeshType { Ring, Disc };
    // A flower has the gradient's first colour all along its inner edge.
    enum class CircularMeshColorType { Solid, GradientLinear, GradientFlower };

    void Setup() override;
    void Tick() override;

    void SetCircle(float amount, float width, float size, int pointCount);
    void SetCircle(float amount) { SetCircle(amount, circleWidth, circleSize, detail); }
    void SetColor(Color32 color);
    void SetColor(const Gradient& gradient);
    // Recolours what is there, and leaves the colour fields alone.
    void SetCircleWithColorOnly(Color32 color);
    // Null before set-up.
    [[nodiscard]] const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }

    bool rotateOnNegative = false;  // a negative amount turns the node to face the other way
    CircularMeshType circleType = CircularMeshType::Ring;
    CircularMeshColorType circleColorType = CircularMeshColorType::Solid;
    float circleAmount = 1.0f;
    float circleWidth = 0.1f;
    float circleSize = 1.0f;  // the radius of the band's centre line
    int detail = 32;          // points in a full turn
    Color32 vertexSolidColor = kWhite;
    Gradient vertexGradientColor;
    std::shared_ptr<Material> material;
    MeshRenderer* ccMeshRenderer = nullptr;  // its node's when left empty

private:
    // All but the amount: when any of it changes, no vertex can be kept.
    struct Shape {
        float width = 0.0f;
        float size = 0.0f;
        int detail = 0;
        CircularMeshType type{};
        CircularMeshColorType colorType{};
        bool operator==(const Shape&) const = default;
    };

    [[nodiscard]] Shape CurrentShape() const { return {circleWidth, circleSize, detail, circleType, circleColorType}; }
    void SetPoints();
    void Recolor();
    void Resize(int pairs);
    void SetPair(int pair, const Vec3& centre, const Vec3& direction);
    void SetLastPair(int pairs);
    void Upload();

    std::shared_ptr<Mesh> _mesh;
    std::vector<Vec3> _points;     // of the full turn
    std::vector<Color32> _colors;  // one for each point
    std::vector<Vec3> _verts;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<int> _tris;
    std::vector<Color32> _meshColors;
    Shape _previousShape;
    float _previousCircleAmount = 0.0f;
    int _previousTotalPoints = 0;
    bool _colorsUpdated = false;
    Vec3 _initForward = kForward;
};
