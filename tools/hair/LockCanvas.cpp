/*
 * Paints strokes into texels that each hold a tone, a tie mark and a depth, the signed distance
 * from the edge of the ink. Trace finds where a stroke covers each texel deepest, and Paint blends
 * that into what earlier strokes left, so later strokes lie on top. CopyTo turns the result into
 * bytes and works out the cast shadow from the finished depths, so it has to come last.
 */
#include "hair/LockCanvas.h"

namespace content {
namespace {

constexpr double kDistanceRange = 0.35;  // to either side of the edge
constexpr double kRoomBelowRoot = 0.85;
constexpr double kSoftness = 0.03;
constexpr double kContactReach = 0.2;
constexpr double kCastReach = 0.3;
constexpr double kCastDrop = 0.025;  // of the lock's length, towards its tip

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

LockCanvas::LockCanvas(int columns, int rows, double length)
    : _columns(columns), _rows(rows), _length(length), _texels(static_cast<size_t>(columns * rows)) {}

// Row 0 is the lowest. The two scales meet at the root: with a length of 17 that is y = 1, and the
// cell's bottom edge is 0.85 below it at any length.
Point LockCanvas::CentreOf(int column, int row) const {
    const double pastRoot = (row + 0.5) / _rows - kRootAt;
    const double scale = pastRoot < 0.0 ? kRoomBelowRoot / kRootAt : _length;
    return {(column + 0.5) / _columns * 2.0 - 1.0, kRootAt * _length + pastRoot * scale};
}

std::vector<LockCanvas::Hit> LockCanvas::Trace(const Stroke& stroke) const {
    std::vector<Hit> hits(_texels.size());
    for (int step = 0; step < stroke.steps; ++step) {
        const Dab from = stroke.path(static_cast<double>(step) / stroke.steps);
        const Dab to = stroke.path((step + 1.0) / stroke.steps);
        const Point run = to.at - from.at;
        const Point heading = run.Unit();
        const double reach = std::max(from.radius, to.radius) + kDistanceRange;
        for (int row = 0; row < _rows; ++row) {
            const double y = CentreOf(0, row).y;
            if (y < std::min(from.at.y, to.at.y) - reach || y > std::max(from.at.y, to.at.y) + reach) continue;
            for (int column = 0; column < _columns; ++column) {
                const Point offset = CentreOf(column, row) - from.at;
                // The nearest point on the segment. The lower bound on the divisor serves a stroke
                // that stays in one spot, where t becomes 0.
                const double t = std::clamp(offset.Dot(run) / std::max(run.Dot(run), 1e-12), 0.0, 1.0);
                const double radius = Mix(from.radius, to.radius, t);
                const double depth = radius - (offset - run * t).Length();
                Hit& hit = hits[static_cast<size_t>(row * _columns + column)];
                if (depth <= hit.depth) continue;
                // The sign of `across` follows the direction of travel: on a stroke going up, an
                // offset of 0.3 to the right with a radius of 0.6 gives 0.5.
                hit = {depth, std::clamp(offset.Cross(heading) / std::max(radius, 1e-3), -1.0, 1.0),
                       (step + t) / stroke.steps, Mix(from.opacity, to.opacity, t)};
            }
        }
    }
    return hits;
}

void LockCanvas::Paint(const Stroke& stroke) {
    const std::vector<Hit> hits = Trace(stroke);
    for (size_t i = 0; i < hits.size(); ++i) {
        const Hit& hit = hits[i];
        if (hit.depth < -kDistanceRange) continue;
        Texel& texel = _texels[i];
        // The shadow goes on before the ink, so that the stroke's own tone covers it and the
        // surroundings stay darker.
        texel.tone -= stroke.shadow * hit.opacity * Ramp(-kContactReach, 0.0, hit.depth);

        // Bare texels take after the nearest ink, so that filtering mixes in nothing foreign.
        const bool nearest = texel.depth < 0.0 && hit.depth > texel.depth;
        const double cover = nearest ? 1.0 : Ramp(-kSoftness, kSoftness, hit.depth) * hit.opacity;
        texel.tone = Mix(texel.tone, stroke.tone(hit.across, hit.along), cover);
        texel.tie = Mix(texel.tie, stroke.isTie ? 1.0 : 0.0, cover);
        texel.depth = std::max(texel.depth, hit.depth);
    }
}

double LockCanvas::CastShadow(int column, int row) const {
    // The depth is read a little nearer the root, which moves the shadow towards the tip: 6 rows
    // on a canvas of 256.
    const int caster = std::max(row - static_cast<int>(kCastDrop * _rows), 0);
    const Point at = CentreOf(column, row);
    const double along = at.y / _length;
    // Fades out near the sides, root and tip, so that the shadow is not cut off at the cell's
    // border.
    const double inCell = Ramp(1.0, 0.8, std::abs(at.x)) * Ramp(0.06, 0.3, along) * Ramp(1.0, 0.98, along);
    return Ramp(-kCastReach, 0.05, _texels[static_cast<size_t>(caster * _columns + column)].depth) * inCell;
}

void LockCanvas::CopyTo(Image& atlas, int left, int top) const {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const Texel& texel = _texels[static_cast<size_t>(row * _columns + column)];
            // Canvas rows count up and image rows down, hence the flip. A depth of 0 becomes 128,
            // and 0.35 or more becomes 255.
            atlas.At(left + column, top + _rows - 1 - row) = {ToByte(texel.tone),
                                                              ToByte(0.5 + 0.5 * texel.depth / kDistanceRange),
                                                              ToByte(texel.tie), ToByte(CastShadow(column, row))};
        }
    }
}

}  // namespace content
