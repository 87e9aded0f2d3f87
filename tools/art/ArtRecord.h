#pragma once

#include <array>
#include <string>
#include <vector>

namespace content {

// In a drawing's millimetres, y down.
struct Area {
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
};

struct ArtLayer {
    std::string name;   // empty for the only layer of an unlayered file
    std::string image;  // empty for a marker
    Area rect;          // of the image, or of all its repeats when tiled
    std::array<double, 2> pivot{};
    std::string parent;
    double z = 0.0;
    bool hidden = false;
    double tile = 0.0;
    bool opaque = false;
    std::vector<std::array<double, 2>> spans;
    std::vector<std::string> inkMask;  // for a layer touched on its ink alone: see InkMask
};

// An .art file: all that the game knows about one SVG.
struct ArtRecord {
    std::string wrap;
    std::string filter;
    std::vector<ArtLayer> layers;
};

std::string WriteArtRecord(const ArtRecord& record);
ArtRecord ReadArtRecord(const std::string& text);

}  // namespace content
