/*
 * Poses eyes, lids, brows, cheeks and mouth from animated controls. PoseBones slides the face and
 * nose, then poses each side and the mouth; these steps read the controls and the drawn geometry
 * and pass no results to one another. Bones are set from their rest pose each time, so what
 * carries over between frames is each lid's last offset, by which MoveLid tells a sudden jump.
 */
#include "character/animation/rig/FaceRig.h"

namespace {

constexpr Vec2 kTurnSlide{34.0f, -22.0f};
constexpr Vec2 kNoseSlide{13.0f, -7.0f};  // on top of the face's

constexpr float kFullSquint = 0.7f;  // of the eye's height
constexpr float kWinkSquint = 0.85f;
constexpr float kLidFollowsGaze = 0.16f;
constexpr float kWideEye = 0.11f;
constexpr float kWidePupil = -0.25f;
constexpr float kShutLashes = -0.7f;  // their height on a shut lid, from which they hang
constexpr float kDartingStep = 2.0f;

constexpr float kBrowLift = 28.0f;
constexpr float kBrowDrop = 14.0f;  // less, as the lid is just below
constexpr Vec2 kCheekSmile{6.0f, -14.0f};
constexpr Vec2 kCheekPuff{34.0f, 6.0f};

// How much of the drawn smile is taken out of the mouth: 1 leaves a straight line.
constexpr float kFlattenAtRest = 0.5f;
constexpr float kFlattenInSmile = -0.15f;
constexpr float kFlattenInFrown = 1.6f;
constexpr float kSmileWidens = 0.1f;
constexpr float kRestWidth = 0.94f;
constexpr float kPuckerWidth = 0.48f;
constexpr float kPuckerDrop = 10.0f;
constexpr Vec2 kSmirk{14.0f, -26.0f};
constexpr Vec2 kMouthSlide{30.0f, -14.0f};
// The upper lip's share of the opening.
constexpr float kUpperShare = 0.2f;
constexpr float kUpperShareInPucker = 0.42f;
constexpr Vec2 kJawDrop{-10.0f, 10.0f};  // shut, and open as drawn
constexpr float kTongueLift = 26.0f;

}  // namespace

FaceRig::FaceRig() {
    // The table points into this object, so a copied rig would drive the fields of the one it was
    // copied from.
    _controls = {{"turnX", &_turn.x},  {"turnY", &_turn.y},      {"gazeX", &_gaze.x},        {"gazeY", &_gaze.y},
                 {"blink", &_blink},   {"lids", &_lids},         {"winkLeft", &_winkLeft},   {"winkRight", &_winkRight},
                 {"squint", &_squint}, {"wide", &_wide},         {"crossEyes", &_crossEyes}, {"brows", &_brows},
                 {"worry", &_worry},   {"browTilt", &_browTilt}, {"smile", &_smile},         {"open", &_open},
                 {"pucker", &_pucker}, {"smirk", &_smirk},       {"mouthX", &_mouthShift.x}, {"mouthY", &_mouthShift.y},
                 {"puff", &_puff},     {"tongue", &_tongue}};
}

void FaceRig::PoseBones() {
    const Vec2 turn = ClampLength(_turn, 1.0f);
    face.Move(turn * kTurnSlide);
    nose.Move(turn * kNoseSlide);
    PoseEye(left, Clamp01(_winkLeft));
    PoseEye(right, Clamp01(_winkRight));
    PoseBrowAndCheek(left);
    PoseBrowAndCheek(right);
    PoseMouth();
}

void FaceRig::PoseEye(Side& side, float wink) const {
    const float size = 1.0f + kWideEye * Clamp01(_wide);
    side.eye.Scale(size, size);
    // A negative value leaves the eye's size alone but enlarges the pupil, to 1.25 at -1.
    const float pupil = 1.0f + kWidePupil * Clamp(_wide, -1.0f, 1.0f);
    side.pupil.Scale(pupil, pupil);
    // Outward is the sign of drawing x, so crossing the eyes brings both irises toward the nose.
    side.iris.Move(ClampLength(Vec2(_gaze.x - _crossEyes * side.outward, -_gaze.y), 1.2f) * gazeRange);

    // The lower lid's travel is negative, so this raises it. With travels of 20 and -20, a full
    // squint lifts it by 14, and the upper lid of a shut eye then comes down only 6, where the two
    // meet.
    const float lower = side.lowerLid.travel * kFullSquint * Clamp01(std::max(_squint, wink * kWinkSquint));
    const float droop = Clamp01(_lids + std::max(-_gaze.y, 0.0f) * kLidFollowsGaze);
    // The three causes multiply, so any one at 1 shuts the eye, and a half droop with a half blink
    // leaves a quarter open.
    const float openness = (1.0f - droop) * (1.0f - Clamp01(_blink)) * (1.0f - wink);
    // The upper lid has only as far to go as the lower one leaves it.
    const float upper = (side.upperLid.travel + lower) * (1.0f - openness);
    side.openness.Scale(1.0f, openness);

    MoveLid(side.lowerLid, lower, 1.0f);
    // Lashes stand at full height until the lid has gone 35% of its travel, and hang from 90% on.
    // The travel must not be 0, as it divides here.
    MoveLid(side.upperLid, upper,
            SmoothStep(1.0f, kShutLashes, InverseLerp(0.35f, 0.9f, upper / side.upperLid.travel)));
}

