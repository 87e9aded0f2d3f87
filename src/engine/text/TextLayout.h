#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/text/Font.h"

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    std::shared_ptr<Font> font = Font::Get();
    float size = Font::kSize;  // of the em, in the units of the area that the text is set in
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    bool wrap = true;
    bool rightToLeft = false;  // the text is in display order, so its first line is taken from its right end

    [[nodiscard]] float LineHeight() const { return font->LineHeight() * size / Font::kSize; }
    bool operator==(const TextStyle&) const = default;
};

// Text that has been set: a rectangle for each glyph, with x to the right and y up.
struct SetText {
    std::vector<Font::Glyph> glyphs;
    std::shared_ptr<Texture> texture;

    void Fill(Mesh& mesh) const;
};

// Texts are UTF-8. "\n" ends a line, and "\r" counts for nothing.
namespace TextLayout {

// Broken at blanks, or inside a word that is wider than a line.
std::vector<std::u32string> Lines(std::string_view text, const TextStyle& style, float width);
Vec2 Measure(std::string_view text, const TextStyle& style, float width = kInfinity);
// What does not fit runs over the area's edges. The glyphs are sharpest at `pixelsPerUnit`.
SetText Set(std::string_view text, const TextStyle& style, const Rect& area, float pixelsPerUnit = 1.0f);

}  // namespace TextLayout
