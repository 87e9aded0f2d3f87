/*
 * Gives clips their samples, either from a vector or straight out of a mapped wave file. In both
 * cases _storage keeps the memory alive and _samples points into it, so the other methods need not
 * know which it is. Load maps the file, finds its chunks and checks the format; LoadData and
 * UnloadData pass paging hints about the samples to the kernel.
 */
#include "engine/sound/SoundClip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/Assets.h"

namespace {

// The bytes stay valid for as long as `storage` is held. Empty when the file cannot be mapped.
std::string_view MapFile(const std::filesystem::path& path, std::shared_ptr<const void>& storage) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    struct stat status {};
    const size_t size = fstat(file, &status) == 0 ? size_t(status.st_size) : 0;
    // A length of 0 makes mmap fail, so an empty file and a failed fstat both give an empty
    // result. The mapping outlives the descriptor, which can be closed at once.
    void* memory = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (memory == MAP_FAILED) return {};
    storage = std::shared_ptr<void>(memory, [size](void* mapped) { munmap(mapped, size); });
    return {static_cast<const char*>(memory), size};
}

// Stops at the end of `bytes`, so a field of a missing chunk reads as 0. The bytes 44 AC 00 00
// give 44100.
uint32_t LittleEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (size_t i = 0; i < length && at + i < bytes.size(); ++i) {
        value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    }
    return value;
}

std::string_view FindChunk(std::string_view wave, std::string_view id) {
    constexpr size_t kFileHeader = 12;
    constexpr size_t kChunkHeader = 8;
    for (size_t at = kFileHeader; at + kChunkHeader <= wave.size();) {
        const size_t size = LittleEndian(wave, at + 4, 4);
        if (wave.substr(at, 4) == id) return wave.substr(at + kChunkHeader, size);
        // Chunks are padded to an even length, so a size of 5 moves on by 14 bytes.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

void Advise(std::span<const int16_t> samples, int advice) {
    const auto start = reinterpret_cast<uintptr_t>(samples.data());
    // madvise wants a page-aligned start. Samples that begin 44 bytes into a page are advised from
    // 44 bytes earlier, with the length grown by as much.
    const uintptr_t intoPage = start % uintptr_t(sysconf(_SC_PAGESIZE));
    madvise(reinterpret_cast<void*>(start - intoPage), samples.size_bytes() + intoPage, advice);
}

}  // namespace

SoundClip::SoundClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _channels(channels), _sampleRate(sampleRate) {
    // The vector moves into shared storage before the span is taken, because the span must point
    // at memory that _storage owns.
    const auto owned = std::make_shared<std::vector<int16_t>>(std::move(samples));
    _samples = *owned;
    _storage = owned;
}

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view name) {
    return Assets::Shared<SoundClip>(name, [name] {
        const auto clip = std::make_shared<SoundClip>(std::vector<int16_t>(), 1, 1);
        const std::string_view wave = MapFile(Assets::PathOf(name, ".wav"), clip->_storage);
        if (wave.empty()) throw AssetError(fmt::format("The sound {} is missing", name));

        const std::string_view format = FindChunk(wave, "fmt ");
        const std::string_view data = FindChunk(wave, "data");
        clip->name = name;
        clip->_channels = int(LittleEndian(format, 2, 2));
        clip->_sampleRate = int(LittleEndian(format, 4, 4));
        // Used in place: chunks begin at even offsets of a page-aligned mapping, which suits
        // int16_t, and the host must be little-endian like the file.
        clip->_samples = {reinterpret_cast<const int16_t*>(data.data()), data.size() / sizeof(int16_t)};
        // A file without a format chunk fails here too, as its bit depth reads as 0. FrameCount
        // and Length divide by the channels and the rate, so neither may be 0.
        if (LittleEndian(format, 14, 2) != 16 || clip->_channels < 1 || clip->_channels > 2 || clip->_sampleRate <= 0) {
            throw AssetError(fmt::format("The sound {} is damaged", name));
        }
        return clip;
    });
}

std::vector<std::shared_ptr<SoundClip>> SoundClip::LoadVariants(std::string_view name) {
    std::vector<std::shared_ptr<SoundClip>> clips;
    // The number follows from the clips found so far, so the first gap ends the search.
    const auto nextName = [&] { return fmt::format("{}-{}", name, clips.size() + 1); };
    while (Assets::Exists(nextName(), ".wav")) {
        clips.push_back(Load(nextName()));
    }
    // Load throws if the plain name is missing too, so the result is never empty.
    if (clips.empty()) clips.push_back(Load(name));
    return clips;
}

void SoundClip::LoadData() {
    Advise(_samples, MADV_WILLNEED);
    _dataLoaded = true;
}

void SoundClip::UnloadData() {
    Advise(_samples, MADV_COLD);
    _dataLoaded = false;
}
