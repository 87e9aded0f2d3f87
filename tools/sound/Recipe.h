#pragma once

#include <array>
#include <string>
#include <vector>

#include "sound/Timbre.h"

namespace content {

enum class Shape { Hit, Swell, Hold, Rise };

// One kind of event in a sound, and when it happens. docs/sound.md explains the fields. Times are seconds.
struct SoundLayer {
    const Timbre* timbre = nullptr;
    std::vector<double> keys;  // glided through
    double at = 0.0;
    double length = 0.0;  // 0 sounds steadily all through a loop
    double attack = 0.003;
    Shape shape = Shape::Hit;
    double gain = 1.0;
    double q = 1.5;
    double cutoff = 0.0;
    std::array<double, 2> vibrato{};  // hertz, semitones
    std::array<double, 2> tremolo{};  // hertz, depth

    std::vector<double> steps{0.0};
    int count = 1;
    double every = 0.08;
    double slow = 1.0;
    double over = 0.0;
    double scatter = 0.0;
    double rise = 0.0;
    double fade = 1.0;
};

struct Recipe {
    std::string name;
    std::vector<SoundLayer> layers;
    int variants = 0;
    double vary = 1.0;
    double loop = 0.0;
    double level = -20.0;
    double room = 0.1;
    double transpose = 0.0;
    double stretch = 1.0;
};

std::vector<Recipe> ParseRecipes(const std::string& text);

}  // namespace content
