/*
 * Breaks text into lines, places a glyph for each visible character and turns the glyphs into a
 * mesh. Lines does the breaking for both Measure and Set, so that what is measured agrees with
 * what is set. Characters are measured at the font's own size and scaled to the style's, while
 * glyphs are drawn at a whole pixel size and scaled back. Set also deals with an atlas that is
 * replaced halfway through.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Codec.h"
#include "engine/gfx/Mesh.h"

void SetText::Fill(Mesh& mesh) const {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (const Font::Glyph& glyph : glyphs) {
        const int first = int(positions.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            positions.emplace_back(glyph.area.Min() + glyph.area.Size() * corner, 0.0f);
            uvs.push_back(glyph.uv.Min() + glyph.uv.Size() * corner);
        }
        // Four corners and two triangles a glyph: the second glyph starts at 4 and adds 4, 5, 6
        // and 4, 6, 7.
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh.Clear();
    mesh.SetPositions(positions);
    mesh.SetUvs(0, uvs);
    mesh.SetTriangles(triangles);
}

namespace TextLayout {
namespace {

float AdvanceOf(char32_t character, const TextStyle& style) {
    // A character without a glyph takes no width.
    return style.font->Advance(character).value_or(0.0f) * style.size / Font::kSize;
}

float WidthOf(std::u32string_view line, const TextStyle& style) {
    float width = 0.0f;
    for (const char32_t character : line) {
        width += AdvanceOf(character, style);
    }
    return width;
}

// At least one character, so that the narrowest area still makes headway.
size_t LengthOfFirstLine(std::u32string_view text, const TextStyle& style, float width) {
    float used = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        used += AdvanceOf(text[i], style);
        if (used <= width || i == 0) continue;
        // The search includes the character that overflowed, so a blank there is itself the break.
        // If "ab cd" has room for four equal characters, "d" overflows and the line is cut at 2,
        // leaving "ab". A blank at 0 would give an empty line, so the cut is then made before the
        // overflowing character.
        const size_t blank = text.rfind(U' ', i);
        return blank == text.npos || blank == 0 ? i : blank;
    }
    return text.size();
}

void BreakParagraph(std::u32string paragraph, const TextStyle& style, float width, std::vector<std::u32string>& lines) {
    // Reversed, the end that is read first comes first, so the same breaking works. "fed cba"
    // becomes "abc def", and its first line "abc" is turned back into "cba" below.
    if (style.rightToLeft) std::ranges::reverse(paragraph);
    std::u32string_view rest = paragraph;
    // Runs at least once, so an empty paragraph still yields a line and keeps its height.
    do {
        const size_t length = LengthOfFirstLine(rest, style, width);
        std::u32string& line = lines.emplace_back(rest.substr(0, length));
        if (style.rightToLeft) std::ranges::reverse(line);
        // The blanks at a break belong to neither line. If nothing else is left, the paragraph
        // ends.
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', length), rest.size()));
    } while (!rest.empty());
}

std::vector<Font::Glyph> Place(const std::vector<std::u32string>& lines, const TextStyle& style, const Rect& area,
                               float pixelsPerUnit) {
    const int pixelSize = std::max(RoundToInt(style.size * pixelsPerUnit), 1);
    // Makes up for the rounding: a size of 10.4 at one pixel per unit is drawn at 10, and each
    // pixel then covers 1.04 units.
    const float unitsPerPixel = style.size / float(pixelSize);
    // Negative when the lines are too tall, and a middle anchor then lets them run over both edges
    // equally.
    const float spareHeight = area.height - style.LineHeight() * float(lines.size());
    // Top, Middle and Bottom count as 0, 1 and 2, so they take none, half or all of the spare
    // height. With 60 to spare, Middle moves the text down by 30.
    float baseline =
        area.Max().y - spareHeight * 0.5f * float(style.anchor) - style.font->Ascent() * style.size / Font::kSize;

    std::vector<Font::Glyph> glyphs;
    for (const std::u32string& line : lines) {
        float pen = area.x + (area.width - WidthOf(line, style)) * 0.5f * float(style.align);
        for (const char32_t character : line) {
            const auto [pixels, uv] = style.font->Render(character, pixelSize);
            // Only the drawn origin snaps to whole pixels. The pen keeps its fraction, so rounding
            // errors don't add up along a line.
            const Vec2 origin = glm::round(Vec2(pen, baseline) * pixelsPerUnit) / pixelsPerUnit;
            const Vec2 corner = origin + pixels.Min() * unitsPerPixel;
            const Vec2 size = pixels.Size() * unitsPerPixel;
            // Blanks and missing characters leave no rectangle, but the pen still moves on by
            // their advance.
            if (size.x > 0.0f) glyphs.push_back({{corner.x, corner.y, size.x, size.y}, uv});
            pen += AdvanceOf(character, style);
        }
        baseline -= style.LineHeight();
    }
    return glyphs;
}

}  // namespace

std::vector<std::u32string> Lines(std::string_view text, const TextStyle& style, float width) {
    const std::u32string all = Codec::DecodeUtf8(text);
    std::vector<std::u32string> lines;
    for (size_t start = 0; start <= all.size();) {
        const size_t end = std::min(all.find(U'\n', start), all.size());
        BreakParagraph(all.substr(start, end - start), style, style.wrap ? width : kInfinity, lines);
        start = end + 1;
    }
    return lines;
}

Vec2 Measure(std::string_view text, const TextStyle& style, float width) {
    Vec2 size;
    for (const std::u32string& line : Lines(text, style, width)) {
        size = {std::max(size.x, WidthOf(line, style)), size.y + style.LineHeight()};
    }
    return size;
}

SetText Set(std::string_view text, const TextStyle& style, const Rect& area, float pixelsPerUnit) {
    const std::vector<std::u32string> lines = Lines(text, style, area.width);
    GlyphAtlas& atlas = style.font->Atlas();
    // The texture is taken before placing, since a change of it is the sign that Render started a
    // new atlas.
    SetText set{.texture = atlas.GetTexture()};
    set.glyphs = Place(lines, style, area, pixelsPerUnit);
    if (set.texture != atlas.GetTexture()) {
        // The atlas filled up on the way, and the first glyphs are in the old one.
        set.glyphs = Place(lines, style, area, pixelsPerUnit);
        set.texture = atlas.GetTexture();
    }
    // Must follow the last Place, or newly drawn glyphs would be absent from the texture.
    atlas.Flush();
    return set;
}

}  // namespace TextLayout
