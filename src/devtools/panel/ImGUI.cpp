/*
 * Keeps a debug widget for as long as its label is asked for. A call goes through Ask, which finds
 * or makes the label's container, and Touch, which builds a widget if there is none and stamps the
 * container with the frame. The container then reports a press or settles on a value.
 * EndOfFrameUpdate drops every container with an older stamp, so it must run after the frame's
 * calls.
 */
#include "devtools/panel/ImGUI.h"

#include <map>

#include "devtools/panel/DebugManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace ImGUI {
namespace {

struct UIContainer : Tracked {
    virtual ~UIContainer() = default;
    // Makes the widget, and returns it.
    virtual Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) = 0;

    // Compares two frame numbers, so a press lapses by itself and needs no reset. If the offset
    // were -1, a press in frame 120 would be reported by the call in frame 121. It relies on Touch
    // having set calledFrame for the current call.
    [[nodiscard]] bool ChangedByUser() const { return _pressedFrame == calledFrame + DebugGUI::frameOffset(); }

    int calledFrame = 0;
    // Empty until the first press, and then unequal to any frame.
    std::optional<int> _pressedFrame;
    Ref<Node> widgetObject;
};

struct ButtonContainer : UIContainer {
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) override {
        // The click is only noted here; the caller learns of it from ChangedByUser.
        return gui.Button(label, {this, [this] { _pressedFrame = DebugGUI::frameCount; }}, panelId);
    }
};

// A widget whose value both the user and the caller may change.
template <class Value>
struct ValueContainer : UIContainer {
    explicit ValueContainer(Value start) : value(start) {}
    virtual void Show(Value shown) = 0;

    // Widgets report the caller's changes too, and those are no presses.
    void OnChanged(Value changed) {
        if (_showing) return;
        value = changed;
        _pressedFrame = DebugGUI::frameCount;
    }
    Delegate<Value> Listener() { return {this, &ValueContainer::OnChanged}; }

    // Say the value is 2 and the user drags to 3. The reporting call returns 3; a caller that
    // stores it gives 3 the next time, and nothing is left to do. A caller that drops the result
    // gives 2 again, and the widget is set back to 2.
    Value Reconcile(Value given) {
        if (ChangedByUser() || value == given) return value;
        _showing = true;
        Show(given);
        _showing = false;
        return value = given;
    }

    Value value;

private:
    bool _showing = false;
};

struct ToggleContainer : ValueContainer<bool> {
    using ValueContainer::ValueContainer;
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) override {
        return *(_toggle = &gui.Toggle(label, Listener(), value, panelId));
    }
    void Show(bool shown) override { _toggle->SetOn(shown); }

    // Set by Build, which Touch runs before Reconcile can reach Show.
    Ref<Ui::Toggle> _toggle;
};

struct DropdownContainer : ValueContainer<int> {
    DropdownContainer(std::vector<std::string> options, int selected)
        : ValueContainer(selected), _options(std::move(options)) {}
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) override {
        return *(_dropdown = &gui.Dropdown(label, _options, Listener(), value, panelId));
    }
    void Show(int shown) override { _dropdown->SetValue(shown); }

    Ref<Ui::Dropdown> _dropdown;
    // Taken when the container is made. Options given by later calls are not looked at while the
    // label lasts.
    std::vector<std::string> _options;
};

struct SliderContainer : ValueContainer<float> {
    // As with a dropdown's options, the limits are those of the call that made the container.
    SliderContainer(float start, float min, float max) : ValueContainer(start), _min(min), _max(max) {}
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) override {
        return *(_slider = &gui.Slider(label, _min, _max, Listener(), value, panelId));
    }
    void Show(float shown) override { _slider->SetValue(shown); }

    Ref<Ui::Slider> _slider;
    float _min;
    float _max;
};

struct TextContainer : UIContainer {
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& panelId) override {
        return *(_text = &gui.Text(label, {}, panelId));
    }

    Ref<Ui::Label> _text;
};

struct PanelContainer : UIContainer {
    Component& Build(DebugGUI& gui, const std::string& label, const std::string& /*panelId*/) override {
        return gui.Panel(label);
    }
};

