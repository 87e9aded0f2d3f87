#pragma once

#include <string>
#include <vector>

#include "devtools/panel/DebugGUI.h"

// Widgets of the debug panel that last for as long as they are asked for every frame:
//
//   speed = ImGUI::Slider("Speed", 1.0f, 0.0f, 5.0f, speed);
//
// A widget is known by its label alone. The user's change wins in the frame that reports it, and the given value in
// every other. While the HUD flag is off, or there is no panel, nothing is made and the given value comes back.
namespace ImGUI {

bool Button(const std::string& label, const std::string& panelId = {});
bool Toggle(const std::string& label, bool value, const std::string& panelId = {});
// It stands in the default panel, whichever is named.
int Dropdown(const std::string& label, const std::vector<std::string>& options, int selected,
             const std::string& panelId = {});
// With a value of infinity the slider keeps its own.
float Slider(const std::string& label, float initialValue, float min, float max, float value = kInfinity,
             const std::string& panelId = {});
void Text(const std::string& label, const std::string& text, const std::string& panelId = {});
// A panel that goes, with all in it, once neither it nor any of that is asked for.
void Panel(const std::string& label);

// For the enumeration's form below.
int DropdownInPanel(const std::string& label, const std::vector<std::string>& options, int selected,
                    const std::string& panelId);

// `values` are the enumeration's, in their order.
template <class T>
requires std::is_enum_v<T> T Dropdown(const std::string& label, const std::vector<T>& values, T selected,
                                      const std::string& panelId = {}) {
    const int index = DropdownInPanel(label, DebugGUI::NamesOf(values), DebugGUI::IndexOf(values, selected), panelId);
    return index < 0 ? selected : values[size_t(index)];
}

std::string GetPanel(const std::string& panelId);

// For the panel: removes what was not asked for in this frame, and forgets everything.
void EndOfFrameUpdate();
void Destroy();

}  // namespace ImGUI
