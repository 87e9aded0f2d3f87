#include <gtest/gtest.h>

#include "character/colliders/CharacterColliderManager.h"
#include "engine/gfx/Mesh.h"

namespace {

// The head's edge beside a finger: outer vertices in the order the references list them. The face's texture is laid
// as the head's is, 0.1 a metre with u against world x, so a sound carrying on of the edge gives exactly that.
struct Edge {
    struct Vertex {
        Vec3 position;
        std::optional<Vec2> uv;  // off the face's layout when none
    };

    static Vec2 Layout(Vec3 world) { return {0.5f - 0.1f * world.x, 0.5f + 0.1f * world.y}; }

    explicit Edge(const std::vector<Vertex>& vertices, Vec3 offset = {})
        : meshToWorld(glm::translate(Mat4(1.0f), offset)) {
        std::vector<Vec3> positions;
        std::vector<Vec2> uvs;
        for (const Vertex& vertex : vertices) {
            positions.push_back(vertex.position);
            uvs.push_back(vertex.uv.value_or(Vec2(0.9f, 0.1f)));
            order.push_back(int(order.size()));
        }
        mesh.SetPositions(positions);
        mesh.SetUvs(0, uvs);
    }
    static Vertex OnLayout(Vec3 position, Vec3 offset = {}) { return {position, Layout(position + offset)}; }

    [[nodiscard]] std::optional<Vec2> At(Vec3 world) const {
        return CharacterColliderManager::GetTextrueCoordFromOutside(world, mesh, meshToWorld, order);
    }

    Mesh mesh;
    Mat4 meshToWorld;
    std::vector<int> order;
};

void ExpectNear(std::optional<Vec2> uv, Vec2 expected, float tolerance = 1e-5f) {
    ASSERT_TRUE(uv.has_value());
    EXPECT_NEAR(uv->x, expected.x, tolerance);
    EXPECT_NEAR(uv->y, expected.y, tolerance);
}

// The nearest vertex and the one that was nearest before it in the list, in world space, turned the way the mirrored
// texture turns: the second nearest, off the layout, has no say.
TEST(FaceMapping, ABesideTheFaceCarriesOnFromTheNearestVertexAndTheOneNearestBeforeIt) {
    const Vec3 offset(10.0f, 0.0f, -1.0f);
    const Edge edge({Edge::OnLayout({3.0f, -1.0f, 0.0f}, offset),
                     Edge::OnLayout({0.0f, 0.0f, 0.0f}, offset),
                     {{-2.0f, -1.0f, 0.0f}, {}}},
                    offset);
    for (const Vec3& finger : {Vec3(0.0f, -1.0f, 0.0f), Vec3(0.5f, -1.2f, 0.0f), Vec3(-0.3f, -0.8f, 0.0f)}) {
        ExpectNear(edge.At(finger + offset), Edge::Layout(finger + offset));
    }
    SCOPED_TRACE("on a vertex, its own");
    ExpectNear(edge.At(offset), Edge::Layout(offset));
}

// When the first vertex listed is the nearest, the other is the one nearest across the screen: here the one that lies a
// little deeper, and so further in space than the one off the layout.
TEST(FaceMapping, AFirstVertexNearestTakesTheOtherByItsDistanceAcrossTheScreen) {
    const Edge edge(
        {Edge::OnLayout({0.0f, 0.0f, 0.0f}), {{-1.6f, -1.0f, 0.0f}, {}}, Edge::OnLayout({1.5f, -1.0f, 0.6f})});
    ExpectNear(edge.At({0.0f, -1.0f, 0.0f}), Edge::Layout({0.0f, -1.0f, 0.0f}), 0.01f);
}

TEST(FaceMapping, AnEdgeOfLessThanTwoVerticesMapsNothing) {
    EXPECT_FALSE(Edge({}).At({1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(Edge({Edge::OnLayout({0.0f, 0.0f, 0.0f})}).At({1.0f, 0.0f, 0.0f}));
}

}  // namespace
