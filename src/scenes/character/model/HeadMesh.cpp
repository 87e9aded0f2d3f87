/*
 * Builds the skin of the head as a wheel of spokes from the lips out to just beyond the outline.
 * LaySpokes pairs each point of the lips with an angle on the outline, AddSpoke sets vertices
 * along the way, and JoinSpokes fills the space between neighbours. Near the mouth a vertex
 * follows its lip bone; SkinField shares what the lip leaves among the eye, brow, jaw, cheek, face
 * and head. MeshHead needs the rig's lips to be in place already, as their number sets the number
 * of spokes.
 */
#include "scenes/character/model/HeadMesh.h"

#include "character/animation/rig/FaceRig.h"
#include "scenes/character/model/ModelParts.h"

namespace {

// Lengths are drawing millimetres.
constexpr float kOutlineMargin = 12.0f;
constexpr float kCornerAngle = 99.0f;  // from the top of the head to where the mouth's corners point
// Rings within the reach of the lips; beyond it they follow at kRingStep.
constexpr float kLipRings = 4.0f;
constexpr float kRingStep = 38.0f;

constexpr float kLipReach = 130.0f;
constexpr float kRimWidth = 30.0f;  // at the end of a spoke, which the lips leave alone so that the chin keeps its line
// In these pairs x is where a bone's share is none and y where it is full, so x may be the larger:
// the eye's share is full up to 22 mm beyond its ellipse and gone at 62 mm.
constexpr Vec2 kFaceFromOutline{5.0f, 115.0f};
constexpr Vec2 kFaceBelowHairline{-290.0f, -170.0f};
constexpr Vec2 kEyeReach{62.0f, 22.0f};  // beyond the eye's own ellipse
constexpr Vec2 kBrowReach{125.0f, 36.0f};
constexpr float kCheekReach = 170.0f;
constexpr Vec2 kJawHalfWidth{380.0f, 130.0f};

// Says which bones move the skin of the head, away from the lips.
class SkinField {
public:
    explicit SkinField(const ModelParts& parts)
        : _head(parts.Bone("bone-head")),
          _face(parts.Bone("bone-face")),
          _jaw(parts.Bone("bone-jaw")),
          _left(parts, parts.shape.left),
          _right(parts, parts.shape.right),
          _jawHeights(parts.shape.lowerLip.inner.front().y, HeightAt(parts.shape.lowerLip.outer, 0.0f)) {}

    // Each Take gets a share of what earlier ones left, so the order is a ranking: the eye comes
    // before the brows, jaw and cheek, then the face, and the head takes whatever remains. The
    // caller has already let the lip take its part.
    void Finish(Influences& influences, Vec2 point, float toOutline) const {
        const Half& half = point.x > 0.0f ? _left : _right;
        const float inside = Fade(kFaceFromOutline.x, kFaceFromOutline.y, toOutline);
        influences.Take(half.eye, Fade(kEyeReach.x, kEyeReach.y, half.BeyondEye(point)) * inside);

        const float brow = half.BrowShare(point) * inside;
        const float outer = brow * InverseLerp(half.innerBrowAt.x, half.outerBrowAt.x, point.x);
        // The outer brow has already taken its part, so the inner share is scaled up to keep the
        // sum. With brow 0.6 and outer 0.4, the inner bone takes 0.2 / 0.6, a third of the rest.
        // An outer share of 1 would divide by zero.
        influences.Take(half.outerBrow, outer).Take(half.innerBrow, outer < 1.0f ? (brow - outer) / (1.0f - outer) : 0);

        influences.Take(_jaw, Fade(_jawHeights.x, _jawHeights.y, point.y) *
                                  Fade(kJawHalfWidth.x, kJawHalfWidth.y, std::abs(point.x)));
        influences.Take(half.cheek, Fade(kCheekReach, 0.0f, Distance(point, half.cheekAt)) * 0.8f);
        influences.Take(_face, inside * Fade(kFaceBelowHairline.x, kFaceBelowHairline.y, point.y)).Take(_head, 1.0f);
    }

private:
    struct Half {
        Half(const ModelParts& parts, const FaceShape::Eye& eyeShape)
            : shape(eyeShape),
              eye(parts.Bone("bone-eye", shape)),
              innerBrow(parts.Bone("bone-brow-inner", shape)),
              outerBrow(parts.Bone("bone-brow-outer", shape)),
              cheek(parts.Bone("bone-cheek", shape)),
              innerBrowAt(parts.PlaceOf(innerBrow)),
              outerBrowAt(parts.PlaceOf(outerBrow)),
              cheekAt(parts.PlaceOf(cheek)) {}

        // Distance past the ellipse along the line from its centre, and 0 inside it. With radius
        // (80, 50), an offset of (160, 0) is twice the ellipse's reach, so the result is 160 * (1
        // - 1/2) = 80.
        [[nodiscard]] float BeyondEye(Vec2 point) const {
            const Vec2 offset = point - shape.center;
            return Length(offset) * (1.0f - 1.0f / std::max(Length(offset / shape.radius), 1.0f));
        }
        [[nodiscard]] float BrowShare(Vec2 point) const {
            const Vec2 nearest = Lerp(innerBrowAt, outerBrowAt, InverseLerp(innerBrowAt.x, outerBrowAt.x, point.x));
            return Fade(kBrowReach.x, kBrowReach.y, Distance(point, nearest));
        }

        // Members are set in the order they stand here. The places are read from the bones, so
        // they must stay below them.
        const FaceShape::Eye& shape;
        Node &eye, &innerBrow, &outerBrow, &cheek;
        Vec2 innerBrowAt, outerBrowAt, cheekAt;
    };

