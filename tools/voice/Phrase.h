#pragma once

#include <array>
#include <string>
#include <vector>

namespace content {

// How the mouth is held.
struct Phone {
    std::array<double, 3> formants{};  // hertz, for a low voice; all 0 borrows those of the next vowel
    double voicing = 0.0;
    double breath = 0.0;
    double nasality = 0.0;
    double seconds = 0.0;  // 0 for vowels, which share the rest of their syllable
};

struct Syllable {
    std::vector<Phone> phones;  // every one with its formants and its seconds
    std::vector<double> tune;   // semitones above the speaking pitch, glided through
    double seconds = 0.0;
};

// "wau:420:0,9,2 _:80 hi:120:7" is two syllables and a rest, each with its milliseconds and its tune.
std::vector<Syllable> ParsePhrase(const std::string& text);

}  // namespace content
