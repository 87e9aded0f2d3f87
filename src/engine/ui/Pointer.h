#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Ui {

// A finger on the screen UI, in pixels.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame; when a drag begins, since the press
    Vec2 pressPosition;
};

// Base of what answers to fingers. A press and a drag each go to the nearest handler, at or above the graphic that was
// hit, that takes that kind. Handlers are called before the frame's first component.
class PointerHandler : public Component {
public:
    [[nodiscard]] virtual bool TakesPresses() const { return true; }
    [[nodiscard]] virtual bool TakesDrags() const { return false; }

    virtual void OnPress(const Pointer& /*pointer*/) {}
    // Also when another handler takes the finger for a drag.
    virtual void OnRelease(const Pointer& /*pointer*/) {}
    // The finger lifted on the handler that it pressed.
    virtual void OnClick(const Pointer& /*pointer*/) {}

    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

// For the canvases, once a frame.
void DispatchPointers();

}  // namespace Ui
