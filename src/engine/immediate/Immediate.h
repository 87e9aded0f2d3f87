#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/text/TextLayout.h"

// What an ImmediateLayer may call while it draws. Rectangles are pixels from the screen's TOP left.
namespace Immediate {

// Small, unwrapped, and in the top left corner.
TextStyle PlainStyle();

// These four draw in the order they are called, beneath any area.
void Fill(const Rect& area, const Color& color);
// A dark plate to write on.
void Box(const Rect& area);
void Picture(const Rect& area, const std::shared_ptr<Texture>& texture, const Color& tint = kWhite);
void Label(const Rect& area, std::string_view text, const Color& color = kWhite, const TextStyle& style = PlainStyle());

// The rest go between these two: a column of widgets that scrolls when it is too long. A widget is known from frame to
// frame by its place in the order. A width of 0 is the widget's own.
void BeginArea(const Rect& area, float fontSize);
void EndArea();
void BeginRow();
void EndRow();
void BeginColumn();
void EndColumn();

void Space(float pixels);
void Text(const std::string& text);
// True in the frame in which it is clicked.
bool Button(const std::string& text, float width = 0.0f, std::optional<Color> background = {});
float ButtonWidth(const std::string& text);
// Both return the value as the user has left it. A slider fills the rest of its row.
bool Toggle(const std::string& text, bool value, float width = 0.0f);
float Slider(float value, float min, float max);

}  // namespace Immediate
