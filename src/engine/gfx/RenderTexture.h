#pragma once

#include "engine/gfx/Texture.h"

struct RenderTextureFormat {
    int width = 256;
    int height = 256;
    bool depthStencil = false;
    int samples = 1;
    bool operator==(const RenderTextureFormat&) const = default;
};

// What each pixel of a render texture holds. The engine's render textures hold the first, 8-bit RGBA; the others are
// for asking what the device could draw into.
enum class RenderTextureColor { Default, R8, RHalf };

// A texture that cameras and blits draw into. It starts transparent, and takes memory only from its first use.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureFormat& format, Sampling sampling = {});
    ~RenderTexture() override;

    // One from a pool, with undefined contents. It goes back when the pointer is dropped.
    static std::shared_ptr<RenderTexture> Temporary(const RenderTextureFormat& format);
    static void EmptyPool();
    // Whether the device can draw into pixels of that kind.
    [[nodiscard]] static bool Supports(RenderTextureColor color);

    [[nodiscard]] const RenderTextureFormat& Format() const { return _format; }
    // Clears depth and stencil too.
    void Clear(const Color& color = kClear);
    [[nodiscard]] Image Read();
    [[nodiscard]] const Image& Pixels() override;

    unsigned Handle() override;
    // Makes it the target of the draws that follow.
    void Bind();
    // The GL framebuffer that holds its finished, single-sampled picture.
    unsigned Resolved();

private:
    void Allocate();

    RenderTextureFormat _format;
    unsigned _framebuffer = 0;
    unsigned _multisampled = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthBuffer = 0;
    bool _needsResolve = false;
};
