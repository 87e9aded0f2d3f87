#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Forward.h"
#include "engine/ui/Pointer.h"

namespace Ui {

// Base of the widgets. A press selects one. It is touched through any graphic on its node or below.
class Control : public PointerHandler {
public:
    enum class State { Normal, Selected, Pressed, Disabled };

    [[nodiscard]] State CurrentState() const;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

    bool interactable = true;
    Graphic* face = nullptr;  // darkened while it is pressed, and paled while it is not interactable

protected:
    void OnLateFrame() override;

private:
    int _fingers = 0;
};

class Button : public Control {
public:
    void OnClick(const Pointer& /*pointer*/) override {
        if (interactable) clicked();
    }

    Event<> clicked;
};

class Toggle : public Control {
public:
    [[nodiscard]] bool IsOn() const { return _on; }
    // A change raises `changed`, whoever made it.
    void SetOn(bool on);
    void OnClick(const Pointer& pointer) override;

    Event<bool> changed;
    Graphic* mark = nullptr;  // fades in while it is on
    Box* knob = nullptr;      // glides this far right of the middle while it is on, and left while it is off
    float knobTravel = 0.0f;

protected:
    void OnStart() override { _shown = float(_on); }
    void OnLateFrame() override;

private:
    bool _on = false;
    float _shown = 0.0f;
};

// Horizontal, along the box that holds its handle.
class Slider : public Control {
public:
    [[nodiscard]] float Value() const { return _value; }
    // Clamped to the range. A change raises `changed`, whoever made it.
    void SetValue(float value);

    [[nodiscard]] bool TakesDrags() const override { return true; }
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    float min = 0.0f;
    float max = 1.0f;
    Event<float> changed;
    Box* handle = nullptr;
    Box* fill = nullptr;  // its right anchor follows the value

protected:
    void OnLateFrame() override;

private:
    float _value = 0.0f;
};

}  // namespace Ui
