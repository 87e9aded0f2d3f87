/*
 * Turns a strand's control points into a flat strip of vertices. Rasterize first eases the drawn
 * points towards their targets, then lays the ribbon points along a curve through them, then
 * widens each ribbon point into a left and a right vertex. The order matters: the curve reads
 * lerpedP, and the widening reads the ribbon points just placed.
 */
#include "hair/ribbon/RibbonShape.h"

#include "engine/base/Time.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"

namespace {

constexpr size_t kPoints = CustomLineRenderer::vertexCount;
constexpr size_t kControls = Hair::kControlPoints;
constexpr float kRootInset = 0.04f;
constexpr float kFirstSegment = 0.01f;
constexpr float kLiftPerPoint = 0.005f;
constexpr float kBraidLift = 1.5f;
constexpr float kWobbleRate = 12.0f;
constexpr size_t kBendReach = 3;  // ribbon points to either side

// How much each control point counts at each ribbon point.
using LagrangeTable = std::array<std::array<float, kControls>, kPoints>;

// Row i holds the weights at i * step along the strand, by Lagrange interpolation: a control point
// counts 1 at its own node and 0 at the other nodes. At i = 0 the weights are 1, 0, 0, 0.
constexpr LagrangeTable MakeLagrange(float step) {
    constexpr std::array<float, kControls> kNodes{0.0f, 0.33f, 0.66f, 1.0f};
    LagrangeTable table{};
    for (size_t i = 0; i < kPoints; ++i) {
        for (size_t k = 0; k < kControls; ++k) {
            table[i][k] = 1.0f;
            for (size_t m = 0; m < kControls; ++m) {
                if (m != k) table[i][k] *= (float(i) * step - kNodes[m]) / (kNodes[k] - kNodes[m]);
            }
        }
    }
    return table;
}

constexpr LagrangeTable kLagrangeFactors = MakeLagrange(1.0f / kPoints);
// Half the step, so a mustache ribbon covers only the first half of the curve.
constexpr LagrangeTable kLagrangeMustache = MakeLagrange(0.5f / kPoints);

float RootInset(const Hair& hair) {
    if (hair.isMustache) return 0.0f;
    return kRootInset * (hair.isBeard ? 0.5f : 1.0f) * (hair.hairType() == HairTypeEnum::Afro ? 1.1f : 1.0f);
}

// Long hair lies over short, and a braid over both.
float Lift(const Hair& hair, size_t point) {
    if (hair.isVisuallyRemoved) return 0.0f;
    const float lift = kLiftPerPoint * float(point) * hair.length;
    if (hair.hairType() != HairTypeEnum::Braid) return lift;
    return lift * Lerp(1.0f, kBraidLift, (float(point) - 0.2f * kPoints) / (0.8f * kPoints));
}

void PlacePoints(Hair& hair, Vec2 rootDirection) {
    const LagrangeTable& weights = hair.isMustache ? kLagrangeMustache : kLagrangeFactors;
    const Vec2 first = hair.hairpoints[1].lerpedP, second = hair.hairpoints[2].lerpedP;
    const Vec2 third = hair.hairpoints[3].lerpedP;
    // The root's own weight is left out: the root is taken as the origin and would add nothing.
    const auto curve = [&](size_t i) { return first * weights[i][1] + second * weights[i][2] + third * weights[i][3]; };

    // The ribbon starts a little behind the root, and its second point always sits on the root, however long it is.
    const Vec2 inset = -rootDirection * RootInset(hair);
    // Replaces the second point's distance from the origin with kFirstSegment, and slides the
    // points after it by as much. With curve(1) at (0, 0.05) the shift is (0, -0.04).
    const Vec2 shift = hair.isVisuallyRemoved ? inset : Normalized(curve(1)) * kFirstSegment - curve(1);
    auto& points = hair.customLineRenderer->points;
    points[0].position = {inset, 0.0f};
    for (size_t i = 1; i < kPoints; ++i) {
        points[i].position = {curve(i) + shift, Lift(hair, i)};
    }
}

// Gives a factor between 0.8 and 0.8 plus the wobble, in a wave that runs towards the tip. Each
// call also takes a frame's time off the wobble.
float WobbledWidth(const Hair& hair, CustomLineRenderer& line, size_t point) {
    float& wobble = line.animateSinusoidalGrowFactor;
    const float phase = Time::Now() * kWobbleRate + hair.length * (line.randomWidthGrow01 + 1.0f) - float(point);
    const float factor = wobble * (std::sin(phase) + 1.0f) * 0.5f + 0.8f;
    wobble = MoveTowards(wobble, 0.0f, Time::Delta());
    return factor;
}

// 1 where the ribbon runs straight, and 0 where it doubles back.
float Straightness(const CustomLineRenderer& line, size_t point) {
    const Vec2 here = line.points[point].position;
    const Vec2 before = line.points[point - std::min(point, kBendReach)].position;
    const Vec2 after = line.points[std::min(point + kBendReach, kPoints - 1)].position;
    const float around = Distance(before, here) + Distance(here, after);
    // Chord over path: legs of 3 and 4 at a right angle give 5 / 7, about 0.71. Points that all
    // coincide count as straight, which avoids a division by zero.
    return around > 0.0f ? Distance(before, after) / around : 1.0f;
}

void Extrude(const Hair& hair) {
    CustomLineRenderer& line = *hair.customLineRenderer;
    const auto vertices = line.Vertices();
    if (hair.isVisuallyRemoved) {
        std::ranges::fill(vertices, Vec3());
        return;
    }
    // The whole lock lies at the depth of its tip: sloping ribbons would cut through each other in jagged seams.
    const float depth = line.points.back().position.z;
    for (size_t i = 0; i < kPoints; ++i) {
        const Vec3& before = line.points[i > 0 ? i - 1 : i].position;
        const Vec3& after = line.points[std::min(i + 1, kPoints - 1)].position;
        float halfWidth = line.width * line.widthMultiplier;
        if (line.animateSinusoidalGrowFactor > 0.0f) halfWidth *= WobbledWidth(hair, line, i);
        // A puff is so wide that its corners would stick out of a tight bend.
        if (hair.hairType() == HairTypeEnum::Afro) halfWidth *= Straightness(line, i);

        const Vec2 middle = line.points[i].position;
        // The ribbon's direction turned a quarter clockwise: going up, (0, 1), gives (1, 0). An
        // end point stands in for the neighbour it lacks.
        const Vec2 right = Normalized(Vec2(after.y - before.y, before.x - after.x)) * halfWidth;
        vertices[2 * i] = {middle - right, depth};
        vertices[2 * i + 1] = {middle + right, depth};
    }
}

}  // namespace

void RibbonShape::Rasterize(Hair& hair, float blend) {
    const bool sways = !hair.isVisuallyRemoved && !hair.customLineRenderer->isInvisible;
    for (HairPoint& point : hair.hairpoints) {
        const Vec2 target = sways ? point.p + point.springHairPoint.springPhysicsDisplacement : point.p;
        point.lerpedP = LerpUnclamped(point.lerpedP, target, blend);
    }
    const Vec2 rootDirection = Normalized(hair.hairpoints[1].lerpedP);
    // A root that points along +y gives 0, sideways 0.5 and downwards 1, which takes
    // UpdateRootColor from the root colour to the ribbon's own.
    hair.UpdateRootColor(hair.isBackHair ? 1.0f : (1.0f - rootDirection.y) * 0.5f);
    PlacePoints(hair, rootDirection);
    Extrude(hair);
}
