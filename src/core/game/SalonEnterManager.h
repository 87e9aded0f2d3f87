#pragma once

#include "core/update/SubComponent.h"
#include "engine/math/Math.h"

// The way into the salon: the camera pans to the strip while the overlay lifts and the controls come in one by one.
class SalonEnterManager : public SubComponent {
public:
    void Setup() override;
    void Tick() override;

    // From the salon's creation until the entry has ended.
    [[nodiscard]] bool IsEnteringSalon() const { return _animatingEnter; }
    void OnGameLoadFinish();
    void PlayEnter(float delay);

    float startPositionOffset = 1.5f;
    bool playEnterAnimation = true;

private:
    void EnterAtOnce();
    void RunTimetable(float time, float pan);
    void PlayFootsteps();
    void FinishEnter();

    Ref<Node> _cameraTransform;
    bool _animatingEnter = true;
    bool _calledToStartAnimatingEnter = false;
    bool _hasOpenedShelfOnAllStations = false;
    float _introAnimationTime = 0.0f;
    float _previousTime = 0.0f;
    Vec3 _cameraStartPosition;
    Vec3 _cameraEndPosition;
};
