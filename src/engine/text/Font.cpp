/*
 * Finds font files, measures characters and draws glyphs with FreeType into an atlas. A font holds
 * a list of faces, and a character belongs to the first face that has it, which Find remembers.
 * Advance answers from that entry at the font's own size, while Render draws at a pixel size and
 * caches by size and character. Faces open on first use, so fallbacks cost nothing until a
 * character needs them.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <ranges>

#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLargestGlyph = 256;

std::vector<std::string> FilesOf(Font::Style style) {
    const std::string weight = style == Font::Style::Bold ? "Bold" : "Regular";
    const char* first = style == Font::Style::Bold     ? "Quicksand-Bold.ttf"
                        : style == Font::Style::Italic ? "NotoSans-Italic.ttf"
                                                       : "Quicksand-Medium.ttf";
    // The order is the order of preference, since the search for a character stops at the first
    // face that has it.
    return {first, "NotoSans-" + weight + ".ttf", "NotoSansArabic-" + weight + ".ttf",
            "NotoSansHebrew-" + weight + ".ttf", "NotoSansCJK-" + weight + ".ttc"};
}

// Empty when it is not installed.
fs::path FindFontFile(const std::string& name) {
    const char* fromUser = std::getenv("XDG_DATA_DIRS");
    // Folders from the environment come first, so their copy of a font wins over the system's.
    // Empty parts of the list are skipped below.
    const std::string folders = std::string(fromUser ? fromUser : "") + ":/usr/local/share:/usr/share";
    for (const auto folder : std::views::split(folders, ':')) {
        if (folder.empty()) continue;
        std::error_code error;
        fs::recursive_directory_iterator entry(fs::path(folder.begin(), folder.end()) / "fonts",
                                               fs::directory_options::skip_permission_denied, error);
        // An error ends the search of this folder only, and the next one is still tried.
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() == name) return entry->path();
        }
    }
    return {};
}

Image ToImage(const FT_Bitmap& bitmap) {
    Image image(int(bitmap.width), int(bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        // FreeType's first row is the top one, but the image's row 0 is the bottom one. In a
        // picture 3 high, y = 0 reads row 2.
        const uint8_t* row = bitmap.buffer + (image.height - 1 - y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            // White with the coverage as alpha, so that a tint alone decides the colour.
            image.At(x, y) = {255, 255, 255, row[x]};
        }
    }
    return image;
}

}  // namespace

// One font file, opened when it is first asked for something.
class Font::Face {
public:
    explicit Face(std::string fileName) : _fileName(std::move(fileName)) {}
    Face(const Face&) = delete;
    ~Face() { FT_Done_FreeType(_library); }

    FT_Face Open() {
        // A failure is remembered too, so a missing font is searched for and logged only once, and
        // gives null from then on.
        if (std::exchange(_tried, true)) return _face;
        file = FindFontFile(_fileName);
        if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
            Log::Warning("The font {} is not installed", _fileName);
            file.clear();
        }
        return _face;
    }
    // With 1000 units to the em, an advance of 500 becomes 500 * 32 / 1000 = 16. The face must
    // have opened.
    [[nodiscard]] float ToOwnSize(FT_Pos units) const { return float(units) * kSize / float(_face->units_per_EM); }

    fs::path file;

private:
    std::string _fileName;
    bool _tried = false;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

const std::shared_ptr<Font>& Font::Get(Style style) {
    static std::map<Style, std::shared_ptr<Font>> fonts;
    std::shared_ptr<Font>& font = fonts[style];
    if (!font) font = std::make_shared<Font>(style);
    return font;
}

Font::Font(Style style) {
    for (std::string& file : FilesOf(style)) {
        _faces.push_back(std::make_unique<Face>(std::move(file)));
    }
    // The line's measures come from the first face that opens, even if that is a fallback. When
    // none does, both stay at kSize.
    const auto first = std::ranges::find_if(_faces, [](const auto& face) { return face->Open(); });
    if (first == _faces.end()) return;
    Face& face = **first;
    _lineHeight = face.ToOwnSize(face.Open()->height);
    _ascent = face.ToOwnSize(face.Open()->ascender);
}

Font::~Font() = default;

fs::path Font::File() const {
    // The constructor has already tried to open the first face, so its path is settled by now.
    return _faces.front()->file;
}

const Font::Character& Font::Find(char32_t character) {
    // The entry is made before the search, so a character that no face has is also looked up only
    // once. References into the map outlive later insertions.
    const auto [entry, isNew] = _characters.try_emplace(character);
    if (!isNew || character < U' ') return entry->second;
    for (const auto& face : _faces) {
        const FT_Face opened = face->Open();
        const unsigned index = opened ? FT_Get_Char_Index(opened, character) : 0;
        // Index 0 is the font's picture for a missing character, so the next face is asked.
        // Unscaled loading gives the advance in font units, as ToOwnSize expects.
        if (index == 0 || FT_Load_Glyph(opened, index, FT_LOAD_NO_SCALE) != 0) continue;
        entry->second = {face.get(), index, face->ToOwnSize(opened->glyph->advance.x)};
        break;
    }
    return entry->second;
}

std::optional<float> Font::Advance(char32_t character) {
    const Character& found = Find(character);
    return found.face ? std::optional(found.advance) : std::nullopt;
}

Font::Glyph Font::Render(char32_t character, int pixelSize) {
    // The size fills the upper 32 bits and the character the lower, so no two pairs share a key.
    const uint64_t key = uint64_t(pixelSize) << 32 | character;
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

    const Character& found = Find(character);
    if (!found.face) return {};
    const FT_Face face = found.face->Open();
    // Larger sizes are drawn at the limit and stretched: 512 is drawn at 256 with a stretch of 2.
    const int drawnSize = Clamp(pixelSize, 1, kLargestGlyph);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(drawnSize));
    if (FT_Load_Glyph(face, found.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const Image picture = ToImage(face->glyph->bitmap);
    // A blank has no pixels. It is cached as an empty glyph and takes no room in the atlas.
    if (picture.pixels.empty()) return _glyphs[key] = {};
    std::optional<Rect> uv = _atlas.Add(picture);
    if (!uv) {
        // The cached UVs point into the old atlas, so both must go together. Whoever still holds
        // the old texture keeps it alive.
        _atlas = {};
        _glyphs.clear();
        uv = _atlas.Add(picture);
    }
    const float stretch = float(pixelSize) / float(drawnSize);
    // FreeType measures up to the top edge, and the area starts at the bottom one: a top of 20 and
    // a height of 24 give -4.
    const Vec2 corner = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - picture.height) * stretch;
    const Vec2 size = Vec2(picture.width, picture.height) * stretch;
    return _glyphs[key] = {{corner.x, corner.y, size.x, size.y}, uv.value_or(Rect())};
}
