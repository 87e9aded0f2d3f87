/*
 * Checks Bezier splines with the add-ons that follow them, then the ring and disc mesh, then the
 * tangent and UV helpers. The spline tests share a straight line whose points can be worked out by
 * hand, and change it through its fields or its editing methods. The ring tests either rebuild at
 * once through SetCircle and SetColor, or set a field and let a step pick it up. They then read
 * vertices, triangles and colours back from the mesh, where each point of the circle is a pair of
 * neighbouring vertices.
 */
#include "ToolkitTest.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "render/mesh/CircularMesh.h"
#include "render/mesh/MeshUtils.h"
#include "render/spline/PopulateOverPath.h"
#include "render/spline/SplineAreas.h"
#include "render/spline/SplineExtensionDirectionVector.h"

namespace {

class Spline : public ToolkitTest {
protected:
    // A straight run of 3 along x at an even speed: the point at time t is x = 3t, and the
    // velocity is 3 throughout.
    BezierSpline& line =
        Node::Create("line").Add<BezierSpline>(BezierSpline::Through(std::array{Vec3(), Vec3(3, 0, 0)}));
};

TEST_F(Spline, TimeIsReversedShiftedAndClamped) {
    EXPECT_CLOSE(line.GetPoint(0.5f), Vec3(1.5f, 0, 0));
    // Times outside 0 to 1 stop at the ends while the modulus is off.
    EXPECT_CLOSE(line.GetPoint(7.0f), Vec3(3, 0, 0));
    EXPECT_CLOSE(line.GetPoint(-0.25f), Vec3());
    EXPECT_CLOSE(line.GetDirection(1.0f, true), kRight);
    // Short of the full 3: ten samples a tenth apart have nine gaps of 0.3 between them.
    EXPECT_NEAR(line.GetLength(10), 2.7f, 1e-3f);
    // 1.11 of 3 is 0.37, which lies between the tenths, so the search has to go finer than its ten
    // steps.
    EXPECT_NEAR(line.ClosestTimeFromPoint({1.11f, 0, 0}, 10), 0.37f, 1e-3f);
    line.timeModulus = true;
    line.timeOffset = 0.25f;
    // 0.9 + 0.25 = 1.15 wraps to 0.15, and 3 times that is 0.45.
    EXPECT_CLOSE(line.GetPoint(0.9f), Vec3(0.45f, 0, 0));
    line.reverse = true;
    // The reversal comes after the shift: 0.15 becomes 0.85, which gives 2.55. Reversing first
    // would give 0.35 and so 1.05.
    EXPECT_CLOSE(line.GetPoint(0.9f), Vec3(2.55f, 0, 0));
}

TEST_F(Spline, AMoveCountsFromTheNextUpdateAndNoOffsetEntersTheVelocity) {
    int updates = 0;
    line.onTriggerUpdate.Add([&] { ++updates; });
    line.positionOffset = {0, 1, 0};
    line.GetPoint(0.0f);
    line.GetNode().SetPosition({0, 0, 5});
    // The offset of 1 in y counts at once, but the node's move of 5 in z waits for the update.
    EXPECT_CLOSE(line.GetPoint(0.0f), Vec3(0, 1, 0));
    line.UpdateSpline(true);
    line.UpdateSpline(true);
    // The second update finds nothing changed and tells nobody.
    EXPECT_EQ(updates, 1);
    EXPECT_CLOSE(line.GetPoint(0.0f), Vec3(0, 1, 5));
    EXPECT_CLOSE(line.GetVelocity(0.5f), Vec3(3, 0, 0));
}

// A listener that is already there keeps its turn.
TEST_F(Spline, AListenerIsAddedOnceAndKeepsItsPlace) {
    struct Listener {
        void Heard() { heard->push_back(this); }
        std::vector<Listener*>* heard;
    };
    std::vector<Listener*> heard;
    Listener first{&heard}, second{&heard};
    line.AddDelegateIfNotAdded({&first, &Listener::Heard});
    line.AddDelegateIfNotAdded({&second, &Listener::Heard});
    // Adding the first listener again must neither append it a second time nor move it behind the
    // second one.
    line.AddDelegateIfNotAdded({&first, &Listener::Heard});
    line.TriggerUpdateEvent();
    EXPECT_EQ(heard, (std::vector{&first, &second}));
}

TEST_F(Spline, EditsKeepNodesSmoothAndLoopsClosed) {
    // The new node lands in the middle, at x = 1.5, as point 3, with points 2 and 4 as its
    // handles.
    line.AddNode(0);
    line.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    line.SetControlPoint(2, {1, 1, 0});
    // Point 2 mirrored through the node: 2 * 1.5 - 1 = 2 in x, and -1 in y.
    EXPECT_CLOSE(line.points[4], Vec3(2, -1, 0));
    line.AddNode();
    line.SetLoop(true);
    line.RemoveFirst();
    // Removing the first node takes away one half of the loop's joint, so the ends have to be
    // joined anew.
    EXPECT_EQ(line.points.front(), line.points.back());
    // Three nodes are left, with a mode for each. Two segments of three points and one closing
    // point make 7 points, each with its transform node.
    EXPECT_EQ(std::tuple(line.points.size(), line.modes.size(), line.transformNodes.size()), std::tuple(7u, 3u, 7u));
}

TEST_F(Spline, DirectionKeysHoldAtOpenEndsAndWrapOnLoops) {
    auto& keys = scene.Add<SplineExtensionDirectionVector>();
    keys.Init(line);
    // The keys are given out of order on purpose: the later one stands first.
    keys.directionVectors = {{0.6f, kRight}, {0.2f, kUp}};
    // On an open line, 0.4 is halfway between the keys, and times beyond them hold the nearest
    // one. On a loop the gap from 0.6 runs on to 1.2, a span of 0.6: 0.9 is halfway through it,
    // and 0.1 counts as 1.1, five sixths of the way to up. The blend is not brought back to unit
    // length.
    const std::tuple<bool, float, Vec3> cases[] = {{false, 0.4f, {0.5f, 0.5f, 0}},
                                                   {false, 0.1f, kUp},
                                                   {false, 0.9f, kRight},
                                                   {true, 0.9f, {0.5f, 0.5f, 0}},
                                                   {true, 0.1f, {1 / 6.0f, 5 / 6.0f, 0}},
                                                   {true, 0.6f, kRight}};
    for (const auto& [loop, time, expected] : cases) {
        line.loop = loop;
        EXPECT_CLOSE(keys.GetInterpolatedDirectionVector(time), expected) << time;
    }

    keys.SetDirectionVector(0, 0.3f, kForward);
    EXPECT_EQ(keys.directionVectors[0].time, 0.3f);
    keys.directionVectors.resize(1);
    line.loop = false;
    // With a single key the span between neighbours is zero, so its own time must not lead to a
    // division by that span.
    EXPECT_CLOSE(keys.GetInterpolatedDirectionVector(0.3f), kForward) << "a lone key at its own time";
}

// The add-ons after one that was destroyed are still refreshed in the same pass.
TEST_F(Spline, ADestroyedAddOnIsDroppedAndTheNextStillRefreshed) {
    struct Counter : SplineExtension {
        void RefreshFromSpline() override { ++refreshes; }
        int refreshes = 0;
    };
    auto& first = Node::Create("first").Add<Counter>();
    auto& second = Node::Create("second").Add<Counter>();
    first.Init(line);
    // Registers the first add-on by hand after its Init, yet no entry of it may be left at the
    // end.
    line.RegisterSplineExtension(first);
    second.Init(line);
    first.GetNode().Destroy();
    Step();
    line.RefreshSplineExtensions();
    // If dropping the first made the pass skip an entry, this would be 0.
    EXPECT_EQ(second.refreshes, 1);
    EXPECT_EQ(line.splineExtensions.size(), 1u);
}

TEST_F(Spline, AnAreaReportsAnAgentPassingThrough) {
    auto& area = scene.Add<SplineExtensionEventArea>();
    area.Init(line);
    Node& agent = Node::Create("agent");
    area.eventTriggerAgents = {&agent};
    std::string events;
    area.onEnter.Add([&](Node&, float) { events += "enter "; });
    area.onUpdate.Add([&](Node&, float) { events += "stay "; });
    area.onExit.Add([&](Node&, float) { events += "exit "; });
    // The agent is outside at 1.5, enters at 0.5, stays at 0, leaves at -1.5, and is still outside
    // at -2. The frame of entering brings no stay, and the last one brings no second exit.
    for (const float height : {1.5f, 0.5f, 0.0f, -1.5f, -2.0f}) {
        agent.SetPosition({1, height, 0});
        Step();
    }
    EXPECT_EQ(events, "enter stay exit ");
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(Spline, APopulatorStopsAtThePathsEnd) {
    auto& populator = Node::Create("row").Add<PopulateOverPath>();
    populator.spline = &line;
    populator.populationArea = &scene.Add<SplineExtensionValueCurve>();
    // The area runs on to 1.5, past the line's last time of 1, where points are clamped to the
    // end. Going on that far could pile clones up there.
    populator.populationArea->endTime = 1.5f;
    // The clone's function hands back the node it is given, so the clones are bare nodes.
    populator.cloneObject = {"clone", [](Node& node) -> Node& { return node; }};
    Step();
    const std::vector<Node*>& clones = populator.GetNode().Children();
    ASSERT_EQ(clones.size(), 3u);
    EXPECT_CLOSE(clones[0]->Position(), Vec3(1, 0, 0));
}

using Ring = ToolkitTest;

TEST_F(Ring, ClosesAtEveryDetailAndTakesANewSizeAtOnce) {
    auto& ring = scene.AddChild("ring").Add<CircularMesh>();
    Step();
    for (int detail = 5; detail <= 300; ++detail) {
        // The size switches between 2 for odd details and 1 for even ones, so a size kept from the
        // last rebuild shows up at once.
        const float size = 1.0f + float(detail % 2);
        ring.SetCircle(1.0f, 0.0f, size, detail);
        ASSERT_EQ(ring.GetMesh()->VertexCount(), 2 * detail);
        // The last vertex of a full turn has to come back to the top. The width is 0, so both
        // vertices of a pair lie on the circle itself.
        EXPECT_CLOSE(ring.GetMesh()->Positions().back(), Vec3(0, size, 0)) << detail;
    }
    // Two triangles between each pair and the next, and no index list left over.
    ring.SetCircle(0.5f, 0.1f, 1.0f, 32);
    const auto& triangles = ring.GetMesh()->Triangles();
    // Half of 32 points is 16 pairs with 15 gaps between them, and each gap takes two triangles,
    // or six indices.
    ASSERT_EQ(triangles.size(), 6u * 15u);
    for (size_t i = 0; i < triangles.size(); i += 3) {
        EXPECT_TRUE(triangles[i] != triangles[i + 1] && triangles[i + 1] != triangles[i + 2]) << i / 3;
    }
    // Set in the field, so the step picks it up. Just over a whole turn, the mesh is emptied.
    ring.circleAmount = 1.001f;
    Step();
    EXPECT_EQ(ring.GetMesh()->VertexCount(), 0);
}

// Pairs run inner then outer, half the band's width either side of the circle; a disc's inner ones are its centre.
TEST_F(Ring, EachPairSpansTheBandAndCarriesItsPlaceAlongTheTurn) {
    auto& ring = scene.AddChild("ring").Add<CircularMesh>();
    ring.material = std::make_shared<Material>();
    Step();
    EXPECT_EQ(ring.ccMeshRenderer->material, ring.material);
    for (const auto type : {CircularMesh::CircularMeshType::Ring, CircularMesh::CircularMeshType::Disc}) {
        ring.circleType = type;
        // The second time round only the type differs, and the mesh must still be rebuilt.
        ring.SetCircle(1.0f, 0.1f, 1.0f, 32);
        const Mesh& mesh = *ring.GetMesh();
        for (int pair = 0; pair < 31; ++pair) {
            const float inner = type == CircularMesh::CircularMeshType::Ring ? 0.95f : 0.0f;
            EXPECT_NEAR(Length(mesh.Positions()[2 * pair]), inner, 1e-3f) << pair;
            EXPECT_NEAR(Length(mesh.Positions()[2 * pair + 1]), 1.05f, 1e-3f) << pair;
            EXPECT_CLOSE(mesh.Uvs()[2 * pair], Vec2(float(pair) / 31.0f, 0.0f));
            EXPECT_CLOSE(mesh.Uvs()[2 * pair + 1], Vec2(float(pair) / 31.0f, 1.0f));
        }
    }
    ring.SetColor(Color32(255, 0, 0, 255));
    EXPECT_EQ(ring.GetMesh()->Colors(), std::vector(64, Color32(255, 0, 0, 255)));
    ring.SetColor(Color32(0, 0, 255, 255));
    // The colouring is already solid here, so the new value alone has to bring about the change.
    EXPECT_EQ(ring.GetMesh()->Colors(), std::vector(64, Color32(0, 0, 255, 255))) << "a new solid colour";
}

// A colouring chosen in the field is seen at the next tick, with the colours that it gives. A disc's centre takes the
// gradient's start; only a linear gradient also runs along the inner edge.
TEST_F(Ring, AColouringSetInItsFieldRecoloursAtTheNextTick) {
    auto& ring = scene.AddChild("ring").Add<CircularMesh>();
    ring.circleType = CircularMesh::CircularMeshType::Disc;
    // Five pairs around the disc put the outer vertices at exact quarters of the gradient.
    ring.detail = 5;
    ring.vertexSolidColor = Color32(0, 255, 0, 255);
    ring.vertexGradientColor = Gradient(Color(0, 0, 0), Color(1, 1, 1));
    Step();
    EXPECT_EQ(ring.GetMesh()->Colors(), std::vector(10, Color32(0, 255, 0, 255)));

    const std::array grey{0, 64, 128, 191, 255};  // the gradient at 0, 1/4, 1/2, 3/4 and 1
    for (const auto type :
         {CircularMesh::CircularMeshColorType::GradientFlower, CircularMesh::CircularMeshColorType::GradientLinear}) {
        ring.circleColorType = type;
        Step();
        const std::vector<Color32>& colors = ring.GetMesh()->Colors();
        ASSERT_EQ(colors.size(), 10u);
        for (int pair = 0; pair < 5; ++pair) {
            const int inner = type == CircularMesh::CircularMeshColorType::GradientLinear ? grey[pair] : 0;
            // The tolerance of 1 leaves room for rounding: a quarter of 255 is 63.75.
            EXPECT_NEAR(colors[2 * pair].r, inner, 1) << int(type) << " pair " << pair;
            EXPECT_NEAR(colors[2 * pair + 1].r, grey[pair], 1) << int(type) << " pair " << pair;
        }
    }
}

// The arc's end moves on smoothly as the amount grows: just past a whole point, where one more pair is begun, the new
// pair starts where the old end was and does not leap a segment ahead.
TEST_F(Ring, AnArcGrowsPastAPointWithoutALeap) {
    auto& ring = scene.AddChild("ring").Add<CircularMesh>();
    Step();
    // Averaging the last pair, inner and outer, gives the middle of the band at the arc's end,
    // whatever its width.
    const auto end = [&](float pointsReached) {
        ring.SetCircle(pointsReached / 32.0f, 0.1f, 1.0f, 32);
        const std::vector<Vec3>& positions = ring.GetMesh()->Positions();
        return (positions.end()[-1] + positions.end()[-2]) * 0.5f;
    };
    const Vec3 atSixteen = end(16.0f);
    EXPECT_CLOSE(end(16.00005f), atSixteen);
    EXPECT_EQ(ring.GetMesh()->VertexCount(), 34) << "seventeen pairs";
    // A whole further point is about a fifth of a unit along the circle, so the end does move and
    // the closeness above means something.
    EXPECT_GT(Distance(end(17.0f), atSixteen), 0.1f);
}

TEST_F(Ring, GrowingStepByStepGivesTheSameMeshAsOneRebuild) {
    auto& grown = scene.AddChild("grown").Add<CircularMesh>();
    auto& whole = scene.AddChild("whole").Add<CircularMesh>();
    Step();
    // Steps of very different size, from 0.2 to 0.21 as well as up to 0.7. The meshes are compared
    // exactly, so an end drawn partway through a segment must be put right once the arc grows past
    // it.
    for (const float amount : {0.01f, 0.05f, 0.2f, 0.21f, 0.7f}) {
        grown.SetCircle(amount);
    }
    whole.SetCircle(0.7f);
    EXPECT_EQ(grown.GetMesh()->Positions(), whole.GetMesh()->Positions());
    EXPECT_EQ(grown.GetMesh()->Triangles(), whole.GetMesh()->Triangles());
}

TEST(MeshUtils, TangentsFollowTheTextureAndTellAMirroredOne) {
    const std::shared_ptr<Mesh> mesh = Mesh::Quad({2, 3});
    mesh->SetNormals(std::vector(4, kForward));
    // The first three numbers point the way u grows across the quad, here towards -x; the fourth
    // is the sign that tells a mirrored texture.
    EXPECT_EQ(MeshUtils::GetTangents(*mesh), std::vector(4, Vec4(-1, 0, 0, -1)));

    std::vector<Vec2>& uvs = MeshUtils::GetUVs(*mesh);
    for (Vec2& uv : uvs) {
        uv.x = 1.0f - uv.x;
    }
    // The returned coordinates are apart from the mesh: editing them changes nothing until they
    // are set back.
    EXPECT_NE(mesh->Uvs(), uvs);
    mesh->SetUvs(0, uvs);
    // With u turned round, both the direction and the sign flip.
    EXPECT_EQ(MeshUtils::GetTangents(*mesh), std::vector(4, Vec4(1, 0, 0, 1)));
}

}  // namespace
