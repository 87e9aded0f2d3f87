#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Pitches are MIDI keys, fractions allowed: C4 is 60 and A4, 440 Hz, is 69.
double HertzOfKey(double key);

// Takes a letter and its # or b off the front of the text, and returns semitones above C.
int TakePitchClass(std::string_view& text);

// "F#4".
int KeyOfNote(std::string_view note);

// Note names or hertz, with spaces between: "C5 880".
std::vector<double> ParsePitches(const std::string& text);

// The nearest of C, D, E, G and A, which fit every tune in the game.
double NearestPentatonicKey(double key);

// The whole text has to be the number.
double ParseNumber(std::string_view text);

std::vector<std::string> Split(const std::string& text, char separator = ' ');

}  // namespace content
