#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// 16-bit samples, mono or interleaved stereo. It never changes, so the audio thread may read it.
class SoundClip {
public:
    SoundClip(std::vector<int16_t> samples, int channels, int sampleRate);

    // "sounds/tools/snip". The file is mapped and not read, so long tunes cost little. Throws AssetError.
    static std::shared_ptr<SoundClip> Load(std::string_view name);
    // "name-1", "name-2" and so on for as many as there are, or else just "name".
    static std::vector<std::shared_ptr<SoundClip>> LoadVariants(std::string_view name);

    [[nodiscard]] std::span<const int16_t> Samples() const { return _samples; }
    [[nodiscard]] int Channels() const { return _channels; }
    [[nodiscard]] int SampleRate() const { return _sampleRate; }
    [[nodiscard]] int FrameCount() const { return int(_samples.size()) / _channels; }
    [[nodiscard]] float Length() const { return float(FrameCount()) / float(_sampleRate); }

    // Hints that the samples will soon be played, or not for a while. The clip plays either way.
    void LoadData();
    void UnloadData();
    [[nodiscard]] bool IsDataLoaded() const { return _dataLoaded; }

    std::string name;

private:
    std::shared_ptr<const void> _storage;
    std::span<const int16_t> _samples;
    int _channels;
    int _sampleRate;
    bool _dataLoaded = false;
};
