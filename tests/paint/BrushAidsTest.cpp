/*
 * Checks a ring that appears at the brush and fades out, and helpers that find a mesh's outer
 * vertices and draw marks on them. Both tests build small scenes by hand. The first reads the fade
 * back from the ring's renderer while time runs; the second counts renderers before and after a
 * frame.
 */
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "paint/PaintTest.h"
#include "paint/masks/MakeUpUitls.h"
#include "paint/tools/MakeUpBrushIndicator.h"
#include "render/mesh/CircularMesh.h"

namespace {

using BrushIndicatorTest = PaintTest;
using OutlineTest = EngineTest;

TEST_F(BrushIndicatorTest, TheRingShowsAtTheBrushInItsSizeAndFadesInItsOwnMaterial) {
    const std::shared_ptr<Material> shared = Material::Default()->Copy();
    shared->SetMainColor(kWhite);
    Node& node = Node::Create("Indicator");
    CircularMesh& ring = node.AddChild("Ring").Add<CircularMesh>();
    ring.ccMeshRenderer = &ring.GetNode().Add<MeshRenderer>();
    ring.material = shared;
    ring.circleSize = 0.1f;
    ring.circleWidth = 0.02f;
    auto& indicator = node.Add<MakeUpBrushIndicator>();
    indicator.circleMesh = &ring;
    indicator.indicatorDisapearanceCurve = Curve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    driver.Step(2);

    indicator.SetBrushIndicatorPos({0.0f, 1.8f, -1.0f});
    indicator.SetBrushIndicatorSize(2.0f);
    indicator.SetIndicatorColor(Color(1.0f, 0.0f, 0.0f));
    driver.Wait(0.2f);
    const Bounds shown = ring.ccMeshRenderer->WorldBounds();
    EXPECT_NEAR(shown.center.z, -0.95f, 0.001f);
    EXPECT_NEAR(shown.extents.x, 0.22f, 0.005f);
    // The curve is symmetric about its middle, so an alpha of 0.5 after 0.2 seconds puts the end
    // of the fade near 0.4, before the next wait ends at 0.45.
    const Color halfGone = ring.ccMeshRenderer->material->GetColor("_Color");
    EXPECT_EQ(halfGone.g, 0.0f);
    EXPECT_NEAR(halfGone.a, 0.5f, 0.01f);
    EXPECT_EQ(shared->GetColor("_Color"), kWhite);

    driver.Wait(0.25f);
    EXPECT_FALSE(ring.GetNode().ActiveSelf());
}

TEST_F(OutlineTest, ASearchRoundAMeshFindsEachOuterVertexOnceAndMarksThemForAFrame) {
    Mesh diamond;
    diamond.SetPositions(std::vector<Vec3>{{0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    // The centre vertex 0 is left out, and the order runs counter-clockwise from the right: 4 at
    // (1, 0), then top, left and bottom.
    const std::vector<int> outer = MakeUpUitls::GetOuterVerticeIndexes(diamond, {}, 3.0f, 12);
    EXPECT_EQ(outer, (std::vector{4, 3, 2, 1}));
    EXPECT_EQ(MakeUpUitls::FindCloestVertex({}, {}), 0);

    MakeUpUitls::DrawOuterVerticies(outer, diamond, Node::Create("Face"));
    const std::vector<MeshRenderer*> marks = Node::AllInScene<MeshRenderer>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0]->WorldBounds().Max().z, 0.1f, 0.001f);
    Step();
    EXPECT_TRUE(Node::AllInScene<MeshRenderer>().empty());
}

}  // namespace
