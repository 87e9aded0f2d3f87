#pragma once

#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Template.h"

class AnimationCurveManager;
class STTouch;
class StationManager;

// A dot for each place of the strip, and a bright one that slides along them. A tap on a dot travels there.
class DotManager : public MasterBehaviour {
public:
    void LateSetup() override;
    void Tick() override;

    void StaticDotsAppear();
    void MovingDotAppear();
    // While it is not 0 the moving dot swells as if the strip moved.
    void SetCameraWeight(float weight) { _cameraWeight = weight; }

    [[nodiscard]] bool InterestedInTouch(const STTouch* touch) const;
    // -1 for none.
    [[nodiscard]] int GetTouchedStationIndex(const STTouch* touch) const;
    // +1 left of the moving dot, -1 right of it, 0 on it.
    [[nodiscard]] int GetStationDirection(const STTouch* touch) const;
    [[nodiscard]] int GetClosestStationIndex(const Vec3& position) const;
    [[nodiscard]] Vec3 GetTargetPosition();
    [[nodiscard]] Vec2 DotOnScreen(int index) const;

    Template<Renderer> dotPrefab;
    Color movingDotColor = kWhite;
    float movingDotSize = 1.0f;  // against the others
    BoxCollider* touchCollider = nullptr;
    float dotsScreenSpace = 0.75f;
    float draggedScale = 1.3f;

private:
    struct StaticDot {
        // False once it has grown in.
        bool Update(const Curve& appear) const;

        Node* trans = nullptr;
        float dotPercent = 0.0f;
        Vec3 endScale;
        float animationStartTime = 0.0f;
    };

    struct MovingDot {
        void Animate(const Curve& curve, const Vec3& from, float toFactor);
        void Update();

        Node* trans = nullptr;
        Vec3 originalScale;
        bool animatingAppear = true;
        bool animatingDrag = false;
        const Curve* animationCurve = nullptr;
        float animationTime = 0.0f;
        Vec3 animationScaleStart;
        Vec3 animationScaleEnd;
    };

    void LayOutRow();
    void UpdateMovingDot();
    [[nodiscard]] float Step() const { return 1.0f / float(_staticDots.size() - 1); }

    StationManager* _stationManager = nullptr;
    AnimationCurveManager* _curves = nullptr;
    Camera* _guiCamera = nullptr;
    std::vector<StaticDot> _staticDots;
    MovingDot _movingDot;

    Vec2 _laidOutScreen;
    float _longestRow = 0.0f;
    float _interDotScreenDistanceDeadZone = 0.0f;
    float _leftDotLimit = 0.0f;
    float _rightDotLimit = 0.0f;
    float _dotRelativePosition = 0.0f;
    float _cameraWeight = 0.0f;
    bool _setupHaveRun = false;
    bool _showDots = false;
};
