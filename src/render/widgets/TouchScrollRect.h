/*
 * Adds to a scroll view an event for each stage of a drag, raised after the base view has handled
 * it, and a scroll to a given height.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/ScrollView.h"

// A scroll view that reports its drags and can glide to a place.
class TouchScrollRect : public Ui::ScrollView {
public:
    using TriggerEvent = Event<const Ui::Pointer&>;

    // `pos` is the content's y position; x stays as it is.
    void ScrollVerticalTo(float pos, bool animate);
    [[nodiscard]] Vec2 position() const { return content->Position(); }
    // Leaves a running glide its target, so the content moves on towards it.
    void SetPosition(Vec2 newPosition) { content->SetPosition(newPosition); }

    void OnBeginDrag(const Ui::Pointer& pointer) override;
    void OnDrag(const Ui::Pointer& pointer) override;
    void OnEndDrag(const Ui::Pointer& pointer) override;

    TriggerEvent OnBeginDragExtension;
    TriggerEvent OnDragExtension;
    TriggerEvent OnDragEndExtension;

protected:
    void OnLateFrame() override;

private:
    // Empty when no glide is under way.
    std::optional<Vec2> _targetPos;
    Vec2 _currentVelocity;
};
