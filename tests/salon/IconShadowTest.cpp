/*
 * Checks two kinds of shadow that follow another node: a blob on a counter, which reacts to how
 * far its tool is lifted, and a simpler one, which copies the ground position and the growth of
 * its target. Both measure against the state they found at the start, so a test lets one frame run
 * at rest, then moves or scales the followed node, runs another frame and compares.
 */
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "salon/tools/IconShadows.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec3 kRestingScale{0.4f, 1.0f, 0.4f};

MeshRenderer& AddQuad(Node& node, Vec2 size) {
    auto& quad = node.Add<MeshRenderer>();
    quad.mesh = Mesh::Quad(size);
    return quad;
}

// A tool on a counter, with its blob below it.
struct TableShadow : EngineTest {
    // The nodes are members declared below, with the counter first because the other two are its
    // children. Meshes, scales and links are in place before the frame at the end, which gives the
    // blob its resting state.
    TableShadow() {
        AddQuad(shadow, {1.0f, 1.0f});
        shadow.SetLocalScale(kRestingScale);
        AddQuad(tool, {0.2f, 0.1f});
        auto& blob = shadow.Add<ToolGUIShadow>();
        blob.toolBase = &tool;
        blob.ground = &counter;
        Step();
    }

    [[nodiscard]] float Alpha() { return shadow.Get<Renderer>()->OwnMaterial().GetFloat("_Alpha"); }

    Node& counter = Node::Create("counter");
    Node& tool = counter.AddChild("tool", {0.0f, 0.05f, 0.0f});
    Node& shadow = counter.AddChild("shadow");
};

struct FollowingShadow : EngineTest {};

}  // namespace

TEST_F(TableShadow, ShrinksAndFadesAsTheToolIsLiftedButNoFurtherThanItsLimits) {
    struct Case {
        float lift;
        float toolWidth;  // as a share of its width at rest
        float width;      // of the blob, as a share of its resting width
        float depth;      // the art is flat, so only the lift changes this one
        float alpha;
    };
    // A lift of 0.05 takes 0.1 off the size and 0.2 off the alpha, so the width becomes 0.4 * 0.9
    // = 0.36. From 0.1 upwards both stay at their limits, 0.8 and 0.6. Halving the tool's width
    // takes another 0.1 off the blob's width alone, and a tool below its resting height counts as
    // not lifted.
    for (const Case& c : {Case{0.0f, 1.0f, 1.0f, 1.0f, 1.0f}, Case{0.05f, 1.0f, 0.9f, 0.9f, 0.8f},
                          Case{0.1f, 1.0f, 0.8f, 0.8f, 0.6f}, Case{0.5f, 1.0f, 0.8f, 0.8f, 0.6f},
                          Case{0.5f, 0.5f, 0.7f, 0.8f, 0.6f}, Case{-0.2f, 1.0f, 1.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "lifted " << c.lift << ", width " << c.toolWidth);
        tool.SetLocalPosition({0.0f, 0.05f + c.lift, 0.0f});
        tool.SetLocalScale({c.toolWidth, 1.0f, 1.0f});
        Step();
        EXPECT_NEAR(shadow.LocalScale().x, kRestingScale.x * c.width, 1e-4f);
        EXPECT_NEAR(shadow.LocalScale().z, kRestingScale.z * c.depth, 1e-4f);
        EXPECT_FLOAT_EQ(shadow.LocalScale().y, kRestingScale.y);
        EXPECT_NEAR(Alpha(), c.alpha, 1e-4f);
    }
}

TEST_F(TableShadow, GoesHalfWayAfterAToolThatMovesAlongTheCounter) {
    tool.SetLocalPosition({0.2f, 0.05f, 0.0f});
    Step();
    // The tool moved 0.2 along the counter and the blob follows by half, 0.1. Its height stays 0
    // although the tool stands at 0.05.
    EXPECT_NEAR(shadow.LocalPosition().x, 0.1f, 1e-4f);
    EXPECT_NEAR(shadow.LocalPosition().y, 0.0f, 1e-4f);
}

TEST_F(FollowingShadow, KeepsItsHeightAndItsThicknessAndGrowsWithItsTarget) {
    Node& target = Node::Create("target");
    AddQuad(target, {0.5f, 0.5f});
    Node& shadow = Node::Create("shadow");
    shadow.SetPosition({0.0f, 0.8f, 0.0f});
    shadow.SetLocalScale({0.3f, 0.5f, 0.3f});
    shadow.Add<SimpleShadow>().target = &target;
    // This frame must come before the target changes, as growth is measured from the size found
    // here. Doubling the width later gives 0.3 * 2 = 0.6.
    Step();

    target.SetPosition({0.3f, 2.0f, -0.1f});
    target.SetLocalScale({2.0f, 1.0f, 1.0f});
    Step();
    EXPECT_NEAR(shadow.Position().x, 0.3f, 1e-4f);
    EXPECT_NEAR(shadow.Position().y, 0.8f, 1e-4f);
    EXPECT_NEAR(shadow.Position().z, -0.1f, 1e-4f);
    EXPECT_NEAR(shadow.LocalScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(shadow.LocalScale().y, 0.5f, 1e-4f);
    EXPECT_EQ(shadow.LocalScale().z, 0.0f) << "a flat target gives no depth to follow";

    // A target that had no width gives the shadow none, rather than one without end.
    target.SetLocalScale({0.0f, 1.0f, 1.0f});
    Node& second = Node::Create("second shadow");
    second.Add<SimpleShadow>().target = &target;
    // The second shadow meets its target at width 0, so the growth to 1 would be a division by
    // zero.
    Step();
    target.SetLocalScale({1.0f, 1.0f, 1.0f});
    Step();
    EXPECT_EQ(second.LocalScale().x, 0.0f);
}
