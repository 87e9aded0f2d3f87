#pragma once

#include <map>
#include <string>
#include <vector>

namespace content {

struct Instrument {
    std::string name;
    int program = 0;  // General MIDI, counted from 0
    bool isDrums = false;
    double level = 0.0;   // decibels, relative to the others
    double pan = 0.0;     // -1 to 1
    double reverb = 0.3;  // 0 to 1
    double hold = 0.92;   // the share of its written length that a note sounds for
    double strum = 0.0;   // seconds between the notes of a chord
    int shift = 0;        // semitones
    int low = 55;         // the key that chords are built up from
};

// The words of a bar share its time evenly.
using Bar = std::vector<std::string>;

// Bars by instrument, and under "chords" the harmony, which sets the section's length. Shorter lines repeat.
using Section = std::map<std::string, std::vector<Bar>>;

// A tune as it is written. docs/sound.md explains the notation.
struct Score {
    double tempo = 120.0;
    double beats = 4.0;  // in a bar
    double swing = 0.5;  // where in a beat its second half starts
    double level = -21.0;
    bool loops = false;
    std::vector<Instrument> instruments;
    std::vector<Section> sections;  // in the order of playing

    [[nodiscard]] double Seconds() const;
};

Score ParseScore(const std::string& text);

}  // namespace content
