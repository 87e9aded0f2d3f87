#pragma once

#include "core/touch/STTouch.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// A button that takes its fingers straight from the router, and reports them through events. Its node has a collider.
class STColliderButton : public Component {
public:
    // Release and cancel come without a finger.
    using ButtonEvent = Event<STColliderButton*, STTouch*>;
    using STColliderButtonDelegate = ButtonEvent::Handler;

    [[nodiscard]] bool IsDown() const { return _touch != nullptr; }
    void OnTouch(TouchList& touches);
    void OnPriorityTouch(TouchList& touches) { OnTouch(touches); }
    void Enable() { enabled = true; }
    // Both leave the finger to others.
    void Disable();
    void ReleaseTouch();
    void CaptureTouch(STTouch* touch) { Process({touch}); }

    bool AllowRollover = false;  // takes a finger that slides onto it, claimed or not
    bool AllowRollout = false;   // lifting beside it still counts
    bool AllowMouseout = false;  // reports entering, moving and leaving
    Ref<Camera> MainCamera;      // the router's when left empty
    int Priority = 0;
    bool Rollover = false;  // the last finger that it looked at was already down
    bool enabled = true;

    ButtonEvent OnSTColliderButtonRelease, OnSTColliderButtonCancel, OnSTColliderButtonPress;
    ButtonEvent OnSTColliderButtonMouseout, OnSTColliderButtonMousein, OnSTColliderButtonMouseMove;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Process(const TouchList& touches);
    bool Considers(const STTouch& touch);
    void Take(STTouch& touch);
    void FollowHeld();
    void FinishHeld();
    [[nodiscard]] bool IsUnder(const STTouch& touch) const;

    Ref<Collider> _coll;
    STTouch* _touch = nullptr;
    bool _isInside = false;
};
