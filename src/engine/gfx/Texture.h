#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/gfx/Image.h"

struct Sampling {
    bool repeatU = false;
    bool repeatV = false;
    bool nearest = false;
    bool mipmaps = false;
};

// A picture that shaders can read. Shared by pointer; main thread only, from its making to its last release, which
// logs an error on any other thread. To decode a picture elsewhere, decode an Image there and make the texture here.
// One from a file is decoded when it is first drawn, and keeps no pixels in main memory unless they are asked for.
class Texture {
public:
    // Beyond this, pictures from files that have not been drawn for a while make room; their files can be read again.
    // A second is short enough that a slide along the salon's strip lets go of the places it passed.
    static constexpr size_t kRoomyBytes = 64 << 20;
    static constexpr int kIdleFrames = 60;

    explicit Texture(Image image, Sampling sampling = {});
    Texture(std::filesystem::path pngFile, Sampling sampling);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    // The picture of "art/effects/drop" or of one layer, "art/tools/comb#teeth". Throws AssetError.
    static std::shared_ptr<Texture> Load(std::string_view name);
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Transparent();
    // What all textures together hold on the graphics side.
    static size_t TotalBytes();
    // Whether a large picture has been read from its file since the last call. Its decoding left a hole of that size in
    // the heap, which stays resident until the heap is trimmed.
    [[nodiscard]] static bool TakeLargeDecoding();
    // Lets go of one picture from a file that has not been drawn for a while, if they hold more than is roomy, so that
    // a place that is left gives its memory back even when nothing new is drawn. Once a frame.
    static void Step();

    [[nodiscard]] int Width() const { return _size.x; }
    [[nodiscard]] int Height() const { return _size.y; }

    // For a render texture this reads back what has been drawn so far.
    [[nodiscard]] virtual const Image& Pixels();
    void SetPixels(Image image);
    // Writes a block over the pixels from `at`, its bottom left corner; the rest stays. Throws std::out_of_range for a
    // block that does not fit.
    void SetPixels(Int2 at, const Image& block);
    [[nodiscard]] const Sampling& GetSampling() const { return _sampling; }
    void SetSampling(Sampling sampling);

    // Starts reading its file on another thread, for a Handle that is about to be asked for.
    void Prefetch();
    // The GL name, with the pixels uploaded.
    virtual unsigned Handle();

    std::string name;

protected:
    Texture(Int2 size, Sampling sampling);
    // Makes or refills the GL texture; null leaves it undefined. Mipmaps that are not given are generated.
    void Upload(const Color32* pixels, std::span<const Image> mipmaps = {});

    Image _image;
    unsigned _handle = 0;

private:
    struct Decoding;

    void ApplySampling();
    // Back to a picture that is read from its file again when it is next drawn.
    void Unload();

    Int2 _size;
    Sampling _sampling;
    std::filesystem::path _file;
    std::shared_ptr<Decoding> _decoding;
    size_t _bytes = 0;
    bool _uploaded = false;
};
