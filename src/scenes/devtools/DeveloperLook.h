#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Box.h"
#include "engine/ui/Forward.h"

// What the developer tools' canvases share. They are finer than the game's, so that more fits.
namespace DeveloperLook {

inline constexpr Color kPaper = Color::Hex(0xfff8ec);
inline constexpr Color kMint = Color::Hex(0xa9dccd);
inline constexpr Color kSun = Color::Hex(0xf7b538);
inline constexpr float kTextSize = 35.0f;
inline constexpr float kTabHeight = 100.0f;

// Over all of the game's canvases. A higher `level` is nearer.
Ui::Canvas& AddCanvas(Node& parent, std::string name, int level);
// A box between two heights of its parent, given as fractions.
Ui::Box& AddBand(Node& parent, std::string name, float bottom, float top);
// Keeps the fingers that land on the box from the game.
void Shield(Ui::Box& box);
// One line that keeps its size, and may run over its box.
Ui::Label& AddLine(Ui::Box& box, std::string text);

// The place of a tab: 0 is the middle of the top edge.
Ui::Box& AddTabBox(Node& canvas, std::string name, int slot);
// Shows `sheet` while it is on, and starts off.
Ui::Toggle& AddTab(Node& canvas, const std::string& text, int slot, Node& sheet);

}  // namespace DeveloperLook
