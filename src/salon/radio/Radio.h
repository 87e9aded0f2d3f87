#pragma once

#include "core/touch/STTouch.h"
#include "core/util/VectorCurves.h"
#include "engine/scene/Node.h"

class MusicManager;
class SAEffect;

struct RadioAnimations {
    NormalizedVector2AnimationCurve touchPressScaleCurve;   // multiplies the scale
    Curve touchReleaseScaleCurve;                           // from 1, as it was pressed, to 0, at rest
    NormalizedVector2AnimationCurve switchTrackScaleCurve;  // is added to the scale
};

// The radio from which the salon's music seems to come. A tap goes to the next tune, and after the last to silence.
// Outside the salon it only stands there.
//
// It must step before the scene's root, or the volume that it sets would undo the music's fades.
class Radio : public Component {
public:
    void OnTouch(TouchList& touches);
    [[nodiscard]] bool IsTouchingRadio(const STTouch& touch) const;
    void OnTouchStart(STTouch& touch);
    void OnTouchUpdate(STTouch& touch);
    void OnTouchEnd();

    std::shared_ptr<SAEffect> radioOnSound;
    std::shared_ptr<SAEffect> radioOffSound;
    std::shared_ptr<SAEffect> radioTuningSound;
    Collider* _touchCollider = nullptr;
    StateAnimator* _animator = nullptr;  // optional; it gets "isPlaying"
    Node* _graphicsPivot = nullptr;
    Node* _dialPivot = nullptr;
    // The dial's angles. The way from the first tune to the last must not cross 0.
    Node* _dialOffTargetPivot = nullptr;
    Node* _dialStartTargetPivot = nullptr;
    Node* _dialEndTargetPivot = nullptr;
    RadioAnimations _radioAnimations;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void SwitchTrack(const STTouch& touch);
    void PlaceMusic() const;
    Vec3 StepSquash();
    Vec3 StepBounce();
    void TurnDial(bool playing);

    MusicManager* _musicManager = nullptr;  // null outside the salon
    STTouch* _touch = nullptr;
    // Each is negative while its animation does not run.
    float _switchTrackAnimationTime = -1.0f;
    float _pressAnimationTime = -1.0f;
    float _releaseAnimationTime = -1.0f;
    Vec3 _radioScale;
    Vec3 _radioOriginalScale;
    float _dialRotationAngle = 0.0f;
};
