/*
 * Turns pitches written as note names or hertz into MIDI keys, and keys back into hertz.
 * ParsePitches cuts its text into words with Split and sends each to KeyOfNote or ParseNumber, and
 * KeyOfNote lets TakePitchClass eat the letter and accidental before it reads the octave. Nothing
 * here keeps state, and text that does not parse ends in Fail.
 */
#include "sound/Pitch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "pipeline/Error.h"

namespace content {

double HertzOfKey(double key) {
    return 440.0 * std::exp2((key - 69.0) / 12.0);
}

int TakePitchClass(std::string_view& text) {
    constexpr int kSemitonesFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') Fail("\"{}\" does not start with a note's letter", text);
    const int natural = kSemitonesFromA[text[0] - 'A'];
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    // Not wrapped into 0 to 11, so that the octave still comes out right: B#4 is 60 + 12 = 72, the
    // same key as C5, and Cb4 is 59, the same as B3.
    return natural + accidental;
}

int KeyOfNote(std::string_view note) {
    std::string_view octave = note;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') Fail("\"{}\" is not a note", note);
    return 12 * (octave[0] - '0' + 1) + pitchClass;
}

std::vector<double> ParsePitches(const std::string& text) {
    std::vector<double> keys;
    for (const std::string& word : Split(text)) {
        // Letters sort after '9' and digits before it, so the first character decides. 880 becomes
        // 69 + 12 * log2(2) = 81.
        keys.push_back(word[0] > '9' ? KeyOfNote(word) : 69.0 + 12.0 * std::log2(ParseNumber(word) / 440.0));
    }
    if (keys.empty()) Fail("a pitch is missing");
    return keys;
}

double NearestPentatonicKey(double key) {
    const double c = 12.0 * std::floor(key / 12.0);
    // The C above is a candidate too, or 71.5 would fall to A at 69 and not rise to 72. On a tie
    // the first and lower one wins, so 61 gives 60.
    return std::ranges::min({c, c + 2, c + 4, c + 7, c + 9, c + 12}, {}, [key](double k) { return std::abs(k - key); });
}

double ParseNumber(std::string_view text) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so without comparing the end "12ms"
    // would pass as 12.
    if (error != std::errc{} || end != text.data() + text.size()) Fail("\"{}\" is not a number", text);
    return number;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Neighbouring separators give no empty word, so callers may look at word[0].
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

}  // namespace content
