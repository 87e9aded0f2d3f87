#pragma once

#include <memory>

#include "engine/anim/Animatable.h"
#include "engine/math/Color.h"
#include "engine/ui/Box.h"

namespace Ui {

// What fills a box, and what fingers hit; one to a node. By itself it draws nothing.
// Clips can animate "alpha", "red", "green" and "blue" of its colour.
class Graphic : public Component, public Animatable {
public:
    void Animate(Name property, float value) override;
    // For the canvas.
    virtual void Draw(const Box& /*box*/, float /*groupAlpha*/, float /*pixelsPerUnit*/) {}

    Color color = kWhite;
    Color shade = kWhite;  // multiplies the colour; a control shows its state with it
    bool blocksPointer = true;

protected:
    void Paint(Mesh& mesh, const std::shared_ptr<Texture>& texture, const Mat4& toScreen, float groupAlpha) const;
};

// For the engine: drawing on the screen in pixels from its bottom left. A null texture is white.
void SetPixelView();
void DrawFlat(Mesh& mesh, const std::shared_ptr<Texture>& texture, const Mat4& toScreen, const Color& tint);

}  // namespace Ui
