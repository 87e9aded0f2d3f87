#pragma once

#include <array>
#include <optional>
#include <random>

#include "engine/math/Math.h"

class Driver;

// Plays as a toddler would: taps, drags and scribbles with up to three fingers, mostly on things that have a name.
// It has a source of randomness of its own, so it does not disturb the game's.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

    // Ends with every finger lifted.
    void Play(float seconds);

private:
    struct Gesture {
        Vec2 at;
        Vec2 goal;
        float speed;  // window fractions a frame
        int framesLeft;
    };

    void MoveFinger(int finger);
    void Begin(int finger);
    [[nodiscard]] Vec2 PickPlace();
    [[nodiscard]] float Between(float low, float high);
    [[nodiscard]] bool Chance(float probability) { return Between(0.0f, 1.0f) < probability; }

    Driver& _driver;
    std::mt19937_64 _random;
    std::array<std::optional<Gesture>, 3> _gestures;
};