    Node &_head, &_face, &_jaw;
    Half _left, _right;
    Vec2 _jawHeights;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Just outside the outline, at this angle clockwise from the top of the head.
Vec2 OutlineAt(const Line& outline, float degrees) {
    const Vec2 direction(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
    float reach = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // Skips sides whose two ends lie on the same side of the ray's line. A crossing behind the
        // origin gives a negative reach and loses to the 0 above, and the farthest crossing wins.
        // At 90 degrees, a side from (100, -50) to (100, 50) gives 10000 / 100 = 100, and the
        // margin makes it 112.
        if (Cross(direction, from) * Cross(direction, to) > 0.0f) continue;
        reach = std::max(reach, Cross(from, to) / Cross(direction, to - from));
    }
    return direction * (reach + kOutlineMargin);
}

float DistanceToOutline(const Line& outline, Vec2 point) {
    float nearest = kInfinity;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 along = outline[(i + 1) % outline.size()] - from;
        nearest =
            std::min(nearest, Distance(point, Lerp(from, from + along, Dot(point - from, along) / Dot(along, along))));
    }
    return nearest;
}

struct Spoke {
    Vec2 inner, outer, end;
    Node& lip;
};

// Clockwise, from the corner of the mouth at drawing -x.
std::vector<Spoke> LaySpokes(const FaceShape& shape, const FaceRig& rig) {
    const size_t count = rig.lips.size();
    // The half step keeps the two spokes at each corner of the mouth from ending at the same
    // point. With nine lips the upper spokes end at -88 to 88 degrees and the lower ones go on
    // from 108 to 252.
    const auto along = [count](size_t i) { return (float(i) + 0.5f) / float(count); };
    std::vector<Spoke> spokes;
    for (size_t i = 0; i < count; ++i) {
        spokes.push_back({shape.upperLip.inner[i], shape.upperLip.outer[i],
                          OutlineAt(shape.outline, Lerp(-kCornerAngle, kCornerAngle, along(i))),
                          rig.lips[i].upperBone.GetNode()});
    }
    // Runs backwards, because the lips' points go from -x to +x and the circle returns along the
    // lower lip.
    for (size_t i = count; i-- > 0;) {
        spokes.push_back({shape.lowerLip.inner[i], shape.lowerLip.outer[i],
                          OutlineAt(shape.outline, Lerp(360.0f - kCornerAngle, kCornerAngle, along(i))),
                          rig.lips[i].lowerBone.GetNode()});
    }
    return spokes;
}

std::vector<int> AddSpoke(const Spoke& spoke, const Line& outline, const SkinField& field, LayerMesh& mesh) {
    std::vector<int> vertices{mesh.AddVertex(spoke.inner, spoke.lip), mesh.AddVertex(spoke.outer, spoke.lip)};
    const float length = Distance(spoke.outer, spoke.end);
    // A spoke of 150 mm leaves the lips 120 mm, in rings at 30, 60, 90 and 120; one of 50 mm
    // leaves them half, 25 mm.
    const float lipReach = Clamp(length - kRimWidth, length * 0.5f, kLipReach);
    for (float distance = 0.0f; distance < length;) {
        // The 1 mm of slack keeps rounding from adding a fifth short step.
        distance += distance < lipReach - 1.0f ? lipReach / kLipRings : kRingStep;
        // Stretches the last step to the end rather than leave a sliver of a ring: from 120 the
        // next step would be 158, which becomes 150.
        if (distance > length - kRingStep * 0.3f) distance = length;

        const Vec2 point = Lerp(spoke.outer, spoke.end, distance / length);
        Influences influences;
        influences.Take(spoke.lip, Fade(lipReach, 0.0f, distance));
        // The end lies beyond the outline, so its measured distance would not be 0. Passing 0
        // keeps the eye, brows and face off the rim.
        field.Finish(influences, point, distance < length ? DistanceToOutline(outline, point) : 0.0f);
        vertices.push_back(mesh.AddVertex(point, influences));
    }
    return vertices;
}

void JoinSpokes(const std::vector<int>& a, const std::vector<int>& b, LayerMesh& mesh) {
    // A shorter spoke repeats its last vertex, so the longer one's extra rings fan out from it.
    // AddTriangle drops the triangles that this makes flat.
    const auto at = [](const std::vector<int>& spoke, size_t ring) { return spoke[std::min(ring, spoke.size() - 1)]; };
    for (size_t ring = 1; ring < std::max(a.size(), b.size()); ++ring) {
        mesh.AddQuad(at(a, ring - 1), at(a, ring), at(b, ring), at(b, ring - 1));
    }
}

}  // namespace

std::vector<int> MeshHead(const ModelParts& parts, const FaceRig& rig, LayerMesh& mesh) {
    const SkinField field(parts);
    std::vector<std::vector<int>> spokes;
    for (const Spoke& spoke : LaySpokes(parts.shape, rig)) {
        spokes.push_back(AddSpoke(spoke, parts.shape.outline, field, mesh));
    }

    std::vector<int> ends;
    for (size_t i = 0; i < spokes.size(); ++i) {
        JoinSpokes(spokes[i], spokes[(i + 1) % spokes.size()], mesh);
        ends.push_back(spokes[i].back());
    }
    // Nothing shows in the mouth's hole, but a finger on it must still find the face.
    for (size_t upper = 1, lower = spokes.size() - 2; upper < lower; ++upper, --lower) {
        mesh.AddQuad(spokes[upper - 1][0], spokes[upper][0], spokes[lower][0], spokes[lower + 1][0]);
    }
    return ends;
}