// One entry for each label, whatever its kind or panel, so two calls with the same label in a
// frame share one widget.
std::map<std::string, std::unique_ptr<UIContainer>> _containers;

bool Active() {
    return DebugManager::isHudActive() && DebugGUI::Instance();
}

void Touch(UIContainer& container, const std::string& label, const std::string& panelId) {
    // Needed even when the widget exists: GetPanel stamps the panel too, which keeps it alive
    // while only its widgets are asked for.
    const std::string panel = GetPanel(panelId);
    DebugGUI& gui = *DebugGUI::Instance();
    if (!container.widgetObject) container.widgetObject = &gui.ObjectOf(container.Build(gui, label, panel));
    container.calledFrame = DebugGUI::frameCount;
}

// A label that belonged to another kind of widget is taken over.
template <class Container, class... Args>
Container& Ask(const std::string& label, const std::string& panelId, const Args&... startValues) {
    std::unique_ptr<UIContainer>& container = _containers[label];
    // A new label has a null container, for which the cast gives null as well, so new labels and
    // changed kinds take the same path. The start values are used only here.
    if (!dynamic_cast<Container*>(container.get())) {
        if (container && container->widgetObject) container->widgetObject->Destroy();
        container = std::make_unique<Container>(startValues...);
    }
    Touch(*container, label, panelId);
    return static_cast<Container&>(*container);
}

}  // namespace

bool Button(const std::string& label, const std::string& panelId) {
    return Active() && Ask<ButtonContainer>(label, panelId).ChangedByUser();
}

bool Toggle(const std::string& label, bool value, const std::string& panelId) {
    return Active() ? Ask<ToggleContainer>(label, panelId, value).Reconcile(value) : value;
}

int Dropdown(const std::string& label, const std::vector<std::string>& options, int selected,
             const std::string& /*panelId*/) {
    return DropdownInPanel(label, options, selected, {});
}

int DropdownInPanel(const std::string& label, const std::vector<std::string>& options, int selected,
                    const std::string& panelId) {
    return Active() ? Ask<DropdownContainer>(label, panelId, options, selected).Reconcile(selected) : selected;
}

float Slider(const std::string& label, float initialValue, float min, float max, float value,
             const std::string& panelId) {
    // Infinity means that the caller keeps no value of its own. Then a slider that starts at 1
    // returns 1 until the user drags it to 3, and 3 from then on, until the label lapses and it
    // starts at 1 again.
    const bool given = value != kInfinity;
    if (!Active()) return given ? value : initialValue;
    auto& slider = Ask<SliderContainer>(label, panelId, initialValue, min, max);
    return given ? slider.Reconcile(value) : slider.value;
}

void Text(const std::string& label, const std::string& text, const std::string& panelId) {
    if (Active()) Ask<TextContainer>(label, panelId)._text->text = text;
}

void Panel(const std::string& label) {
    if (Active()) Ask<PanelContainer>(label, {});
}

std::string GetPanel(const std::string& panelId) {
    if (panelId.empty() || !Active()) return panelId;
    const auto found = _containers.find(panelId);
    // An id that is unknown here, or that is the label of another kind of widget, is left to the
    // debug GUI to resolve.
    if (found == _containers.end() || !dynamic_cast<PanelContainer*>(found->second.get())) {
        return DebugGUI::GetPanel(panelId);
    }
    // Touch calls GetPanel in turn, but with an empty id, which returns at once and ends the
    // recursion.
    Touch(*found->second, panelId, {});
    return panelId;
}

void EndOfFrameUpdate() {
    std::erase_if(_containers, [](const auto& entry) {
        const UIContainer& container = *entry.second;
        // A container called in frame 120 survives the update of that frame and goes in that of
        // frame 121 if nobody has asked for it again.
        const bool stale = container.calledFrame < DebugGUI::frameCount;
        if (stale && container.widgetObject) container.widgetObject->Destroy();
        return stale;
    });
}

// Drops the records only; unlike EndOfFrameUpdate, it calls Destroy on no widget.
void Destroy() {
    _containers.clear();
}

}  // namespace ImGUI
