/*
 * Turns one SVG into a PNG for each drawn layer and one .art record that says where they go.
 * BuildArt parses the drawing and passes its layers one by one to BuildLayer, which has
 * RenderSprite choose between a fixed-size texture, a repeating tile, a solid rectangle and a
 * cropped sprite. Image and area travel together as a Sprite, so that a crop in pixels also moves
 * the area in millimetres.
 */
#include "art/ArtStep.h"

#include <algorithm>
#include <cmath>

#include "art/Drawing.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"

namespace content {
namespace {

// In pixels, around the ink of a cropped sprite; a tile gets it above and below only.
constexpr int kMargin = 2;

// An edge that is measured from coverage is a hair's breadth off, and so is the alpha along it.
constexpr int kNearlyOpaque = 240;

// The area is what the image covers, so that area divided by image size gives the size of a pixel.
// A finished tile is the exception: its area spans all the repeats.
struct Sprite {
    Image image;
    Area area;
};

int PixelsFor(double millimetres, double density) {
    // Rounds to the nearest pixel, but a very thin area still gets one, as an image without width
    // or height could hold nothing.
    return std::max(1, static_cast<int>(std::lround(millimetres * density)));
}

// The positions may be fractions or lie outside the image. With an area 50 wide from 10 and an
// image of 100 pixels, a pixel is 0.5 wide, and pixels 20 to 60 become left 20, width 20.
Area AreaOfPixels(const Sprite& sprite, double left, double top, double right, double bottom) {
    const double stepX = sprite.area.width / sprite.image.width;
    const double stepY = sprite.area.height / sprite.image.height;
    return {sprite.area.left + left * stepX, sprite.area.top + top * stepY, (right - left) * stepX,
            (bottom - top) * stepY};
}

Sprite Cropped(const Sprite& sprite, const PixelBox& box) {
    return {Crop(sprite.image, box), AreaOfPixels(sprite, box.left, box.top, box.right, box.bottom)};
}

// Where the ink really ends: the coverage of its outermost pixels tells how far into them it reaches.
Area ExactExtent(const Sprite& sprite, const PixelBox& ink) {
    // The empty part of an edge pixel, from 0 to 1. If the strongest alpha in the edge column is
    // 64 and in the next one 255, the ink fills a quarter of it and the gap is about 0.75.
    const auto gap = [&](const PixelBox& edge, const PixelBox& inner) {
        // Ink under three pixels across has no inner column or row that is free of its other edge,
        // so it keeps its whole pixels.
        if (ink.Width() < 3 || ink.Height() < 3) return 0.0;
        // At least 1 against division by zero, and a double so that the division below keeps its
        // fraction.
        const double full = std::max(AlphaIn(sprite.image, inner).most, 1);
        return std::max(1.0 - AlphaIn(sprite.image, edge).most / full, 0.0);
    };
    const auto column = [&ink](int x) { return PixelBox{x, ink.top, x + 1, ink.bottom}; };
    const auto row = [&ink](int y) { return PixelBox{ink.left, y, ink.right, y + 1}; };
    return AreaOfPixels(sprite, ink.left + gap(column(ink.left), column(ink.left + 1)),
                        ink.top + gap(row(ink.top), row(ink.top + 1)),
                        ink.right - gap(column(ink.right - 1), column(ink.right - 2)),
                        ink.bottom - gap(row(ink.bottom - 1), row(ink.bottom - 2)));
}

Sprite RenderArea(const Drawing& drawing, const Drawing::Layer& layer, const Area& area) {
    const int width = PixelsFor(area.width, layer.density);
    const int height = PixelsFor(area.height, layer.density);
    return {drawing.Render(layer.placement.name, area, width, height), area};
}

bool MakeOpaque(Image& image) {
    // Returns before any pixel is changed. An edge alpha of 245 passes as a rounding matter, 230
    // does not, and inside the outermost pixels nothing under 255 is accepted.
    if (AlphaIn(image, image.Bounds()).least < kNearlyOpaque) return false;
    if (AlphaIn(image, image.Bounds().Grown(-1, -1)).least < 255) return false;
    for (Pixel& pixel : image.pixels) {
        pixel.a = 255;
    }
    return true;
}

Sprite RenderTile(const Drawing& drawing, const Drawing::Layer& layer, const Area& extent) {
    // Draws a single repeat, starting at the left end of the ink.
    Sprite tile = RenderArea(drawing, layer, {extent.left, extent.top, layer.placement.tile, extent.height});
    // No margin at the sides, where the next repeat joins. The box is larger than the image here,
    // so Crop must accept one that reaches outside it.
    if (!MakeOpaque(tile.image)) tile = Cropped(tile, tile.image.Bounds().Grown(0, kMargin));
    // Has to come after the crop, which works out the pixel size from the width of the one repeat.
    tile.area.width = extent.width;
    return tile;
}

Sprite RenderSprite(const Drawing& drawing, const Drawing::Layer& layer) {
    const std::string& name = layer.placement.name;
    // A texture keeps its given pixel size and the full viewBox, whatever the layer's density and
    // however little of it is inked.
    if (drawing.IsTexture()) {
        return {drawing.Render(name, drawing.viewBox, drawing.textureWidth, drawing.textureHeight), drawing.viewBox};
    }
    // A first rendering of the full viewBox, just to find the ink; the solid and tiled kinds are
    // then drawn anew on an area that fits them.
    const Sprite whole = RenderArea(drawing, layer, drawing.viewBox);
    const PixelBox ink = InkBox(whole.image, whole.image.Bounds());
    if (ink.IsEmpty()) Fail("{} draws nothing inside the viewBox", name.empty() ? "it" : "layer " + name);
    if (layer.placement.tile > 0.0) return RenderTile(drawing, layer, ExactExtent(whole, ink));

    // A solid rectangle gets a pixel grid of its own, so that it meets its neighbours without a seam.
    if (const PixelBox inside = ink.Grown(-1, -1); !inside.IsEmpty() && AlphaIn(whole.image, inside).least == 255) {
        // Drawn again so that the pixel edges fall on the rectangle's edges. If an edge or corner
        // still comes out too faint for MakeOpaque, the layer is treated as an ordinary sprite.
        Sprite solid = RenderArea(drawing, layer, ExactExtent(whole, ink));
        if (MakeOpaque(solid.image)) return solid;
    }
    return Cropped(whole, ink.Grown(kMargin, kMargin));
}

ArtLayer BuildLayer(Job& job, const Drawing& drawing, const Drawing::Layer& source) {
    ArtLayer layer = source.placement;
    if (!layer.name.empty()) job.Provide(job.Name() + '#' + layer.name);
    // A marker is a place without a picture: it is provided under its name but gets no PNG.
    if (source.isMarker) return layer;

    Sprite sprite = RenderSprite(drawing, source);
    // Layer "hat" of drawing "art/x" goes to art/x.hat.png, an unnamed layer to art/x.png.
    layer.image = job.Name() + (layer.name.empty() ? "" : '.' + layer.name) + ".png";
    layer.rect = sprite.area;
    // Taken from the finished pixels, and it decides the next steps: a fully opaque image needs
    // neither colour bled into clear pixels nor spans of ink. Textures and tiles get no spans
    // either.
    layer.opaque = AlphaIn(sprite.image, sprite.image.Bounds()).least == 255;
    if (!layer.opaque) BleedColour(sprite.image);
    if (!layer.opaque && !drawing.IsTexture() && layer.tile == 0.0) layer.spans = InkSpans(sprite.image, kMargin);
    if (source.touchedOnInk) layer.inkMask = InkMask(sprite.image);
    job.Write(layer.image, EncodePng(sprite.image));
    return layer;
}

}  // namespace

void BuildArt(Job& job) {
    const Drawing drawing(job.Read());
    ArtRecord record{drawing.wrap, drawing.filter, {}};
    for (const Drawing::Layer& layer : drawing.layers) {
        // The record keeps the drawing's order of layers, which matters to readers that sort by z
        // and leave equals as they are.
        record.layers.push_back(BuildLayer(job, drawing, layer));
    }
    job.Write(job.Name() + ".art", WriteArtRecord(record));
    job.Provide(job.Name());
}

}  // namespace content
