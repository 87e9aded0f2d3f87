#pragma once

#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace content {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr int kSampleRate = 44100;

// One channel, full scale at 1.
using Samples = std::vector<float>;

// Seeded by the asset's name, so that every build gives the same bytes.
class Dice {
public:
    explicit Dice(std::string_view name);

    double Unit() { return static_cast<double>(_engine()) / std::mt19937::max(); }
    double Signed() { return 2.0 * Unit() - 1.0; }

private:
    std::mt19937 _engine;
};

size_t SampleCount(double seconds, int rate = kSampleRate);
double GainOfDecibels(double decibels);

// A curve through evenly spaced points, at 0 to 1 along it.
double Along(const std::vector<double>& points, double position);

// Rises smoothly from 0 to 1 and stays there.
double Ease(double position);

// The target grows to fit.
void MixInto(Samples& target, const Samples& source, size_t offset, double gain);

// Lays whatever rings on after the length over the start, which is what makes a loop seamless.
void FoldIntoLoop(Samples& samples, size_t length);

// Cuts off the inaudible end and fades what is left to zero.
void TrimTail(std::vector<Samples>& channels, int rate);

// The root mean square of the loudest stretch of that many seconds, with less weight on the bass, as the ear has.
double Loudness(const Samples& samples, int rate, double seconds);

// Scales to that loudness in decibels, or as near to it as the peaks allow.
void SetLevel(std::vector<Samples>& channels, int rate, double seconds, double decibels);

// 16-bit PCM.
std::string EncodeWav(const std::vector<Samples>& channels, int rate);

}  // namespace content
