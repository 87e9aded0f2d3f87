/*
 * Exercises one fringe strand, from its control points through springs, length limits and colours
 * to the vertices, atlas cells and triangles of the ribbon drawn for it. The fixture's `Strand()`
 * gives that strand afresh, at rest and already drawn; a test then changes a field or point, runs
 * the step concerned and reads back the points or the renderer's shared arrays. A strand owns 36
 * consecutive vertices there, two for each of 18 ribbon points, starting at its `indexOffset`.
 * Changes to the control points reach the vertices only through `RasterizeHair`, and the mesh only
 * through `UpdateHairMesh`, so the order of those calls matters.
 */
#include <set>

#include "engine/gfx/Mesh.h"
#include "engine/math/Random.h"
#include "hair/SalonHairTest.h"
#include "hair/roots/HairInfo.h"
#include "hair/types/HairType.h"

namespace {

using StrandTest = SalonHairTest;

// Measures between control points as simulated, not as drawn, so smoothing has no part in it.
// `segment` must be less than the index of the last point.
float SegmentLength(const Hair& hair, size_t segment) {
    return Distance(hair.hairpoints[segment].p, hair.hairpoints[segment + 1].p);
}

// Whether the triangles join the pairs of points `from` and `to` of the ribbon whose first vertex is `first`.
bool Joins(std::span<const int> triangles, int first, int from, int to) {
    // Point p has the vertices first + 2p and first + 2p + 1. With first 36, points 0 and 1 give a
    // = 36 and b = 38, so the run looked for is 36, 37, 38, 38, 37, 39. The search wants that
    // exact order, so the same quad wound or split differently counts as not joined.
    const int a = first + 2 * from, b = first + 2 * to;
    const std::array quad{a, a + 1, b, b, a + 1, b + 1};
    return !std::ranges::search(triangles, quad).empty();
}

TEST_F(StrandTest, StrandsSortInnerFirstAndBeardLastAndInnerOnesAreLinked) {
    const std::vector<Hair*>& hairs = Hairs().hairs;
    // The first part of the key is -1 for an inner strand, 0 for a plain one and 1 for a beard
    // strand; within a group, strands go from left to right by local x.
    EXPECT_TRUE(std::ranges::is_sorted(hairs, {}, [](const Hair* hair) {
        return std::pair(int(hair->isBeard) - int(hair->isInnerHair), hair->GetNode().LocalPosition().x);
    }));
    EXPECT_EQ(hairs[0]->leftHairInfo.h, nullptr);
    EXPECT_EQ(hairs[1]->leftHairInfo.h, hairs[0]);
    EXPECT_EQ(hairs[1]->rightHairInfo.h, hairs[2]);
    EXPECT_EQ(hairs.back()->leftHairInfo.h, nullptr);
    EXPECT_FALSE(Hairs().HasVisibleBeard());
}

// The points come first: they take the first random number, for the springs, and are laid along the length that
// the strand had until then, which is none for a new one.
TEST_F(StrandTest, ANewStrandTakesItsPointsBeforeItsLengthAndItsRandomFactors) {
    Hair& hair = Strand();
    // Works out the expected factor by replaying the draws: the first is thrown away as the
    // springs' own, and the second is the strand's. Were the install to draw in another order, it
    // would get a different number.
    Random::Seed(5);
    Random::Range(0.9f, 1.2f);
    const float unique = Random::Range(0.5f, 1.0f);

    // The same seed again, so that the install meets the sequence just replayed. The length is
    // zeroed because the points are laid along the old length: they must all stay at the origin
    // although the strand ends up 2 long.
    Random::Seed(5);
    hair.length = 0.0f;
    hair.InstallInTarget(2.0f, 0.5f, hair.width, hair.hairColor.rootColor, false, false,
                         *hair.GetNode().Get<HairInfo>());
    EXPECT_EQ(hair.uniqueRandom01, unique);
    EXPECT_EQ(hair.length, 2.0f);
    for (const HairPoint& point : hair.hairpoints) {
        EXPECT_EQ(point.p, Vec2());
    }
}

TEST_F(StrandTest, LengthLimitsShortenSegmentsAndPuffOutAfroTips) {
    Hair& hair = Strand();
    // The point is dragged straight sideways from the root, so the limit brings it back along x
    // alone, to 0.25. The next segment is checked too, since moving point 1 changes its length as
    // well.
    hair.hairpoints[1].p = {3.0f, 0.0f};
    hair.LimitLength(1.0f);
    EXPECT_NEAR(hair.hairpoints[1].p.x, 0.25f, 1e-5f);
    EXPECT_LE(SegmentLength(hair, 1), 0.25f + 1e-5f);

    hair.ResetHair();
    hair.SetHairType(HairTypeEnum::Afro);
    // For an afro the last segment also has a least length: with the tip pushed down to 0.55 it
    // must come out 0.2 long.
    hair.hairpoints[3].p.y = 0.55f;
    hair.LimitLength(1.0f);
    EXPECT_NEAR(SegmentLength(hair, 2), 0.2f, 1e-5f);
}

TEST_F(StrandTest, CollapsedStrandStaysFinite) {
    Hair& hair = Strand();
    hair.SetHairType(HairTypeEnum::Afro);
    // With every point in one place each segment has zero length and no direction, so dividing by
    // that length would give NaN. NaN equals nothing, itself included, so the equality checks
    // below would catch it.
    std::ranges::fill(hair.hairpoints, HairPoint());
    hair.EnsureMinimumLength();
    hair.LimitLength(1.0f);
    hair.forceRasterisation = true;
    Hairs().hairRenderer->RasterizeHair(1.0f);

    EXPECT_EQ(hair.hairpoints.back().p, Vec2());
    for (const Vec3& vertex : hair.customLineRenderer->Vertices()) {
        ASSERT_EQ(Vec2(vertex), Vec2());
    }
}

TEST_F(StrandTest, GrowingComesBeforeBouncingAndBouncingBeforeSinking) {
    Hair& hair = Strand();
    // Growing, bouncing and sinking are all made due at once. The one growing frame left adds its
    // 0.005 to the length first, hence 1.005.
    hair.growFrame = 1;
    hair.touchDownFrames = 9;
    hair.deltaLocalTouch = {0.01f, 0.0f};
    hair.SetGoDownTotalFrames(20);
    hair.BounceHair();
    EXPECT_FLOAT_EQ(hair.length, 1.005f);

    const float tip = SegmentLength(hair, 2);
    // The bounce takes ten updates: the tip segment stretches by 3% an update for five, to about
    // 1.16 times its length, then shrinks back to where it began. The sinking count must still be
    // at its full 20 afterwards.
    for (int frame = 1; frame <= 10; ++frame) {
        hair.UpdateHair();
        if (frame == 5) {
            EXPECT_NEAR(SegmentLength(hair, 2), tip * std::pow(1.03f, 5.0f), 1e-5f);
        }
    }
    EXPECT_NEAR(SegmentLength(hair, 2), tip, 1e-5f);
    EXPECT_EQ(hair.goDownFramesLeft, 20);

    const float height = hair.hairpoints[3].p.y;
    Step(20);
    EXPECT_EQ(hair.goDownFramesLeft, 0);
    EXPECT_LT(hair.hairpoints[3].p.y, height - 0.1f);
    EXPECT_EQ(hair.deltaLocalTouch, Vec2());
}

TEST_F(StrandTest, SpringsSwingAfterAMoveAndSettleEvenOnLongFrames) {
    Hair& hair = Strand();
    // The head's step is measured from one `Update` to the next, so a second call without a move
    // brings it to zero, and the swing below comes from the tip's move alone.
    Hairs().Update();
    Hairs().Update();  // the head has not moved between these two
    HairPoint& tip = hair.hairpoints.back();
    tip.p.x += 0.2f;
    hair.SpringPhysicsHairUpdate(0.5f, 120.0f, 10.0f, 1.0f);
    EXPECT_GT(tip.springHairPoint.springPhysicsDisplacement.x, 0.15f);
    // A spring that gained energy on such long frames would swing wider with each call instead of
    // dying down below a thousandth.
    for (int i = 0; i < 100; ++i) {
        hair.SpringPhysicsHairUpdate(0.5f, 120.0f, 10.0f, 1.0f);
    }
    EXPECT_LT(Length(tip.springHairPoint.springPhysicsDisplacement), 1e-3f);
}

// The head's step, taken into the strand's own plane, carries each follower i along it by 0.2 x i x the strand's
// length, so that the drawn point swings the other way in the world, however the strand is turned.
TEST_F(StrandTest, TheSpringsAnswerTheHeadsMoveInTheStrandsOwnPlane) {
    Node& head = *Hairs().springPhysicsVelocityTransform;
    const Vec2 step(0.03f, -0.01f);
    for (const float angle : {0.0f, 90.0f, 200.0f}) {
        SCOPED_TRACE(angle);
        Hair& hair = Strand();
        hair.GetNode().SetRotation(AngleAxis(angle, kForward));
        Hairs().Update();
        Hairs().Update();  // the head has not moved between these two
        for (HairPoint& point : hair.hairpoints) {
            // Puts each spring at rest on its own point, so that nothing left from turning the
            // strand mixes with the answer to the head.
            point.springHairPoint = {point.p, {}, {}};
        }
        for (int i = 0; i < 60; ++i) {
            hair.SpringPhysicsHairUpdate(0.03f, 120.0f, 10.0f, 1.0f);  // for the smoothed length to reach the length
        }
        head.SetPosition(head.Position() + Vec3(step, 0.0f));
        Hairs().Update();
        // The step must be small enough to pass the clamp whole, or the expected displacements
        // below would be wrong.
        ASSERT_NEAR(Distance(Hairs().GetHeadVelocityClamped(), step), 0.0f, 1e-5f);
        hair.SpringPhysicsHairUpdate(0.03f, 120.0f, 10.0f, 1.0f);
        for (size_t i = 1; i < hair.hairpoints.size(); ++i) {
            const Vec2 displacement = hair.hairpoints[i].springHairPoint.springPhysicsDisplacement;
            // The displacement is held in the strand's plane, so it is turned into the world
            // before comparing. At length 1, point 2 should shift by -0.4 of the step, (-0.012,
            // 0.004), at each of the three angles.
            const Vec2 world(hair.trans.rotation * Vec3(displacement, 0.0f));
            EXPECT_NEAR(Distance(world, -step * (0.2f * float(i))), 0.0f, 1e-4f) << i;
        }
    }
}

TEST_F(StrandTest, TypeAndFactorChooseTheAtlasFrame) {
    using enum HairTypeEnum;
    // Some rows differ in one input only. At factor 0.2 an afro gets frame 76 coming from wavy but
    // 12 coming from curly, and from wavy a factor of 0.31 gives 192.
    const struct {
        HairTypeEnum previous, type;
        float factor;
        int frame;
    } cases[] = {{Wavy, Straight, 0.7f, 0}, {Straight, Wavy, 0.5f, 95}, {Straight, Curly, 1.0f, 63},
                 {Wavy, Afro, 0.2f, 76},    {Curly, Afro, 0.2f, 12},    {Wavy, Afro, 0.31f, 192},
                 {Wavy, Braid, 1.0f, 128}};
    Hair& hair = Strand();
    for (const auto& [previous, type, factor, frame] : cases) {
        // The previous type goes first because setting it also sets the current one; the other way
        // round, the type under test would be overwritten.
        hair.SetPrevHairType(previous);
        hair.SetHairType(type);
        hair.renderedHairTypeFactor = factor;
        hair.UpdateVisualsBasedOnHairTypeFactor(false);
        EXPECT_EQ(hair.customLineRenderer->CurlFrame(), frame);
        EXPECT_EQ(hair.prevHairType(), previous);
    }
}

// Setting the previous type also sets the current one, which must not leave the old type's data in force.
TEST_F(StrandTest, SavedStrandWhoseTypeNeverChangedTakesThatTypesWidth) {
    Hair& hair = Strand();
    hair.SetPrevHairType(HairTypeEnum::Afro);
    hair.SetHairType(HairTypeEnum::Afro);
    hair.renderedHairTypeFactor = 1.0f;
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    EXPECT_GT(hair.customLineRenderer->widthMultiplier, 2.0f);
}

TEST_F(StrandTest, BeardShinesOnlyWhileBraided) {
    // Beard strands sort last, so the last strand is one and the last entry of `uvs2` is at its
    // tip. The reference is kept across both updates and sees what each writes.
    Hair& hair = *Hairs().hairs.back();
    const Vec2& highlight = Hairs().hairRenderer->uvs2.back();
    // The beard starts hidden, so both flags are cleared for its shading to be written.
    hair.isVisuallyRemoved = hair.customLineRenderer->isInvisible = false;
    hair.renderedHairTypeFactor = 1.0f;
    hair.SetHairType(HairTypeEnum::Braid);
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    EXPECT_GT(highlight.x, 0.0f);
    hair.SetHairType(HairTypeEnum::Straight);
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    EXPECT_EQ(highlight.x, 0.0f);
}

// A point's own height in the atlas picks its shine, so a lock's root takes the column of the row below.
TEST_F(StrandTest, HighlightColumnGoesByEachPointsHeight) {
    const struct {
        int frame;
        size_t point;
        int column;
    } cases[] = {{5, 0, 12},    {5, 1, 6},   {5, 17, 6},   {40, 0, 9},  {40, 1, 12}, {40, 17, 12},
                 {70, 0, 9},    {70, 17, 9}, {100, 0, 15}, {100, 1, 9}, {170, 0, 3}, {170, 1, 15},
                 {170, 17, 15}, {200, 0, 3}, {200, 17, 3}, {230, 0, 3}, {230, 17, 3}};
    CustomLineRenderer& line = *Strand().customLineRenderer;
    line.hairHighlightChannelFactor = 1.0f;
    const std::span<const Vec2> uvs2 = std::span(Hairs().hairRenderer->uvs2).subspan(size_t(line.indexOffset), 36);
    std::set<int> randomOffsets;
    for (const auto& [frame, point, column] : cases) {
        line.SetCurlFrame(frame);
        // The atlas is 32 columns wide, so this turns the coordinate into a column; a point's two
        // vertices lie one column apart.
        const float even = uvs2[2 * point].x * 32.0f;
        EXPECT_NEAR(uvs2[2 * point + 1].x * 32.0f, even + 1.0f, 1e-4f) << frame << " " << point;
        // What remains after the table's column is the strand's own random offset. With an offset
        // of 2, frame 5 reads 14 at the root and 8 at the tip, and both leave 2. One value in the
        // set therefore proves every row. Rounding matters, as the product may fall just under a
        // whole number.
        randomOffsets.insert(int(std::lround(even)) - column);
    }
    ASSERT_EQ(randomOffsets.size(), 1u);
    EXPECT_GE(*randomOffsets.begin(), 0);
    EXPECT_LE(*randomOffsets.begin(), 2);
}

// Stubble takes a column of its kind's band, its cells one row high; a negative frame is the first cell.
TEST_F(StrandTest, AShavedFrameTakesOneStubbleCellAndHidesTheShine) {
    // The right edge is offset x 32 + frame + 1, with a negative frame taken as 0: 0.75 and frame
    // 2 give 24 + 2 + 1 = 27, and 0.5 and frame -7 give 17.
    const struct {
        int frame;
        float offset;
        bool flipped;
        float right;
    } cases[] = {{0, 0.0f, false, 1.0f}, {-1, 0.25f, false, 9.0f}, {-7, 0.5f, true, 17.0f}, {2, 0.75f, true, 27.0f}};
    CustomLineRenderer& line = *Strand().customLineRenderer;
    const auto uvs = std::span(Hairs().hairRenderer->uvs).subspan(size_t(line.indexOffset), 36);
    const auto uvs2 = std::span(Hairs().hairRenderer->uvs2).subspan(size_t(line.indexOffset), 36);
    for (const auto& [frame, offset, flipped, right] : cases) {
        line.hairHighlightChannelFactor = 1.0f;
        // Gives the strand a shine first, so that the zeros found later are the shaved frame's
        // doing.
        line.SetCurlFrame(5);
        ASSERT_GT(uvs2[3].x, 0.0f);
        line.stubbleTypeUVOffset = offset;
        line.flipped = flipped;
        line.SetShavedFrame(frame);
        for (size_t point = 0; point < 18; ++point) {
            // Flipping mirrors the cell by swapping which vertex of the pair has the greater x.
            const Vec2 left = uvs[2 * point + (flipped ? 0 : 1)], full = uvs[2 * point + (flipped ? 1 : 0)];
            EXPECT_NEAR(full.x * 32.0f, right, 1e-4f) << frame;
            EXPECT_NEAR(left.x * 32.0f, right - 1.0f, 1e-4f) << frame;
            EXPECT_FLOAT_EQ(full.y, left.y);
            EXPECT_NEAR(full.y, float(point) / 32.0f / 18.0f, 1e-6f) << point;
            EXPECT_EQ(uvs2[2 * point].x, 0.0f);
            EXPECT_EQ(uvs2[2 * point + 1].x, 0.0f);
        }
    }
    line.isInvisible = true;
    line.SetShavedFrame(3);
    EXPECT_EQ(std::ranges::count(uvs, Vec2()), 36);
}

TEST_F(StrandTest, ColoursFollowWetnessCutsAndRecords) {
    Hair& hair = Strand();
    const auto colors = hair.customLineRenderer->Colors();
    HairColor saved;
    saved.rootToTipGradient = {kBlack, kWhite};
    hair.hairColor = saved.Clone(hair, false);
    // Vertex 18 belongs to point 9 of 18, halfway from black to white: 127.5, rounded to 128.
    EXPECT_EQ(colors[18], Color32(128, 128, 128));

    // After the cut the tip takes the colour found at the cut, so its vertex goes from near white
    // to mid grey.
    hair.UpdateColorDueToCutAtPercentage(9.0f / 17.0f);
    EXPECT_NEAR(colors[35].r, 128, 1);
    hair.wetFactor = 0.7f;
    hair.UpdateColors();
    EXPECT_EQ(colors[35].a, 153);

    saved = hair.hairColor.Clone(hair, true);
    EXPECT_TRUE(std::ranges::equal(saved.meshColors, colors));
    // One colour more than the ribbon's 36 vertices must be refused, and the strand's own colours
    // left as they were.
    saved.meshColors.assign(37, kWhite);
    EXPECT_THROW((void)saved.Clone(hair, false), std::invalid_argument);
    EXPECT_EQ(colors[35].a, 153);
}

TEST_F(StrandTest, RibbonCatchesUpInThreeStepsAndAShavedOneCollapses) {
    Hairs().useHairSpringPhysics = false;
    Hair& hair = Strand();
    const auto vertices = hair.customLineRenderer->Vertices();
    EXPECT_NEAR(vertices[35].y, 0.68f, 0.01f);
    EXPECT_NEAR(vertices[35].x - vertices[34].x, 2.0f * hair.baseWidth, 1e-4f);

    hair.hairpoints[3].p.x = 1.0f;
    hair.UpdatePositions();
    // Each drawing covers 0.4 of the gap that is left: 0.4, then 0.4 + 0.6 x 0.4 = 0.64, then
    // 0.784. The fourth value repeats because a moved strand is redrawn only three times.
    for (const float drawn : {0.4f, 0.64f, 0.784f, 0.784f}) {
        Hairs().hairRenderer->RasterizeHair(0.4f);
        EXPECT_NEAR(hair.hairpoints[3].lerpedP.x, drawn, 1e-4f);
    }

    hair.isVisuallyRemoved = true;
    hair.UpdateVisualsBasedOnHairTypeFactor(true);
    Hairs().hairRenderer->RasterizeHair(0.4f);
    EXPECT_EQ(std::ranges::count(vertices, Vec3()), 36);
}

// Drawing a strand again moves its vertices only: its atlas cells and shading are as they were, so they are not sent
// to the mesh again.
TEST_F(StrandTest, RedrawingAStrandMarksOnlyItsVerticesForTheMesh) {
    Hair& hair = Strand();
    HairRenderer& ribbon = *Hairs().hairRenderer;
    // Sends off what `Strand()` has just drawn, so that the flags below tell of the redraw alone.
    ribbon.UpdateHairMesh();
    hair.hairpoints.back().p.x += 0.2f;
    hair.UpdatePositions();
    ribbon.RasterizeHair(0.4f);
    EXPECT_TRUE(ribbon.isDirtyVertices);
    EXPECT_FALSE(ribbon.isDirtyUvs);
    EXPECT_FALSE(ribbon.isDirtyUv3s);
}

TEST_F(StrandTest, ShortStrandIsDrawnThroughEveryPoint) {
    const int first = Strand(0.5f).customLineRenderer->indexOffset;
    HairRenderer& renderer = *Hairs().hairRenderer;
    renderer.SetDirtyVertices();
    renderer.UpdateHairMesh();
    const std::vector<int>& triangles = renderer.meshA->Triangles();
    // Checks all 17 neighbouring pairs; a strip that went straight from point 0 to point 2 would
    // fail at 1.
    for (int point = 1; point < CustomLineRenderer::vertexCount; ++point) {
        EXPECT_TRUE(Joins(triangles, first, point - 1, point)) << point;
    }
}

TEST_F(StrandTest, ManyPopsInOneFrameMakeOneSound) {
    for (Hair* hair : std::span(Hairs().hairs).first(10)) {
        hair->SetHairType(HairTypeEnum::Braid);
        hair->StartPopTransition(true);
    }
    Step(6);
    // The pitch is shared by all strands, so a value within this narrow range stands for one sound
    // from the ten pops, and not for none.
    EXPECT_GE(Hair::popCrescendoPitch, 0.05f);
    EXPECT_LE(Hair::popCrescendoPitch, 0.1f);
    EXPECT_GT(Hairs().hairs[0]->customLineRenderer->widthMultiplier, 1.1f);
}

}  // namespace
