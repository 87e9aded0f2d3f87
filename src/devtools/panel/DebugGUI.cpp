/*
 * Builds the developers' controls from templates and keeps the static flags that tell which part
 * of the frame is running. A control's method finds or makes its panel, instantiates the template
 * there, and sets any starting value before it adds a callback. The frame event and the late step
 * flip the flags, and while the HUD is active the late step also starts a routine that lets ImGUI
 * sweep at the end of the frame. `panelGroup` and its parent must exist before the first control
 * is made.
 */
#include "devtools/panel/DebugGUI.h"

#include "devtools/panel/DebugManager.h"
#include "devtools/panel/ImGUI.h"
#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/task/Wait.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace {

template <class T>
T& RequireIn(const Node& made) {
    T* found = made.GetInChildren<T>(true);
    if (!found) throw std::logic_error("The template of " + made.name + " lacks its widget");
    return *found;
}

// The first text under the widget, or else under all that was made with it; never the widget itself.
Ui::Label* LabelOf(const Component& widget, Node& made) {
    for (const Node* root : {&widget.GetNode(), &made}) {
        for (Ui::Label* label : root->AllInChildren<Ui::Label>(true)) {
            // Text() makes a widget that is itself a label; skipping it keeps the caption out of
            // the text that is to be shown.
            if (label != &widget) return label;
        }
    }
    return nullptr;
}

}  // namespace

template <class T>
T& DebugGUI::CreateUI(const std::string& label, const Template<Node>& prefab, Node* panelTransform) {
    Node& made = prefab.Instantiate(panelTransform ? panelTransform : &panelGroup->GetNode());
    made.name = label;
    T& widget = RequireIn<T>(made);
    // Both nodes need the name: FindPanelTransformWithID compares that of the outer node, while
    // GetPanel returns that of the grid's own.
    widget.GetNode().name = label;
    if (Ui::Label* caption = LabelOf(widget, made)) caption->text = label;
    made.SetActive(true);
    return widget;
}

Ui::Button& DebugGUI::Button(const std::string& label, OnFunctionDelegate onClick, const std::string& panelId) {
    auto& widget = CreateUI<Ui::Button>(label, button, FindPanelTransformWithID(panelId));
    widget.clicked.Add(std::move(onClick));
    return widget;
}

Ui::Toggle& DebugGUI::Toggle(const std::string& label, OnBoolChangedDelegate onChanged, bool value,
                             const std::string& panelId) {
    auto& widget = CreateUI<Ui::Toggle>(label, toggle, FindPanelTransformWithID(panelId));
    // Set before the callback is added, so the starting value is not reported as a change.
    widget.SetOn(value);
    widget.changed.Add(std::move(onChanged));
    return widget;
}

Ui::Slider& DebugGUI::Slider(const std::string& label, float min, float max, OnFloatChangedDelegate onChanged,
                             float value, const std::string& panelId) {
    auto& widget = CreateUI<Ui::Slider>(label, slider, FindPanelTransformWithID(panelId));
    widget.min = min;
    widget.max = max;
    // The limits are in place before the value. With 2 and 10 and no value given, it starts at (2
    // + 10) / 2 = 6.
    widget.SetValue(value == -kInfinity ? (min + max) / 2 : value);
    widget.changed.Add(std::move(onChanged));
    return widget;
}

Ui::Label& DebugGUI::Text(const std::string& label, const std::string& shown, const std::string& panelId) {
    auto& widget = CreateUI<Ui::Label>(label, text, FindPanelTransformWithID(panelId));
    widget.text = shown;
    return widget;
}

Ui::Dropdown& DebugGUI::Dropdown(const std::string& label, std::vector<std::string> options,
                                 OnIntChangedDelegate onChanged, int selected, const std::string& panelId) {
    auto& widget = CreateUI<Ui::Dropdown>(label, dropdown, FindPanelTransformWithID(panelId));
    widget.options = std::move(options);
    // The options go in before the index that points into them. The overload for enumerations
    // passes -1 when its value is not among them.
    widget.SetValue(selected);
    widget.changed.Add(std::move(onChanged));
    return widget;
}

Ui::Grid& DebugGUI::Panel(const std::string& label) {
    // Made beside the default panel, not inside it, because the search by id looks through the
    // children of that shared parent.
    return CreateUI<Ui::Grid>(label, panel, panelGroup->GetNode().Parent());
}

Node* DebugGUI::FindPanelTransformWithID(const std::string& panelId) {
    if (panelId.empty()) return nullptr;
    for (const Node* child : panelGroup->GetNode().Parent()->Children()) {
        if (child->name == panelId) return &RequireIn<Ui::Grid>(*child).GetNode();
    }
    // An unknown id makes a panel instead of failing, so a misspelt one shows up as an extra
    // panel.
    return &Panel(panelId).GetNode();
}

std::string DebugGUI::GetPanel(const std::string& panelId) {
    // Needs a current instance, and makes the panel if the id is new.
    const Node* found = _instance->FindPanelTransformWithID(panelId);
    return found ? found->name : std::string();
}

Node& DebugGUI::ObjectOf(const Component& widget) const {
    const Node* holder = panelGroup->GetNode().Parent();
    Node* node = &widget.GetNode();
    // Climbs to the outermost node made for the widget, the one right under a grid or under the
    // holder of the panels. The widget must hang below that holder, or the climb runs past the
    // root.
    while (node->Parent() != holder && !node->Parent()->Get<Ui::Grid>()) {
        node = node->Parent();
    }
    return *node;
}

// Its canvas has subscribed already, so a press still belongs to the frame before, in which its widget was asked for.
void DebugGUI::OnStart() {
    App::FrameBegan().Add(this, &DebugGUI::BeginFrame);
}

void DebugGUI::BeginFrame() {
    // The event can still reach a panel that is not live, which must leave the shared flags alone.
    if (!IsLive()) return;
    frameCount = Time::Frame();
    update = true;
    lateUpdate = false;
}

void DebugGUI::OnLateFrame() {
    update = false;
    lateUpdate = true;
    if (DebugManager::isHudActive()) StartRoutine(SweepAtEndOfFrame());
}

Task<> DebugGUI::SweepAtEndOfFrame() {
    // Waiting puts the sweep after the late steps of all other components in this frame.
    co_await Wait::EndOfFrame();
    ImGUI::EndOfFrameUpdate();
}

void DebugGUI::OnDestroy() {
    ImGUI::Destroy();
}
