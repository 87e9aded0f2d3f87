/*
 * Spreads a few animated controls over hips, chest, shoulders, neck, head and ears, placing moved
 * bones from their rest position so that offsets do not add up from frame to frame.
 */
#include "character/animation/rig/BodyRig.h"

namespace {

constexpr float kNeckShareOfTilt = 0.35f;
constexpr Vec2 kShrug{-12.0f, -60.0f};  // of the left shoulder
constexpr float kShrugSinksHead = 22.0f;
constexpr float kSquash = 0.05f;
constexpr float kEarFlap = 14.0f;

}  // namespace

BodyRig::BodyRig() {
    _controls = {{"lean", &_lean}, {"rise", &_rise},         {"shrug", &_shrug},       {"shoulderTilt", &_shoulderTilt},
                 {"tilt", &_tilt}, {"headX", &_headShift.x}, {"headY", &_headShift.y}, {"squash", &_squash},
                 {"ears", &_ears}};
}

void BodyRig::PoseBones() {
    hips.Turn(_lean * 0.5f);
    chest.Turn(_lean * 0.5f);
    chest.Move({0.0f, -_rise});

    // A positive tilt lifts the right shoulder and sinks the left: with shrug 0 and tilt 1, left
    // moves by (12, 60) and right by (12, -60).
    leftShoulder.Move(kShrug * (_shrug - _shoulderTilt));
    rightShoulder.Move(Vec2(-kShrug.x, kShrug.y) * (_shrug + _shoulderTilt));

    neck.Turn(_tilt * kNeckShareOfTilt);
    head.Turn(_tilt * (1.0f - kNeckShareOfTilt));
    head.Move({_headShift.x, _shrug * kShrugSinksHead - _headShift.y});
    head.Scale(1.0f + _squash * kSquash, 1.0f - _squash * kSquash);

    leftEar.Turn(_ears * kEarFlap);
    rightEar.Turn(-_ears * kEarFlap);
}
