#include "render/widgets/FancyLabel.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/immediate/Immediate.h"

namespace FancyLabel {
namespace {

constexpr size_t kColorCodeLength = 9;
constexpr float kTrailingBlankWidth = 5.0f;

std::optional<size_t> ApplyColorCode(std::string_view code, Run& pen) {
    if (code.size() <= kColorCodeLength) {  // nothing is left for it to colour
        Log::Error("Invalid # escape sequence");
        return {};
    }
    std::array<int, 4> channels;
    for (size_t i = 0; i < channels.size(); ++i) {
        channels[i] = HexStringToInt(code.substr(1 + 2 * i, 2));
    }
    if (std::ranges::min(channels) < 0) {
        Log::Error("Invalid color sequence");
        return {};
    }
    pen.color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return kColorCodeLength;
}

// Gives the code's length, or none for a bad one.
std::optional<size_t> ApplyCode(std::string_view code, Run& pen) {
    switch (code.size() > 1 ? code[1] : '\0') {
        case '#': break;
        case '!': pen.color = kWhite; break;
        case 'n': pen.style = Font::Style::Regular; break;
        case 'x': pen.style = Font::Style::Bold; break;
        case 'i': pen.style = Font::Style::Italic; break;
        default: return ApplyColorCode(code, pen);
    }
    return 2;
}

float WidthOf(std::string_view text, const TextStyle& style) {
    const size_t inked = text.find_last_not_of(' ') + 1;
    return TextLayout::Measure(text.substr(0, inked), style).x + kTrailingBlankWidth * float(text.size() - inked);
}

}  // namespace

std::vector<Row> Parse(std::string_view text) {
    std::vector<Row> rows(1);
    Run pen;
    while (true) {
        const size_t code = std::min(text.find_first_of("#\n"), text.size());
        pen.text = text.substr(0, code);
        text.remove_prefix(code);
        if (text.starts_with("##")) pen.text += '#';
        if (!pen.text.empty()) rows.back().push_back(pen);
        if (text.empty()) return rows;

        if (text.front() == '\n') rows.emplace_back();
        const std::optional<size_t> length = text.front() == '\n' ? 1 : ApplyCode(text, pen);
        if (!length) return rows;
        text.remove_prefix(*length);
    }
}

int HexStringToInt(std::string_view hexString) {
    unsigned value = 0;
    const char* end = hexString.data() + hexString.size();
    return std::from_chars(hexString.data(), end, value, 16).ptr == end ? int(value) : -1;
}

void DrawTextWithSize(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& normalFont,
                      const std::shared_ptr<Font>& boldFont, const std::shared_ptr<Font>& italicFont, int fontSize,
                      TextAlign alignment, float bottomPadding) {
    const auto styleOf = [&](Font::Style kind) {
        const auto& font = kind == Font::Style::Bold ? boldFont : kind == Font::Style::Italic ? italicFont : normalFont;
        TextStyle style = Immediate::PlainStyle();
        style.size = float(fontSize);
        if (font) style.font = font;
        return style;
    };
    const float rowHeight = styleOf(Font::Style::Regular).LineHeight() + std::trunc(bottomPadding);

    float top = rect.y;
    for (const Row& row : Parse(text)) {
        float rowWidth = 0.0f;
        for (const Run& run : row) {
            rowWidth += WidthOf(run.text, styleOf(run.style));
        }
        float left = rect.x + (rect.width - rowWidth) * 0.5f * float(alignment);
        for (const Run& run : row) {
            const TextStyle style = styleOf(run.style);
            const float width = WidthOf(run.text, style);
            Immediate::Label({left, top, width, rowHeight}, run.text, run.color, style);
            left += width;
        }
        top += rowHeight;
    }
}

void DrawText(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& normalFont,
              const std::shared_ptr<Font>& boldFont, const std::shared_ptr<Font>& italicFont, TextAlign alignment,
              float bottomPadding) {
    DrawTextWithSize(rect, text, normalFont, boldFont, italicFont, Font::kSize, alignment, bottomPadding);
}

}  // namespace FancyLabel
