/*
 * Packs pictures from left to right on shelves that stack upwards. Add only writes to the image in
 * memory, and Flush sends the whole image to the texture if anything was added since the last
 * time.
 */
#include "engine/text/GlyphAtlas.h"

namespace {

constexpr int kGap = 2;  // keeps neighbours out of a filtered sample

}  // namespace

std::optional<Rect> GlyphAtlas::Add(const Image& picture) {
    // Starts a new shelf above the tallest picture of this one: from y = 1 and a height of 20, the
    // next begins at 1 + 20 + 2 = 23.
    if (_pen.x + picture.width >= kSide) _pen = {1, _pen.y + std::exchange(_shelfHeight, 0) + kGap};
    if (_pen.x + picture.width >= kSide || _pen.y + picture.height >= kSide) return {};

    if (_image.pixels.empty()) _image = Image(kSide, kSide, {255, 255, 255, 0});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            _image.At(_pen.x + x, _pen.y + y) = picture.At(x, y);
        }
    }
    const Vec2 corner = Vec2(_pen) / float(kSide);
    const Vec2 size = Vec2(picture.width, picture.height) / float(kSide);
    _pen.x += picture.width + kGap;
    _shelfHeight = std::max(_shelfHeight, picture.height);
    _changed = true;
    return Rect{corner.x, corner.y, size.x, size.y};
}

void GlyphAtlas::Flush() {
    if (std::exchange(_changed, false)) _texture->SetPixels(_image);
}
