#include "render/textures/TextureBlitter.h"

#include "engine/gfx/Graphics.h"
#include "engine/gfx/RenderTexture.h"

namespace {

// Worked in whole numbers: this is the exact blend, truncated. In floats, a colour blended over itself comes out one
// level darker for about one pair of colour and alpha in a hundred.
Color32 BlendOver(Color32 under, Color32 over) {
    const auto mix = [&](int below, int above) { return uint8_t((above * over.a + below * (255 - over.a)) / 255); };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b)};
}

}  // namespace

Texture& TextureBlitter::PointResize(Texture& destination, const Image& source) {
    Image resized(destination.Width(), destination.Height());
    const Vec2 step = Vec2(source.width, source.height) / Vec2(resized.width, resized.height);
    for (int y = 0; y < resized.height; ++y) {
        for (int x = 0; x < resized.width; ++x) {
            resized.At(x, y) = source.At(int(step.x * float(x)), int(step.y * float(y)));
        }
    }
    destination.SetPixels(std::move(resized));
    return destination;
}

Texture& TextureBlitter::PointResize(Texture& destination, Texture& source) {
    return PointResize(destination, source.Pixels());
}

Texture& TextureBlitter::BlitCPU(Texture& destination, const Image& source, int destinationX, int destinationY,
                                 bool useAlpha) {
    const Int2 offset(destinationX, destinationY);
    const Int2 room(destination.Width(), destination.Height());
    // The part of the source that lands on the destination.
    const Int2 start = glm::max(-offset, 0);
    const Int2 end = glm::min(Int2(source.width, source.height), room - offset);
    if (start.x >= end.x || start.y >= end.y || end.x > room.x || end.y > room.y) return destination;

    // Only a blend needs what is there already.
    const Image* under = useAlpha ? &destination.Pixels() : nullptr;
    const Int2 place = glm::max(offset, 0);
    Image block(end.x - start.x, end.y - start.y);
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x) {
            const Color32 pixel = source.At(start.x + x, start.y + y);
            block.At(x, y) = under ? BlendOver(under->At(place.x + x, place.y + y), pixel) : pixel;
        }
    }
    destination.SetPixels(place, block);
    return destination;
}

Texture& TextureBlitter::BlitCPU(Texture& destination, Texture& source, int destinationX, int destinationY,
                                 bool useAlpha) {
    return BlitCPU(destination, source.Pixels(), destinationX, destinationY, useAlpha);
}

void TextureBlitter::SafeBlit(const std::shared_ptr<Texture>& source, RenderTexture& destination,
                              const Material* material, bool useTempTexture) {
    if (!useTempTexture) {
        Graphics::Blit(source, destination, material);
        return;
    }
    const std::shared_ptr<RenderTexture> temporary = RenderTexture::Temporary(destination.Format());
    Graphics::Blit(source, *temporary, material);
    Graphics::Blit(temporary, destination);
}
