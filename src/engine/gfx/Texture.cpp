/*
 * Keeps pictures on the graphics side while they are in use. A texture made from a file starts
 * with only its size; Handle decodes and uploads it and notes the frame, and once the total passes
 * kRoomyBytes the pictures idle longest are unloaded, to be read again by a later Handle. Pixels
 * given directly, or through SetPixels, have no file behind them, so such textures are not
 * unloaded this way. Prefetch can move the decoding to another thread, while the GL calls and the
 * shared counts stay on the main one.
 */
#include "engine/gfx/Texture.h"

#include <fstream>
#include <future>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/Gl.h"
#include "engine/gfx/RetiredTextures.h"
#include "engine/gfx/Sprite.h"

namespace {

size_t totalBytes = 0;
bool decodedLarge = false;
std::unordered_map<Texture*, int> lastDrawn;  // of the uploaded textures that have a file

// The one that has been idle longest, if any is idle.
Texture* TakeIdlest() {
    // Drawn last in frame 100, a texture counts as idle from frame 160 on.
    const auto idlest = std::ranges::min_element(lastDrawn, {}, [](const auto& entry) { return entry.second; });
    if (idlest == lastDrawn.end() || Time::Frame() - idlest->second < Texture::kIdleFrames) return nullptr;
    // Taking the entry out lets a caller that loops move on to the next one; the texture's next
    // Handle enters it again.
    return lastDrawn.extract(idlest).key();
}

// Reads just the first 24 bytes, so that making a texture does not cost a decoding. A file that is
// too short throws like a missing one.
Int2 ReadPngSize(const std::filesystem::path& file) {
    constexpr int kWidthAt = 16;
    std::array<uint8_t, kWidthAt + 8> header{};
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) {
        throw AssetError("The picture " + file.string() + " is missing");
    }
    // PNG stores a side as four bytes, highest first. The lower two are read here: 0, 0, 2, 128
    // gives 2 * 256 + 128 = 640.
    const auto side = [&](size_t at) { return header[at + 2] << 8 | header[at + 3]; };
    return {side(kWidthAt), side(kWidthAt + 4)};
}

// A picture that cannot be decoded, or whose size differs from the header's, is logged and
// replaced by an image of the expected size, so that the upload still agrees with _size.
Image ReadPng(const std::filesystem::path& file, Int2 size) {
    std::optional<Image> image = Image::Decode(Files::Read(file).value_or(""));
    if (image && Int2(image->width, image->height) == size) return std::move(*image);
    Log::Error("The picture {} is damaged", file.string());
    return {size.x, size.y};
}

// Halves until a single pixel is left, which makes the full chain that GL expects. It uses no GL
// and no texture, so Prefetch can run it on another thread.
std::vector<Image> ReadLevels(const std::filesystem::path& file, Int2 size, bool mipmaps) {
    std::vector<Image> levels;
    levels.push_back(ReadPng(file, size));
    while (mipmaps && levels.back().pixels.size() > 1) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

// The counts and lists above have no lock, and GL has one thread.
void CheckThread(std::string_view what) {
    if (!Gl::OnItsThread()) Log::Error("A texture was {} off the main thread", what);
}

}  // namespace

// A future from std::async waits for its task when it is destroyed, so dropping this in the middle
// of a decoding blocks until that is done.
struct Texture::Decoding {
    std::future<std::vector<Image>> levels;
};

Texture::Texture(Image image, Sampling sampling)
    : _image(std::move(image)), _size(_image.width, _image.height), _sampling(sampling) {
    CheckThread("made");
}

// Members are initialised in the order of their declaration, _size before _file, so the path is
// read before it is moved from.
Texture::Texture(std::filesystem::path pngFile, Sampling sampling)
    : _size(ReadPngSize(pngFile)), _sampling(sampling), _file(std::move(pngFile)) {
    CheckThread("made");
}

Texture::Texture(Int2 size, Sampling sampling) : _size(size), _sampling(sampling) {
    CheckThread("made");
}

Texture::~Texture() {
    CheckThread("let go of");
    totalBytes -= _bytes;
    if (!Gl::Running()) return;
    RetiredTextures::Retire(std::move(_image.pixels));
    if (!_handle) return;
    // The GL name is handed on rather than deleted. Upload asks for one by the same size and
    // mipmaps before it makes a new one.
    RetiredTextures::Retire(_handle, {_size, _sampling.mipmaps}, _bytes);
    lastDrawn.erase(this);
}

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    return Sprite::Load(name)->texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto texture = std::make_shared<Texture>(Image(1, 1, kWhite));
    return texture;
}

const std::shared_ptr<Texture>& Texture::Transparent() {
    static const auto texture = std::make_shared<Texture>(Image(1, 1, kClear));
    return texture;
}

size_t Texture::TotalBytes() {
    return totalBytes + RetiredTextures::Bytes();
}

const Image& Texture::Pixels() {
    if (_image.pixels.empty() && !_file.empty()) _image = ReadPng(_file, _size);
    return _image;
}

