#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// Keeps its node, as one camera sees it, over a thing that another camera sees, and in proportion to that.
class FollowCamera : public Component {
public:
    Ref<Camera> baseCamera, targetCamera;
    Ref<Renderer> baseRenderer, targetRenderer;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    [[nodiscard]] Vec2 TargetOnScreen() const;

    Vec3 _originalPosition;
    Vec3 _originalScale;
    Vec2 _offset;  // in pixels
    Vec2 _scaleRatio;
};
