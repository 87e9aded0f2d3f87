/*
 * Shows the sprite's node from press to lift and works out its size and tint from the values
 * recorded in SetUpBrush, so repeated changes do not add up.
 */
#include "paint/brushes/PaintSpriteBrush.h"

#include "engine/gfx/SpriteRenderer.h"

void PaintSpriteBrush::SetUpBrush() {
    _origScale = brushSpriteRenderer->GetNode().LocalScale();
    _origColor = brushSpriteRenderer->tint;
    GetNode().SetActive(false);
}

void PaintSpriteBrush::PressBrush(const Vec3&) {
    GetNode().SetActive(true);
}

void PaintSpriteBrush::LiftBrush() {
    GetNode().SetActive(false);
}

void PaintSpriteBrush::SetGradient(const Gradient& gradient) {
    // Only the gradient's start is used, and its alpha is dropped.
    brushSpriteRenderer->tint = gradient.Evaluate(0.0f).WithAlpha(_origColor.a);
}

void PaintSpriteBrush::SetSize(float size) {
    brushSpriteRenderer->GetNode().SetLocalScale(_origScale * size);
}
