#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/ArtRecord.h"
#include "art/Image.h"

struct _RsvgHandle;

namespace content {

// An SVG that follows docs/art.md, checked and ready to render layer by layer. For one thread at a time.
class Drawing {
public:
    struct Layer {
        ArtLayer placement;    // what the attributes say; nothing about pixels yet
        double density = 0.0;  // pixels a millimetre
        bool isMarker = false;
        bool touchedOnInk = false;  // data-touch="ink": a finger meets it on its ink alone, as on a frame round a hole
    };

    explicit Drawing(const std::string& svg);

    // Stretches the area over the image. The empty name renders the whole drawing.
    [[nodiscard]] Image Render(const std::string& layer, const Area& area, int width, int height) const;

    [[nodiscard]] bool IsTexture() const { return textureWidth > 0; }

    Area viewBox;
    int textureWidth = 0;
    int textureHeight = 0;
    std::string wrap;
    std::string filter;
    std::vector<Layer> layers;

private:
    std::shared_ptr<_RsvgHandle> _handle;
};

}  // namespace content
