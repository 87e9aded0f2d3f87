#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextLayout.h"

// An immediate-mode label with codes in its text: "#RRGGBBAA" sets the colour and "#!" puts it back to white; "#n",
// "#x" and "#i" choose the normal, bold and italic font; "##" is a hash sign. A bad code is logged and ends the text.
namespace FancyLabel {

// A stretch of text in one colour and font.
struct Run {
    std::string text;
    Color color = kWhite;
    Font::Style style = Font::Style::Regular;
    bool operator==(const Run&) const = default;
};
using Row = std::vector<Run>;

std::vector<Row> Parse(std::string_view text);
// -1 when it is not hexadecimal.
int HexStringToInt(std::string_view hexString);

// From the rectangle's top down. A null font is the regular one.
void DrawTextWithSize(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& normalFont,
                      const std::shared_ptr<Font>& boldFont, const std::shared_ptr<Font>& italicFont, int fontSize,
                      TextAlign alignment, float bottomPadding);
void DrawText(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& normalFont,
              const std::shared_ptr<Font>& boldFont, const std::shared_ptr<Font>& italicFont, TextAlign alignment,
              float bottomPadding);

}  // namespace FancyLabel
