#pragma once

#include <memory>
#include <span>

#include "engine/anim/Animatable.h"
#include "engine/gfx/Properties.h"
#include "engine/math/Geometry.h"
#include "engine/scene/LiveComponent.h"

// What a renderer gives a camera to draw.
struct Drawable {
    Mesh* mesh = nullptr;
    Mesh* positionsFrom = nullptr;
    Mat4 model;
    bool opaque = false;             // nothing shows through, so blending can be spared
    std::span<const int> triangles;  // some of the mesh's own, to draw in place of all of them
};

// Base of all that cameras draw. Things draw by their material's queue, then by sortOrder, then by the depth of the
// centre of their bounds, and then in the order they were made.
//
// Clips can animate "alpha", "red", "green" and "blue" of the tint, and any float uniform by its name, "_Glow".
class Renderer : public LiveComponent<Renderer>, public Animatable {
public:
    // In world space. It does not depend on being enabled or active.
    [[nodiscard]] virtual Bounds WorldBounds() = 0;
    // Whether a camera drew it in the last frame.
    [[nodiscard]] bool WasDrawn() const;

    // Swaps the material for a copy, the first time, and returns that.
    Material& OwnMaterial();

    void Animate(Name property, float value) override;

    std::shared_ptr<Material> material;  // the default material when null
    Properties overrides;
    Color tint = kWhite;  // "_Tint" in the shader
    int sortOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Leave the mesh null to draw nothing.
    virtual Drawable Prepare(const Camera& camera) = 0;

private:
    friend class Camera;

    std::weak_ptr<Material> _ownMaterial;
    uint64_t _serial = 0;
    int _drawnFrame = -2;
};
