#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// In both anchors, XAnchor and YAnchor are 0 for the screen's left or bottom, 1 for its centre and 2 for its right or
// top, and Anchor is the offset from there in world units. Both follow when the window changes size.

// Pins its node to a camera's view, for orthographic cameras.
class ViewportAnchor : public Component {
public:
    void CorrectPosition();
    // Takes the offset from where the node is now.
    void UpdateAnchor();

    Vec2 Anchor;
    Ref<Camera> ViewportCamera;
    bool PixelCorrect = false;
    int XAnchor = 0;
    int YAnchor = 0;

protected:
    void OnCreate() override { CorrectPosition(); }
    void OnFrame() override;

private:
    [[nodiscard]] Vec3 AnchorPoint(float depth) const;

    Vec2 _screenSize;
};

// Pins its node to the screen or its safe area, as a camera sees that at some depth.
class ViewportAnchor3D : public Component {
public:
    void CorrectPosition();
    // Takes the depth and the offset from where the node is now.
    void UpdateAnchor();
    static bool HasInsets(const Rect& insets);

    Vec2 Anchor;
    float ZOffset = 0.0f;
    Ref<Camera> ViewportCamera;  // the scene's GUI camera when left empty
    int XAnchor = 0;
    int YAnchor = 0;
    float dist = 0.0f;
    bool useSafeArea = false;

protected:
    void OnStart() override { CorrectPosition(); }
    void OnFrame() override;

private:
    Camera& RequireCamera();

    Vec2 _screenSize;
};
