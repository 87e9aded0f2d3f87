#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Box.h"

// The screen UI's widgets in the game's look, sized for a canvas of 1080 by 1920. Each fills the box that it is given:
//
//   Widgets::AddButton(Ui::AddBox(card, "ok", {0, -200}, {400, 130}), "OK").clicked.Add(...);
namespace Widgets {

inline constexpr Color kInk = Color::Hex(0x3b2a4d);
inline constexpr Color kCoral = Color::Hex(0xf0725c);
inline constexpr float kTextSize = 44.0f;

// A dimmed sheet that keeps fingers from the canvases behind it.
Ui::Picture& AddScrim(Node& parent);
Ui::Picture& AddCard(Ui::Box& box);
Ui::Picture& AddPlate(Ui::Box& box, const Color& color);
// It shrinks to half its size if need be.
Ui::Label& AddLabel(Ui::Box& box, std::string text, float size = kTextSize, const Color& color = kInk);

Ui::Button& AddButton(Ui::Box& box, std::string text, const Color& color = kCoral);
// "art/ui/close-button".
Ui::Button& AddPictureButton(Ui::Box& box, std::string_view art);
// These two have their text at the left.
Ui::Toggle& AddToggle(Ui::Box& box, std::string text);
Ui::Slider& AddSlider(Ui::Box& box, std::string text);
Ui::Dropdown& AddDropdown(Ui::Box& box, std::vector<std::string> options);

}  // namespace Widgets
