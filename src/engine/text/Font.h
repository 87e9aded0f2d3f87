#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/text/GlyphAtlas.h"

// One of the game's typefaces, read from the system's font folders, with other faces behind it for the scripts that it
// lacks. A missing font file is logged, and its characters draw nothing. Main thread only.
class Font {
public:
    enum class Style { Regular, Bold, Italic };

    // A character's picture: where it lies from the pen on the baseline, in pixels with y up, and where in the atlas.
    struct Glyph {
        Rect area;
        Rect uv;
    };

    // The font's own size: the em at which the three measures below are given.
    static constexpr int kSize = 32;

    static const std::shared_ptr<Font>& Get(Style style = Style::Regular);
    explicit Font(Style style);
    Font(const Font&) = delete;
    ~Font();

    [[nodiscard]] float LineHeight() const { return _lineHeight; }
    [[nodiscard]] float Ascent() const { return _ascent; }
    // None for a character that no face has, and for control characters.
    std::optional<float> Advance(char32_t character);

    // When the atlas is full this starts a new one, and earlier glyphs are good only for the old texture.
    Glyph Render(char32_t character, int pixelSize);
    GlyphAtlas& Atlas() { return _atlas; }
    // Of the first face; empty when it is missing.
    [[nodiscard]] std::filesystem::path File() const;

private:
    class Face;
    struct Character {
        Face* face = nullptr;
        unsigned index = 0;
        float advance = 0.0f;
    };

    const Character& Find(char32_t character);

    std::vector<std::unique_ptr<Face>> _faces;
    std::unordered_map<char32_t, Character> _characters;
    std::unordered_map<uint64_t, Glyph> _glyphs;  // by size and character
    GlyphAtlas _atlas;
    float _lineHeight = kSize;
    float _ascent = kSize;
};
