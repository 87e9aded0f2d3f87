#pragma once

#include "engine/gfx/MeshRenderer.h"

// One mesh holds the hair before the face and the hair behind the shoulders. The solid cores of the locks sort
// themselves by depth, but their soft edges are blended, and have to be drawn in their turn among the character's
// layers. So the mesh is drawn by two renderers, each of which sorts as if it lay in the plane of its own node.

// The cores of all hair, and the edges of the front hair.
class RibbonMeshRenderer : public SkinnedMeshRenderer {
public:
    RibbonMeshRenderer();

    [[nodiscard]] Bounds WorldBounds() override;

private:
    friend class BackHairRenderer;
};

// The edges of the back hair.
class BackHairRenderer : public Renderer {
public:
    explicit BackHairRenderer(RibbonMeshRenderer& ribbon);

    [[nodiscard]] Bounds WorldBounds() override;

protected:
    Drawable Prepare(const Camera& camera) override;

private:
    RibbonMeshRenderer& _ribbon;
};
