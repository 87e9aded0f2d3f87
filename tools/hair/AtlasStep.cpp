/*
 * Turns a recipe into one picture of hair locks and a record that describes it. Each frame is
 * painted on a canvas of its own and then copied to its cell, so strokes cannot run into a
 * neighbouring cell. The frame number alone decides the cell, counted along the rows.
 */
#include "hair/AtlasStep.h"

#include <nlohmann/json.hpp>

#include "art/ArtRecord.h"
#include "hair/LockCanvas.h"
#include "hair/Locks.h"
#include "pipeline/Error.h"
#include "pipeline/Job.h"

namespace content {
namespace {

constexpr int kColumns = 32;
constexpr int kRows = 8;
constexpr int kMorphFrames = 64;
// Where each group begins in a grid of 256 frames. The two morphs fill 0 to 63 and 64 to 127, so a
// larger kMorphFrames must move the later starts too.
constexpr int kCurlyFrame = 0;
constexpr int kWavyFrame = 64;
constexpr int kBraidFrame = 128;
constexpr int kAfroFrame = 192;
constexpr int kBraidVariations = 5;

class Atlas {
public:
    Atlas(int cellWidth, int cellHeight)
        : image(cellWidth * kColumns, cellHeight * kRows), _cellWidth(cellWidth), _cellHeight(cellHeight) {}

    void Paint(int frame, double length, const std::function<void(LockCanvas&)>& paint) {
        LockCanvas canvas(_cellWidth, _cellHeight, length);
        paint(canvas);
        // With 32 columns, frame 70 lands in column 6 of row 2.
        canvas.CopyTo(image, frame % kColumns * _cellWidth, frame / kColumns * _cellHeight);
    }

    Image image;

private:
    int _cellWidth;
    int _cellHeight;
};

void PaintMorphs(Atlas& atlas, const Json& recipe) {
    const double straight = recipe.at("straight").at("length");
    const Json& curly = recipe.at("curly");
    const Json& wavy = recipe.at("wavy");
    for (int i = 0; i < kMorphFrames; ++i) {
        // Dividing by 63 rather than 64 makes the last frame reach exactly 1.
        const double share = i / (kMorphFrames - 1.0);
        // It curls first and then winds on more turns, so that short hair, which stops half way, is not crammed.
        const double curl = std::min(share * 2.0, 1.0);
        const double turns = Mix<double>(curly.at("turns").at(0), curly.at("turns").at(1), Ramp(0.5, 1.0, share));
        // Once fully curled, the lock is as long as its turns times the pitch, so added turns
        // lengthen it rather than squeeze together.
        atlas.Paint(kCurlyFrame + i, Mix(straight, turns * curly.at("pitch").get<double>(), curl),
                    [&](LockCanvas& canvas) { PaintRinglet(canvas, curl, turns); });
        atlas.Paint(kWavyFrame + i, Mix<double>(straight, wavy.at("length"), share),
                    [&](LockCanvas& canvas) { PaintWave(canvas, share, wavy.at("crests")); });
    }
}

void PaintBraids(Atlas& atlas, const Json& braids) {
    int frame = kBraidFrame;
    for (const auto& [kind, paint] :
         {std::pair{"plait", &PaintPlait}, {"twist", &PaintTwist}, {"bubbles", &PaintBubbles}}) {
        const Json& links = braids.at(kind);
        // Another count would shift the frames that follow: plaits hold 128 to 132, twists 133 to
        // 137 and bubbles 138 to 142.
        if (links.size() != kBraidVariations) Fail("{} needs {} variations", kind, kBraidVariations);
        for (const int count : links) {
            atlas.Paint(frame++, braids.at("length"), [&](LockCanvas& canvas) { paint(canvas, count); });
        }
    }
}

}  // namespace

void BuildHairAtlas(Job& job) {
    const Json recipe = ParseJson(job.Read());
    Atlas atlas(recipe.at("cell").at(0), recipe.at("cell").at(1));
    PaintMorphs(atlas, recipe);
    PaintBraids(atlas, recipe.at("braids"));
    const Json& afro = recipe.at("afro");
    atlas.Paint(kAfroFrame, afro.at("length"), [&](LockCanvas& canvas) { PaintPuff(canvas, afro.at("curls")); });

    ArtLayer layer;
    layer.image = job.Name() + ".png";
    layer.rect = {0.0, 0.0, static_cast<double>(atlas.image.width), static_cast<double>(atlas.image.height)};
    job.Write(layer.image, EncodePng(atlas.image));
    job.Write(job.Name() + ".art", WriteArtRecord({"clamp", "sharp", {layer}}));
    job.Provide(job.Name());
}

}  // namespace content
