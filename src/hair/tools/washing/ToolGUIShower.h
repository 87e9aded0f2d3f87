#pragma once

#include <array>

#include "salon/tools/ToolGUI.h"

class ToolShower;

// The shower head itself. It sprays while a finger holds it, and swings back on its hose when let go.
class ToolGUIShower : public ToolGUI {
public:
    void Setup() override;
    void Press(STTouch* touch) override;
    void AnimateUnselectGUI() override;
    void Tick() override;

    // Moves the hose, and the head with it, to this x in the world.
    void HangAt(float x);
    void ShowerStart();
    void ShowerUpdate();
    void ShowerEnd();
    // One step of the spring, whatever the frame's length.
    void UpdateWire();
    void UpdateAngle();
    // The parabola through the hose's three points, from the head at 0.
    [[nodiscard]] Vec2 LagrangeStep(float t) const;

    std::vector<ParticleSystem*> showeringParticles;
    Node* showerHandleHead = nullptr;  // the nozzle; its parent slides as the head tilts

    // The hose is a spring with this mass, stiffness, damping and length at rest.
    float mass = 0.32f;
    float k = 2.26f;
    float b = 0.03f;
    float R = 1.13f;

private:
    Ref<ToolShower> _showerTool;
    std::vector<float> _showeringEmissionRates;
    bool _showerEnabled = false;
    STTouch* _lastInteractedTouch = nullptr;
    float _accelerationTime = 0.0f;

    std::array<Vec2, 3> _linePoints;
    Vec3 _velocity;
    Vec2 _springFixedPosition;
    Vec3 _initialShowerHeadPosition;
    Vec3 _originalShowerLocalPosition;
    float _updateWireTimeLeft = 0.0f;
    bool _isResting = true;
};
