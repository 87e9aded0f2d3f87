/*
 * Reads a model's face curves from its JSON files and answers questions about them. Load builds
 * both eyes from the same data, the right one with x negated, and smooths the lids and lips
 * through ReadSmoothLine, while the head's outline keeps the points it was given. HeightAt is the
 * base of the lid's travel and share.
 */
#include "scenes/character/model/FaceShape.h"

#include "engine/base/Json.h"

namespace {

Line ReadLine(const Json& json, float mirror = 1.0f) {
    Line line;
    for (const Json& point : json.Items()) {
        line.push_back(point.AsVec2() * Vec2(mirror, 1.0f));
    }
    return line;
}

// Puts a point on the curve between every two.
Line ReadSmoothLine(const Json& json, float mirror = 1.0f) {
    const Line line = ReadLine(json, mirror);
    // The first and last steps below each reach for a third point, which a shorter line lacks.
    if (line.size() < 3) json.Fail("needs at least three points");

    Line smooth{line.front()};
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 from = line[i - 1];
        const Vec2 to = line[i];
        // At the ends the missing neighbour is made up by carrying on the parabola through three
        // points. Heights 0, 1, 4 give 3 * (0 - 1) + 4 = 1 before the first, and the new point is
        // (9 * 1 - 1 - 4) / 16 = 0.25.
        const Vec2 before = i > 1 ? line[i - 2] : 3.0f * (from - to) + line[i + 1];
        const Vec2 after = i + 1 < line.size() ? line[i + 1] : 3.0f * (to - from) + line[i - 2];
        smooth.push_back((9.0f * (from + to) - before - after) / 16.0f);
        smooth.push_back(to);
    }
    return smooth;
}

FaceShape::Lid ReadLid(const Json& lid, const Json& shut, const Json& joints, float mirror) {
    FaceShape::Lid read{ReadSmoothLine(lid["edge"], mirror),
                        ReadSmoothLine(lid["hem"], mirror),
                        ReadSmoothLine(lid["fold"], mirror),
                        ReadSmoothLine(shut, mirror),
                        {}};
    const Vec2 flip(mirror, 1.0f);
    for (const Json& joint : joints.Items()) {
        read.lashJoints.push_back({joint["root"].AsVec2() * flip, joint["tip"].AsVec2() * flip});
    }
    return read;
}

// The upper lid has a shut curve of its own, but the lower lid's is the open edge of the upper.
FaceShape::Eye ReadEye(const Json& face, std::string side, float mirror) {
    FaceShape::Eye eye{std::move(side),
                       mirror,
                       {},
                       {},
                       ReadLid(face["upperLid"], face["upperLid"]["shut"], face["upperLashJoints"], mirror),
                       ReadLid(face["lowerLid"], face["upperLid"]["edge"], face["lowerLashJoints"], mirror)};
    // Smoothing turns n points into 2n - 1, so this is the exact middle: index 4 of 9.
    const size_t middle = eye.upper.edge.size() / 2;
    const Vec2 from(eye.upper.edge.front().x, eye.upper.edge[middle].y);
    const Vec2 to(eye.upper.edge.back().x, eye.lower.edge[middle].y);
    eye.center = (from + to) * 0.5f;
    // On the mirrored eye x falls from the inner corner to the outer, hence the abs.
    eye.radius = glm::abs(to - from) * 0.5f;
    return eye;
}

FaceShape::Lip ReadLip(const Json& lip) {
    return {ReadSmoothLine(lip["inner"]), ReadSmoothLine(lip["outer"])};
}

}  // namespace

float HeightAt(const Line& line, float x) {
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec2 from = line[i - 1];
        const Vec2 to = line[i];
        // The product is not positive when x lies between the two ends, whichever way the line
        // runs, so mirrored lines work too.
        if ((x - from.x) * (x - to.x) <= 0.0f) return Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
    }
    return std::abs(x - line.front().x) < std::abs(x - line.back().x) ? line.front().y : line.back().y;
}

Vec2 NormalAt(const Line& line, size_t index, Vec2 inside) {
    const Vec2 along = line[std::min(index + 1, line.size() - 1)] - line[index > 0 ? index - 1 : 0];
    const Vec2 normal = Normalized(Vec2(along.y, -along.x));
    return normal * Sign(Dot(normal, line[index] - inside));
}

// 40 mm here against 80 mm at the middle gives 0.5. The middle's travel is the divisor and must
// not be zero.
float FaceShape::Lid::ShareAt(float x) const {
    return TravelAt(x) / Travel();
}

FaceShape FaceShape::Load(const std::string& letter) {
    const Json face = Json::Load("characters/face-" + letter);
    return {ReadEye(face, "left", 1.0f),
            ReadEye(face, "right", -1.0f),
            ReadLip(face["upperLip"]),
            ReadLip(face["lowerLip"]),
            ReadLine(Json::Load("characters/outlines-" + letter)["head"]),
            face["gazeRange"].AsVec2()};
}
