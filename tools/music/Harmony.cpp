/*
 * Turns a word of a score into the keys to strike. KeysOfWord splits it at "+" and reads a part as
 * a drum, as a symbol within the current chord, or as a note by name. ChordKeys resolves the
 * symbols from the chord's intervals and the instrument's lowest key.
 */
#include "music/Harmony.h"

#include <algorithm>

#include "pipeline/Error.h"
#include "sound/Pitch.h"

namespace content {
namespace {

const std::map<std::string, std::vector<int>, std::less<>> kChordKinds = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"sus", {0, 5, 7}},  {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}},
};

const std::map<std::string, int> kDrums = {
    {"kick", 36},  {"rim", 37},   {"snare", 38}, {"clap", 39},  {"hat", 42},   {"tambourine", 54},
    {"bongo", 60}, {"conga", 63}, {"shake", 70}, {"clave", 75}, {"block", 76}, {"triangle", 81},
};

int LowestFrom(int low, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second one. From 48, class
    // 7 gives -5, then 7, so key 55.
    return low + ((pitchClass - low) % 12 + 12) % 12;
}

std::vector<int> ChordKeys(char symbol, std::string_view chord, int low) {
    std::string_view kind = chord;
    // Also takes the root's name off the front of `kind`, so this has to come before the lookup.
    const int root = LowestFrom(low, TakePitchClass(kind));
    const auto found = kChordKinds.find(kind);
    if (found == kChordKinds.end()) Fail("there is no chord {}", chord);
    const std::vector<int>& intervals = found->second;

    // Packing every chord upwards from the same key leads the voices by small steps.
    std::vector<int> close;
    for (const int interval : intervals) {
        // From 48, a G chord of 55, 59 and 62 folds to 55, 59 and 50, and is then sorted.
        close.push_back(LowestFrom(low, root + interval));
    }
    std::ranges::sort(close);
    switch (symbol) {
        case 'x': return close;
        case 'r': return {root};
        case 't': return {root + intervals[1]};
        case 'f': return {LowestFrom(low, root + intervals[2])};
        case 'o': return {root + 12};
        default: break;
    }
    if (symbol < '1' || symbol > '9') Fail("\"{}\" is not a note of a chord", symbol);
    const size_t index = symbol - '1';
    // Digits past the chord's size climb by octaves: in a triad, 4 is the lowest key plus 12.
    return {close[index % close.size()] + 12 * static_cast<int>(index / close.size())};
}

}  // namespace

std::vector<int> KeysOfWord(const std::string& word, const std::string& chord, const Instrument& instrument) {
    std::vector<int> keys;
    for (const std::string& part : Split(word, '+')) {
        if (instrument.isDrums) {
            if (!kDrums.contains(part)) Fail("there is no drum \"{}\"", part);
            keys.push_back(kDrums.at(part));
            continue;
        }
        for (const int key :
             part.size() == 1 ? ChordKeys(part[0], chord, instrument.low) : std::vector{KeyOfNote(part)}) {
            keys.push_back(key + instrument.shift);
        }
    }
    return keys;
}

}  // namespace content
