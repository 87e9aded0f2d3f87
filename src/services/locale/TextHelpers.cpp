/*
 * Breaks text into lines by measured width and searches for the font size at which the result fits
 * a rectangle. Text is split at its own newlines, and each paragraph goes through BreakIntoLines.
 * That works in reading order, so right-to-left text is reversed on the way in and each line is
 * reversed back. The size search repeats this from the original text for one size after another
 * and compares the heights.
 */
#include "services/locale/TextHelpers.h"

#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/text/Font.h"

namespace Vosk::UI::TextHelpers {
namespace {

constexpr int kMaxTries = 20;

int LineCount(std::string_view text) {
    return int(std::ranges::count(text, '\n')) + 1;
}

// The characters come, and the lines go, in reading order.
std::vector<std::u32string> BreakIntoLines(const std::u32string& text, Font& font, float scale, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t lineStart = 0;
    size_t lastSpace = std::u32string::npos;
    float width = 0.0f;
    float widthAtSpace = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::optional<float> advance = font.Advance(text[i]);
        // A character without an advance takes no width and starts no break.
        if (!advance) continue;
        if (text[i] == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        width += scale * *advance;
        if (width <= maxWidth) continue;

        const bool atSpace = lastSpace != std::u32string::npos;
        // With room for five equal characters, "aaaaaa" breaks before the sixth, while "aaa bbb"
        // goes back to the blank.
        const size_t lineEnd = atSpace ? lastSpace : i;
        lines.push_back(text.substr(lineStart, lineEnd - lineStart));
        // A character that is too wide for a line of its own is dropped, like the blank, and its width with it.
        const bool dropped = !atSpace && lines.back().empty();
        lineStart = atSpace || dropped ? lineEnd + 1 : lineEnd;
        width = atSpace ? width - widthAtSpace : dropped ? 0.0f : scale * *advance;
        // The noted blank now lies before the new line's start and must not be used again.
        lastSpace = std::u32string::npos;
    }
    lines.push_back(width != 0.0f ? text.substr(lineStart) : U"");
    return lines;
}

}  // namespace

std::string LineBrokenParagraphWithFontSizeAndWidth(std::string_view paragraph, Font& font, float fontSize,
                                                    float maxWidth, bool languageIsRTL) {
    std::u32string characters = Codec::DecodeUtf8(paragraph);
    // With room for five equal characters, "fe dc ba" is read as "ab cd ef", broken after "cd",
    // and comes out as "dc ba" above "fe".
    if (languageIsRTL) std::ranges::reverse(characters);
    std::string broken;
    for (std::u32string& line : BreakIntoLines(characters, font, fontSize / Font::kSize, maxWidth)) {
        if (languageIsRTL) std::ranges::reverse(line);
        broken += Codec::EncodeUtf8(line) + '\n';
    }
    // BreakIntoLines gives at least one line, even for empty text, so there is a newline to
    // remove.
    broken.pop_back();
    return broken;
}

std::string LineBrokenTextWithFontSizeAndWidth(std::string_view text, Font& font, float fontSize, float maxWidth,
                                               bool languageIsRTL) {
    std::string broken;
    while (true) {
        const size_t end = text.find('\n');
        broken += LineBrokenParagraphWithFontSizeAndWidth(text.substr(0, end), font, fontSize, maxWidth, languageIsRTL);
        if (end == std::string_view::npos) return broken;
        broken += '\n';
        text.remove_prefix(end + 1);
    }
}

int HeightOfTextWithFontSize(std::string_view text, const Font& font, int fontSize) {
    // The height is rounded up for a line before multiplying: 23.4 becomes 24, so three lines take
    // 73.
    return int(std::ceil(float(fontSize) * font.LineHeight() / Font::kSize)) * LineCount(text) + 1;
}

Vec2 CalculateTextDimensions(std::string_view text, Font& font, float fontSize) {
    float widest = 0.0f;
    float width = 0.0f;
    for (const char32_t character : Codec::DecodeUtf8(text)) {
        width += font.Advance(character).value_or(0.0f);
        widest = std::max(widest, width);
        if (character == U'\n') width = 0.0f;
    }
    return Vec2(widest, font.LineHeight() * float(LineCount(text))) * (fontSize / Font::kSize);
}

Fitted LineBrokenTextConstrainedToAutoresizedRect(std::string_view text, Font& font, Vec2 rect, Vec2 fontSizeLimits,
                                                  bool languageIsRTL) {
    const auto brokenAt = [&](int size) {
        return Fitted{LineBrokenTextWithFontSizeAndWidth(text, font, float(size), rect.x, languageIsRTL), size};
    };
    // The size at which the text fills the height with just its own newlines. Breaking can only
    // add lines, so no greater size needs trying.
    const float unbrokenLimit = rect.y / (font.LineHeight() * float(LineCount(text))) * Font::kSize;
    int lower = int(fontSizeLimits.x);
    int upper = int(std::min(unbrokenLimit, fontSizeLimits.y));
    if (lower > upper) return brokenAt(lower);

    int size = Clamp(Font::kSize, lower, upper);
    // Narrows the gap between a size that fits and one that is too tall. With limits of 10 and 40,
    // a start at 20 and 27 as the greatest that fits, it tries 20, 30, 25, 27 and 28, then returns
    // 27.
    for (int tries = 0; tries < kMaxTries; ++tries) {
        Fitted fitted = brokenAt(size);
        const auto height = float(HeightOfTextWithFontSize(fitted.text, font, size));
        // The least size is accepted even when it is too tall, as nothing smaller is allowed.
        if (size == lower || height <= rect.y) {
            if (size == upper || height >= rect.y) return fitted;
            lower = size;
            size += std::max(1, (upper - size) / 2);
        } else if (size - lower > 1) {
            upper = size;
            size = lower + (size - lower) / 2;
        } else {
            return brokenAt(lower);
        }
    }
    Log::Warning("Too many iterations to find font size");
    return brokenAt(lower);
}

}  // namespace Vosk::UI::TextHelpers
