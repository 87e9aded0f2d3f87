#pragma once

#include <functional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Node.h"

class OverlayTransition;

// A shaped hole in the overlay that closes on the chosen character's polaroid while the overlay fades in.
class StencilOverlay : public Component {
public:
    // Does nothing without a chosen character. It goes on until the scene ends.
    void Transition();

    std::vector<Node*> objects;  // one of these shapes is drawn for each scene
    Curve scaleCurve;            // both over the overlay's progress
    Curve rotationCurve;

    // What it needs of the main menu.
    std::function<Node*()> selectedPolaroid;
    Camera* mainCamera = nullptr;
    Camera* guiCamera = nullptr;
    OverlayTransition* overlay = nullptr;

protected:
    void OnStart() override;

private:
    Task<> FollowOverlay();

    Node* _object = nullptr;
    Quat _targetRotation;
    Quat _originalRotation;
};