void FaceRig::MoveLid(Lid& lid, float offset, float lashHeight) const {
    lid.bone.Move({0.0f, offset});
    for (const LashRoot& root : lid.lashRoots) {
        root.bone.Move({0.0f, offset * root.share});
        root.bone.Scale(1.0f, lashHeight);
    }
    // The exchange stores the new offset as it reads the old one. Each lid is tested by itself, so
    // one frame can raise the event up to four times.
    if (std::abs(offset - std::exchange(lid.lastOffset, offset)) > kDartingStep) lidDarted();
}

void FaceRig::PoseBrowAndCheek(const Side& side) const {
    const auto lift = [](float amount) {
        return Vec2(0.0f, -Clamp(amount, -1.3f, 1.3f) * (amount > 0.0f ? kBrowLift : kBrowDrop));
    };
    const float raised = _brows + _browTilt * side.outward;
    // Worry lifts the inner end and lowers the outer one, while tilt has raised one side's brow
    // and lowered the other's.
    side.innerBrow.Move(lift(raised + _worry));
    side.outerBrow.Move(lift(raised - _worry * 0.6f));

    const Vec2 cheek = kCheekSmile * Clamp01(_smile) + kCheekPuff * _puff;
    side.cheek.Move({cheek.x * side.outward, cheek.y});
}

Vec2 FaceRig::ShapeSeam(Vec2 point, Vec2 middle, float across) const {
    const float pucker = Clamp01(_pucker);
    // The curve's height is scaled by 1 - flatten: 0.5 at rest, 1.15 at smile 1, and -0.6 at smile
    // -1, which turns it upside down. A full pucker brings it to 0, a straight line.
    const float flatten =
        LerpUnclamped(kFlattenAtRest, _smile > 0.0f ? kFlattenInSmile : kFlattenInFrown, std::abs(_smile));
    const float width = Lerp(kRestWidth + kSmileWidens * _smile, kPuckerWidth, pucker);
    Vec2 shaped = middle + (point - middle) * Vec2(width, 1.0f - Lerp(flatten, 1.0f, pucker));

    // Zero on the side away from the smirk, and growing with the square of the distance from the
    // middle: halfway out gets a quarter of the corner's lift.
    const float onSmirkingSide = std::max(across * _smirk, 0.0f) * std::abs(across);
    shaped += Vec2(kSmirk.x * Sign(_smirk), kSmirk.y) * onSmirkingSide;
    return shaped + _mouthShift * kMouthSlide + Vec2(0.0f, kPuckerDrop * pucker);
}

void FaceRig::PoseMouth() const {
    const float open = Clamp(_open, 0.0f, 1.4f);
    const float upperShare = Lerp(kUpperShare, kUpperShareInPucker, std::max(_pucker, -_smile));
    const Vec2 narrowing(Lerp(1.0f, kPuckerWidth, _pucker), 1.0f);
    const auto seamOf = [](const LipColumn& column) { return Lerp(column.upper, column.lower, kUpperShare); };
    // There must be at least two columns, since the middle one is read here and the loop divides
    // by the count less one.
    const Vec2 middle = seamOf(lips[lips.size() / 2]);

    for (size_t i = 0; i < lips.size(); ++i) {
        const LipColumn& column = lips[i];
        const Vec2 seam = ShapeSeam(seamOf(column), middle, 2.0f * float(i) / float(lips.size() - 1) - 1.0f);
        const Vec2 gap = (column.lower - column.upper) * narrowing;
        // The upper lip stops short of the roots of the teeth; the jaw does the rest.
        const Vec2 upper = seam - gap * std::min(open * upperShare, kUpperShare + 0.15f);
        column.upperBone.Move(upper - column.upper);
        // Measured from the upper lip's new place, so the lips meet exactly at open 0, wherever
        // the seam has gone.
        column.lowerBone.Move(upper + gap * open - column.lower);
        if (i == lips.size() / 2) moustache.Move((upper - middle) * 0.6f);
    }
    // Squaring holds the jaw back at first: half open gives -5, only a quarter of the way from -10
    // to 10.
    const float drop = LerpUnclamped(kJawDrop.x, kJawDrop.y, open * open);
    jaw.Move({_mouthShift.x * kMouthSlide.x * 0.3f, drop});
    tongue.Move({0.0f, -_tongue * kTongueLift - std::min(drop, kJawDrop.y) * 0.5f});
}
