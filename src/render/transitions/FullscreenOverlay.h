#pragma once

#include "engine/app/Screen.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"

// One colour over the whole screen, in the immediate-mode pass.
class FullscreenOverlay : public ImmediateLayer {
public:
    FullscreenOverlay() { draw = {this, &FullscreenOverlay::OnGUI}; }

    [[nodiscard]] int GUIDepth() const { return depth; }
    void SetGUIDepth(int newDepth) { depth = newDepth; }
    [[nodiscard]] ::Color Color() const { return _color; }
    void SetColor(const ::Color& color) { _color = color; }

private:
    void OnGUI() const { Immediate::Fill({0.0f, 0.0f, Screen::Size().x, Screen::Size().y}, _color); }

    ::Color _color = kWhite;
};
