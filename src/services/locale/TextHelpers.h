#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

class Font;

// Breaks UTF-8 text into lines and fits it into rectangles. Right-to-left text is given in display order, so its first
// line is taken from its end.
namespace Vosk::UI::TextHelpers {

struct Fitted {
    std::string text;
    int fontSize;
};

// At blanks, which are dropped, or inside a word that is wider than a line.
std::string LineBrokenParagraphWithFontSizeAndWidth(std::string_view paragraph, Font& font, float fontSize,
                                                    float maxWidth, bool languageIsRTL);
// Each paragraph on its own.
std::string LineBrokenTextWithFontSizeAndWidth(std::string_view text, Font& font, float fontSize, float maxWidth,
                                               bool languageIsRTL);
inline std::string GetStringConstrainedToWidth(std::string_view text, Font& font, float fontSize, float maxWidth,
                                               bool languageIsRTL) {
    return LineBrokenTextWithFontSizeAndWidth(text, font, fontSize, maxWidth, languageIsRTL);
}

int HeightOfTextWithFontSize(std::string_view text, const Font& font, int fontSize);
Vec2 CalculateTextDimensions(std::string_view text, Font& font, float fontSize);

// At the greatest size within the limits that fits, or else at the least.
Fitted LineBrokenTextConstrainedToAutoresizedRect(std::string_view text, Font& font, Vec2 rect, Vec2 fontSizeLimits,
                                                  bool languageIsRTL);
inline int BestFitFontSizeForText(std::string_view text, Font& font, Vec2 fontSizeLimits, Vec2 rect,
                                  bool languageIsRTL) {
    return LineBrokenTextConstrainedToAutoresizedRect(text, font, rect, fontSizeLimits, languageIsRTL).fontSize;
}

}  // namespace Vosk::UI::TextHelpers
