#pragma once

#include "core/update/MasterBehaviour.h"
#include "render/scene/FromToPosition.h"

// Carries the menu's camera between the start screen, at progress 0, and the book, at 1, and lets it sway a little.
class CameraMainMenuMovement : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    void SetToStartScreen() { JumpTo(0.0f); }
    void SetToCharacterSelect() { JumpTo(1.0f); }
    void GotoStartScreen() { _moveTimeTarget = 0.0f; }
    void GotoCharacterSelect() { _moveTimeTarget = 1.0f; }

    FromToPosition cameraFromTo;
    FromToPosition lookAtFromTo;
    Curve xBobMoveCurve;  // both over one cycle, 0..1
    Curve yBobMoveCurve;
    float bobTimeSpeed = 0.12f;  // cycles a second
    float bobAreaMultiplier = 0.02f;
    float cameraMoveSpeed = 1.0f;
    Node* mainCameraPivot = nullptr;

private:
    void JumpTo(float progress);
    void Place() const;

    Camera* _mainCam = nullptr;
    bool _hasTegraProblems = false;
    float _moveTime = 1.0f;
    float _moveTimeTarget = 1.0f;
    float _bobTime = 0.0f;
};
