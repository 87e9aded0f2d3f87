#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// The blob under a tool on the table. It shrinks and fades as the tool is lifted.
class ToolGUIShadow : public Component {
public:
    Node* toolBase = nullptr;
    Node* ground = nullptr;  // what the tool stands on: all is measured in its space, so it may be moved and scaled

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    [[nodiscard]] Bounds CasterBounds() const;

    std::vector<Ref<Renderer>> _rendererToFollow;
    Ref<Renderer> _renderer;
    float _originalBoundsY = 0.0f;
    Vec3 _originalPos;
    Vec3 _originalCastingSize;
    Vec3 _originalScale;
};

// A shadow that stays at its height under a moving thing, and grows with it.
class SimpleShadow : public Component {
public:
    Node* target = nullptr;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<Renderer> _targetRenderer;
    Vec3 _originalPosition;
    Vec3 _originalScale;
    Quat _originalRotation;
    Vec3 _originalBounds;
};
