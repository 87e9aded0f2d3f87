#pragma once

#include <array>
#include <vector>

#include "character/animation/rig/Rig.h"
#include "engine/base/Event.h"

// Eyes, brows, cheeks and mouth. The controls are listed in docs/characters.md; lengths are drawing millimetres.
class FaceRig : public Rig {
public:
    // Where a stretch of lashes sits on a lid, and its share of that lid's travel.
    struct LashRoot {
        RigBone bone;
        float share;
    };
    struct Lid {
        RigBone bone;
        float travel = 0.0f;  // of its middle, to the other lid; negative is up
        std::vector<LashRoot> lashRoots;
        float lastOffset = 0.0f;
    };
    // One half of the face.
    struct Side {
        float outward = 1.0f;  // the sign of its drawing x
        RigBone eye, iris, pupil, openness;
        Lid upperLid, lowerLid;
        RigBone innerBrow, outerBrow, cheek;
    };
    // Two points of the lips that meet when the mouth is shut, as they are drawn: in an open smile.
    struct LipColumn {
        Vec2 upper, lower;
        RigBone upperBone, lowerBone;
    };

    FaceRig();
    void PoseBones() override;

    RigBone face, nose, jaw, tongue, moustache;
    Side left, right;
    std::vector<LipColumn> lips;  // from corner to corner
    Vec2 gazeRange;
    // Raised in a frame in which a lid moves too fast for its lashes to sway after it.
    Event<> lidDarted;

private:
    void PoseEye(Side& side, float wink) const;
    void MoveLid(Lid& lid, float offset, float lashHeight) const;
    void PoseBrowAndCheek(const Side& side) const;
    void PoseMouth() const;
    // Where a point of the line between the shut lips goes, given the middle of that line.
    [[nodiscard]] Vec2 ShapeSeam(Vec2 point, Vec2 middle, float across) const;

    Vec2 _turn;
    Vec2 _gaze;
    float _blink = 0.0f;
    float _lids = 0.0f;
    float _winkLeft = 0.0f;
    float _winkRight = 0.0f;
    float _squint = 0.0f;
    float _wide = 0.0f;
    float _crossEyes = 0.0f;
    float _brows = 0.0f;
    float _worry = 0.0f;
    float _browTilt = 0.0f;
    float _smile = 0.0f;
    float _open = 0.0f;
    float _pucker = 0.0f;
    float _smirk = 0.0f;
    Vec2 _mouthShift;
    float _puff = 0.0f;
    float _tongue = 0.0f;
};