// The new pixels become the only source. Forgetting the file keeps Handle from reading it back
// over them, and leaving lastDrawn keeps them from being unloaded with nothing to restore them.
// The GL name stays and is refilled by the next Handle.
void Texture::SetPixels(Image image) {
    _image = std::move(image);
    _size = {_image.width, _image.height};
    _file.clear();
    lastDrawn.erase(this);
    _decoding.reset();
    _uploaded = false;
}

void Texture::SetPixels(Int2 at, const Image& block) {
    if (glm::any(glm::lessThan(at, Int2(0))) || at.x + block.width > _size.x || at.y + block.height > _size.y) {
        throw std::out_of_range(
            fmt::format("A block of {}x{} does not fit at ({}, {})", block.width, block.height, at.x, at.y));
    }
    // A part is about to be overwritten, so the whole must be in memory first.
    if (_image.pixels.empty()) _image = _file.empty() ? Image(_size.x, _size.y) : ReadPng(_file, _size);
    for (int y = 0; y < block.height; ++y) {
        const auto row = block.pixels.begin() + ptrdiff_t(y) * block.width;
        // In a picture 8 wide, a block at (2, 1) has its first row copied to pixel 1 * 8 + 2 = 10.
        std::copy(row, row + block.width, _image.pixels.begin() + ptrdiff_t(at.y + y) * _image.width + at.x);
    }
    _file.clear();
    lastDrawn.erase(this);
    _decoding.reset();
    _uploaded = false;
}

void Texture::SetSampling(Sampling sampling) {
    const bool needsMipmaps = sampling.mipmaps && !_sampling.mipmaps;
    _sampling = sampling;
    // Without an upload there is nothing to change in GL yet; Upload applies the sampling itself.
    if (!_uploaded) return;
    glBindTexture(GL_TEXTURE_2D, _handle);
    if (needsMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling();
}

void Texture::Prefetch() {
    if (_uploaded || _decoding || _file.empty()) return;
    // The task gets copies of its arguments and never reads the texture. If mipmaps are switched
    // on meanwhile, it returns none and Upload generates them.
    _decoding = std::make_shared<Decoding>(std::async(std::launch::async, ReadLevels, _file, _size, _sampling.mipmaps));
}

unsigned Texture::Handle() {
    if (!_file.empty()) lastDrawn[this] = Time::Frame();
    if (_uploaded) return _handle;
    if (_file.empty()) {
        Upload(_image.pixels.data());
        return _handle;
    }
    // Makes room before decoding, until the total is roomy again or nothing is idle. This texture
    // cannot be taken itself, as its frame has just been noted.
    for (Texture* idle = nullptr; totalBytes > kRoomyBytes && (idle = TakeIdlest());) {
        idle->Unload();
    }
    // A prefetched decoding is used once, and get waits if it is still running.
    const std::vector<Image> levels =
        _decoding ? std::exchange(_decoding, nullptr)->levels.get() : ReadLevels(_file, _size, _sampling.mipmaps);
    Upload(levels.front().pixels.data(), std::span(levels).subspan(1));
    decodedLarge = decodedLarge || _bytes >= RetiredTextures::kLargeBytes;
    return _handle;
}

bool Texture::TakeLargeDecoding() {
    return std::exchange(decodedLarge, false);
}

// Lets go of one at most, unlike the loop in Handle, which spreads the work over frames.
void Texture::Step() {
    if (totalBytes <= kRoomyBytes) return;
    if (Texture* idle = TakeIdlest()) idle->Unload();
}

// The file name stays, which is what lets Handle bring the picture back. TakeIdlest has already
// removed the entry from lastDrawn.
void Texture::Unload() {
    glDeleteTextures(1, &_handle);
    totalBytes -= std::exchange(_bytes, 0);
    _handle = 0;
    _uploaded = false;
}

void Texture::Upload(const Color32* pixels, std::span<const Image> mipmaps) {
    if (!_handle) _handle = RetiredTextures::Take({_size, _sampling.mipmaps});
    if (!_handle) glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // First, so that the driver knows whether to make room for mipmaps.
    ApplySampling();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    for (GLint level = 0; const Image& image : mipmaps) {
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    if (_sampling.mipmaps && mipmaps.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    _uploaded = true;

    // Mipmaps add about a third: 256x256 takes 262144 bytes without them and 349525 with them.
    const size_t bytes = size_t(_size.x) * size_t(_size.y) * sizeof(Color32) * (_sampling.mipmaps ? 4 : 3) / 3;
    // A smaller refill makes the difference wrap around, and the unsigned sum wraps back: going
    // from 400 to 100 lowers the total by 300.
    totalBytes += bytes - std::exchange(_bytes, bytes);
}

void Texture::ApplySampling() {
    const GLint filter = _sampling.nearest ? GL_NEAREST : GL_LINEAR;
    // One level and not a blend of two: that would double the software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, _sampling.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, _sampling.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}
