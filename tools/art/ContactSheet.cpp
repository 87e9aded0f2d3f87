/*
 * Draws a sheet of small pictures, one for each .art file in the output folder, with its name
 * below. UpdateContactSheet compares a stamp of the files' times with the one stored last time and
 * returns early if nothing changed. Otherwise DrawSheet lays out the grid and DrawCell scales each
 * record into its cell, where DrawLayer paints the PNGs from back to front.
 */
#include "art/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/ArtRecord.h"
#include "pipeline/Error.h"
#include "pipeline/Files.h"

namespace content {
namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 12;
// In pixels, as are the next two. A cell is square for the picture, and the caption adds its
// height below.
constexpr int kCell = 170;
constexpr int kPadding = 6;
constexpr int kCaption = 14;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Back to front.
std::vector<ArtLayer> VisibleLayers(const ArtRecord& record) {
    std::vector<ArtLayer> layers = record.layers;
    // Layers without an image are markers and have nothing to draw.
    std::erase_if(layers, [](const ArtLayer& layer) { return layer.image.empty(); });
    // Hidden layers are left out unless all of them are hidden; then they are shown, as the cell
    // would otherwise be blank.
    if (!std::ranges::all_of(layers, &ArtLayer::hidden)) {
        std::erase_if(layers, [](const ArtLayer& layer) { return layer.hidden; });
    }
    // Stable, so that layers of equal z keep the order of the record.
    std::ranges::stable_sort(layers, {}, &ArtLayer::z);
    return layers;
}

Area Extent(const std::vector<ArtLayer>& layers) {
    // Starts inside out, so that the first layer sets all four sides. Without layers the result
    // would be infinite, which is why DrawCell returns before it gets here.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const ArtLayer& layer : layers) {
        left = std::min(left, layer.rect.left);
        top = std::min(top, layer.rect.top);
        right = std::max(right, layer.rect.left + layer.rect.width);
        bottom = std::max(bottom, layer.rect.top + layer.rect.height);
    }
    return {left, top, right - left, bottom - top};
}

void DrawLayer(cairo_t* cairo, const fs::path& outDir, const ArtLayer& layer) {
    const Surface image(cairo_image_surface_create_from_png((outDir / layer.image).c_str()), cairo_surface_destroy);
    // On failure cairo hands back a surface in an error state and not a null pointer, so the
    // status has to be asked.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) Fail("cannot read {}", layer.image);
    // For a tiled layer the rect spans all the repeats but the PNG holds one, so the scale comes
    // from the width of one tile.
    const double imageWidth = layer.tile > 0.0 ? layer.tile : layer.rect.width;
    cairo_save(cairo);
    // The path must be added before the translate and scale. Cairo fixes its points with the
    // transform of that moment, so it stays in millimetres while the image set as source below is
    // placed in pixels.
    cairo_rectangle(cairo, layer.rect.left, layer.rect.top, layer.rect.width, layer.rect.height);
    cairo_translate(cairo, layer.rect.left, layer.rect.top);
    cairo_scale(cairo, imageWidth / cairo_image_surface_get_width(image.get()),
                layer.rect.height / cairo_image_surface_get_height(image.get()));
    cairo_set_source_surface(cairo, image.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), layer.tile > 0.0 ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

void DrawCell(cairo_t* cairo, const fs::path& outDir, const std::string& file) {
    cairo_set_source_rgb(cairo, 0.23, 0.16, 0.3);
    // Comes before the picture's transforms, which would scale and move the text too. The baseline
    // is at 170 + 14 - 6 = 178, in a cell 184 high.
    cairo_move_to(cairo, kPadding, kCell + kCaption - kPadding);
    // art/hats/a.art is captioned hats/a.
    cairo_show_text(cairo, fs::path(file).replace_extension().lexically_relative("art").c_str());

    const std::vector<ArtLayer> layers = VisibleLayers(ReadArtRecord(ReadFile(outDir / file)));
    if (layers.empty()) return;
    const Area extent = Extent(layers);
    // The longer side fills the cell less its padding: with 170 - 12 = 158 pixels, a drawing 316
    // wide and 100 high is scaled by 0.5.
    const double scale = (kCell - 2 * kPadding) / std::max(extent.width, extent.height);
    // Cairo applies the last transform first: the drawing's centre moves to the origin, is scaled
    // there, and then goes to the centre of the cell.
    cairo_translate(cairo, kCell / 2.0, kCell / 2.0);
    cairo_scale(cairo, scale, scale);
    cairo_translate(cairo, -extent.left - extent.width / 2, -extent.top - extent.height / 2);
    for (const ArtLayer& layer : layers) {
        DrawLayer(cairo, outDir, layer);
    }
}

void DrawSheet(const fs::path& outDir, const std::vector<std::string>& files, const fs::path& sheet) {
    const int count = static_cast<int>(files.size());
    // Rounded up, so 25 files take three rows. No files still give one row, as the sheet needs a
    // height.
    const int rows = std::max((count + kColumns - 1) / kColumns, 1);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCell, rows * (kCell + kCaption)),
                          cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0.78, 0.8, 0.82);
    cairo_paint(cairo.get());
    for (int i = 0; i < count; ++i) {
        cairo_save(cairo.get());
        // File 14 is in column 2 of row 1, at x 340 and y 184. The save and restore around it undo
        // what DrawCell does to the transform, so the next offset starts from the sheet's corner
        // again.
        cairo_translate(cairo.get(), i % kColumns * kCell, i / kColumns * (kCell + kCaption));
        DrawCell(cairo.get(), outDir, files[i]);
        cairo_restore(cairo.get());
    }
    if (cairo_surface_write_to_png(surface.get(), sheet.c_str()) != CAIRO_STATUS_SUCCESS) {
        Fail("cannot write {}", sheet.string());
    }
}

}  // namespace

void UpdateContactSheet(const fs::path& outDir, const fs::path& sheet) {
    std::vector<std::string> files = ListFiles(outDir);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".art"); });

    // Holds the sheet's path and each record's name and time, so a new, removed or rewritten .art
    // file or another sheet changes it. The PNGs are not looked at: one that changes without its
    // record leaves the sheet as it is.
    std::string stamp = sheet.string();
    for (const std::string& file : files) {
        stamp += fmt::format("\n{} {}", file, fs::last_write_time(outDir / file).time_since_epoch().count());
    }
    const fs::path stampFile = outDir / ".contact-sheet";
    // Deleting the sheet or the stamp is enough to have it drawn again.
    if (fs::exists(sheet) && fs::exists(stampFile) && ReadFile(stampFile) == stamp) return;
    DrawSheet(outDir, files, sheet);
    // Written after the drawing, so that an interrupted run leaves no stamp for a sheet that was
    // not finished.
    WriteFile(stampFile, stamp);
}

}  // namespace content
