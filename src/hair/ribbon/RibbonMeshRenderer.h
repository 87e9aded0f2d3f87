#pragma once

#include "engine/gfx/MeshRenderer.h"

// The solid cores of locks sort themselves by depth, but their soft edges are blended, and have to be drawn in their
// turn among the character's layers. So two renderers share the ribbons, and each sorts as if it lay at its own node.

// Skins all the hair, and draws what lies before the face.
class RibbonMeshRenderer : public SkinnedMeshRenderer {
public:
    [[nodiscard]] Bounds WorldBounds() override;

private:
    friend class BackHairRenderer;
};

// Draws the hair behind the body. Its mesh has no positions: it borrows those of `ribbon`.
class BackHairRenderer : public MeshRenderer {
public:
    explicit BackHairRenderer(RibbonMeshRenderer& ribbon) : _ribbon(ribbon) {}

    [[nodiscard]] Bounds WorldBounds() override;

protected:
    Drawable Prepare(const Camera& camera) override;

private:
    RibbonMeshRenderer& _ribbon;
};
