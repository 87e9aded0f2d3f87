#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/Pointer.h"

namespace Ui {

// A window on a larger box, which fingers drag and flick, and which springs back from beyond its ends.
// The content is a child with its pivot and anchors at the top left: it scrolls to negative x and to positive y.
class ScrollView : public PointerHandler {
public:
    // Makes the view's box clip and catch fingers, and gives it an empty content that is as broad as it is.
    Box& AddContent();

    [[nodiscard]] Vec2 ViewSize() const { return Box::Of(GetNode()).Size(); }
    // The nearest position at which the content leaves no gap.
    [[nodiscard]] Vec2 Clamped(Vec2 position) const;

    [[nodiscard]] bool TakesPresses() const override { return false; }
    [[nodiscard]] bool TakesDrags() const override { return true; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    Box* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float elasticity = 0.1f;      // seconds of the spring back
    float deceleration = 0.135f;  // the share of its speed that is left after a second
    Vec2 velocity;                // units a second

protected:
    void OnLateFrame() override;
    // Only along the axes that it scrolls.
    void MoveContent(Vec2 position);
    void GlideContent(Vec2 target, Vec2& glideVelocity);

private:
    std::optional<int> _finger;
    Vec2 _grip;  // from the finger to the content
    Vec2 _lastPosition;
};

}  // namespace Ui
