#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Forward.h"

// The developers' panel, into which classes register their controls while they set up:
//
//   if (DebugGUI* debug = DebugGUI::Instance()) debug->Button("Particles", {this, &Brush::SwitchParticles});
//
// A panel id names a panel, which is made on first use; an empty one means the default panel.
class DebugGUI : public Component {
public:
    using OnFunctionDelegate = Delegate<>;
    using OnBoolChangedDelegate = Delegate<bool>;
    using OnFloatChangedDelegate = Delegate<float>;
    using OnIntChangedDelegate = Delegate<int>;

    template <class T>
    using OnEnumChangedDelegate = Delegate<T>;

    // Null in normal play.
    static DebugGUI* Instance() { return _instance; }
    // Fingers are read before the panel's frame begins, so during a frame their changes bear the number of the last.
    static int frameOffset() { return update ? -1 : 0; }

    Ui::Button& Button(const std::string& label, OnFunctionDelegate onClick, const std::string& panelId = {});
    Ui::Toggle& Toggle(const std::string& label, OnBoolChangedDelegate onChanged, bool value,
                       const std::string& panelId = {});
    // A value of negative infinity starts it in the middle.
    Ui::Slider& Slider(const std::string& label, float min, float max, OnFloatChangedDelegate onChanged,
                       float value = -kInfinity, const std::string& panelId = {});
    Ui::Label& Text(const std::string& label, const std::string& shown, const std::string& panelId = {});
    Ui::Dropdown& Dropdown(const std::string& label, std::vector<std::string> options, OnIntChangedDelegate onChanged,
                           int selected = 0, const std::string& panelId = {});

    // `values` are the enumeration's, in their order; the options are their ToString.
    template <class T>
    Ui::Dropdown& Dropdown(const std::string& label, const std::vector<T>& values, OnEnumChangedDelegate<T> onChanged,
                           T selected, const std::string& panelId = {}) {
        const auto choose = [values, onChanged](int index) {
            if (index >= 0) onChanged(values[size_t(index)]);
        };
        return Dropdown(label, NamesOf(values), choose, IndexOf(values, selected), panelId);
    }

    template <class T>
    static std::vector<std::string> NamesOf(const std::vector<T>& values) {
        std::vector<std::string> names;
        for (const T value : values) {
            names.emplace_back(ToString(value));
        }
        return names;
    }
    // -1 when it is not among them.
    template <class T>
    static int IndexOf(const std::vector<T>& values, T value) {
        const auto found = std::ranges::find(values, value);
        return found == values.end() ? -1 : int(found - values.begin());
    }

    Ui::Grid& Panel(const std::string& label);
    // Null for the default panel.
    Node* FindPanelTransformWithID(const std::string& panelId);

    // The name of that panel of the current instance; empty for the default panel.
    static std::string GetPanel(const std::string& panelId);
    // All that was made for a widget or a panel.
    [[nodiscard]] Node& ObjectOf(const Component& widget) const;

    static inline bool update = false;      // from the start of the frame to the panel's late step, which is the last
    static inline bool lateUpdate = false;  // the rest of the time
    static inline int frameCount = 0;

    Ui::Grid* panelGroup = nullptr;  // the default panel; its parent holds every panel
    Template<Node> button;
    Template<Node> slider;
    Template<Node> separator;
    Template<Node> dropdown;
    Template<Node> toggle;
    Template<Node> panel;
    Template<Node> text;

protected:
    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = nullptr; }
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }

private:
    void BeginFrame();
    template <class T>
    T& CreateUI(const std::string& label, const Template<Node>& prefab, Node* panelTransform);

    Task<> SweepAtEndOfFrame();

    static inline Ref<DebugGUI> _instance;
};
