#pragma once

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

    // Null in normal play.
    static DebugGUI* Instance() { return _instance; }

    Ui::Button& Button(const std::string& label, OnFunctionDelegate onClick, const std::string& panelId = {});
    Ui::Toggle& Toggle(const std::string& label, OnBoolChangedDelegate onChanged, bool value,
                       const std::string& panelId = {});
    // A value of negative infinity starts it in the middle.
    Ui::Slider& Slider(const std::string& label, float min, float max, OnFloatChangedDelegate onChanged,
                       float value = -kInfinity, const std::string& panelId = {});
    Ui::Label& Text(const std::string& label, const std::string& shown, const std::string& panelId = {});
    Ui::Dropdown& Dropdown(const std::string& label, std::vector<std::string> options, OnIntChangedDelegate onChanged,
                           int selected = 0, const std::string& panelId = {});

    Ui::Grid& Panel(const std::string& label);
    // Null for the default panel.
    Node* FindPanelTransformWithID(const std::string& panelId);

    Ui::Grid* panelGroup = nullptr;  // the default panel; its parent holds every panel
    Template<Node> button;
    Template<Node> slider;
    Template<Node> dropdown;
    Template<Node> toggle;
    Template<Node> panel;
    Template<Node> text;

protected:
    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = nullptr; }

private:
    template <class T>
    T& CreateUI(const std::string& label, const Template<Node>& prefab, Node* panelTransform);

    static inline Ref<DebugGUI> _instance;
};
