#pragma once

#include <memory>

#include "engine/Forward.h"

namespace TextureBlitter {

// Fills the destination with the source's nearest pixels.
Texture& PointResize(Texture& destination, const Image& source);
Texture& PointResize(Texture& destination, Texture& source);

// Copies the source in at that offset from the bottom left, clipped; with `useAlpha` it is blended on, leaving the
// pixels opaque. At a negative offset, a source that is larger than the destination that way is not copied at all.
Texture& BlitCPU(Texture& destination, const Image& source, int destinationX, int destinationY, bool useAlpha);
Texture& BlitCPU(Texture& destination, Texture& source, int destinationX, int destinationY, bool useAlpha);

// With `useTempTexture` the material may read the destination.
void SafeBlit(const std::shared_ptr<Texture>& source, RenderTexture& destination, const Material* material,
              bool useTempTexture);

}  // namespace TextureBlitter
